// SPDX-License-Identifier: MIT
#include "recording_csv.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <optional>

namespace vexa36scope {

namespace {

QString tr(const char* text) {
  return QCoreApplication::translate("vexa36scope::RecordingCsv", text);
}

constexpr int kFields = 6;
// Longer lines are no rows of ours (a binary file, most likely): refused
// rather than read whole into memory.
constexpr qint64 kMaxLineLength = 4096;
// Times past this many seconds (over 30 years) are no recording.
constexpr double kMaxSeconds = 1e9;

// A field or line as a message quotes it: a binary file's would fill the screen.
QString quoted(const QByteArray& text) {
  constexpr qsizetype kLongest = 40;
  const QString shown = QString::fromUtf8(text.left(kLongest));
  return text.size() > kLongest ? shown + QStringLiteral("...") : shown;
}

QString secondsText(qint64 ms) {
  return QStringLiteral("%1.%2").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// The shortest text that reads back as the same double.
QByteArray speedText(double speed) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, speed);
  return QByteArray(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

QString axesText(const QList<int>& axes) {
  QStringList numbers;
  for (int axis : axes) numbers << QString::number(axis);
  return numbers.join(QLatin1Char(','));
}

QByteArray commentLine(const QList<int>& axes, const RecordingInfo& info) {
  const QString device = info.device.isEmpty() ? QStringLiteral("unknown") : info.device;
  return QStringLiteral("# vexa36 record: axes %1; period %2 ms; device %3\n")
      .arg(axesText(axes))
      .arg(info.periodMs)
      .arg(device)
      .toUtf8();
}

QByteArray rowLine(const Sample& s) {
  QByteArray row = secondsText(s.timeMs).toLatin1();
  row += ',' + QByteArray::number(s.axis) + ',' + QByteArray::number(s.position) + ',' +
         QByteArray::number(s.encoder) + ',' + speedText(s.speed) + ',' +
         QByteArray::number(s.status) + '\n';
  return row;
}

// The first comment line of a file of ours tells the period and the device.
void readInfo(const QString& comment, RecordingInfo& info) {
  static const QRegularExpression period(QStringLiteral("period (\\d+) ms"));
  static const QRegularExpression device(QStringLiteral("device (.+)$"));
  if (!comment.contains(QLatin1String("vexa36 record:"))) return;
  if (const auto match = period.match(comment); match.hasMatch()) {
    info.periodMs = match.captured(1).toInt();
  }
  if (const auto match = device.match(comment); match.hasMatch()) {
    info.device = match.captured(1).trimmed();
  }
}

// One data row; an error message names the field and its text.
class RowParser {
 public:
  explicit RowParser(const QByteArray& line) : fields_(line.split(',')) {}

  std::optional<Sample> parse(QString& error) {
    if (fields_.size() != kFields) {
      error = tr("%1 fields where a row has %2 (%3)")
                  .arg(fields_.size())
                  .arg(kFields)
                  .arg(QLatin1String(kCsvHeader));
      return std::nullopt;
    }
    Sample sample;
    const auto seconds = number(0, "time_s", error);
    if (!seconds) return std::nullopt;
    if (*seconds < 0 || *seconds > kMaxSeconds) {
      error = tr("time_s %1 is not a time since the start").arg(text(0));
      return std::nullopt;
    }
    sample.timeMs = std::llround(*seconds * 1000);
    const auto axis = whole(1, "axis", error);
    if (!axis) return std::nullopt;
    if (*axis < 1 || *axis > kHighestAxis) {
      error = tr("axis %1 is outside 1..%2").arg(*axis).arg(kHighestAxis);
      return std::nullopt;
    }
    sample.axis = *axis;
    const auto position = whole(2, "position", error);
    const auto encoder = position ? whole(3, "encoder", error) : std::nullopt;
    const auto speed = encoder ? number(4, "speed", error) : std::nullopt;
    const auto status = speed ? whole(5, "status", error) : std::nullopt;
    if (!status) return std::nullopt;
    sample.position = *position;
    sample.encoder = *encoder;
    sample.speed = *speed;
    sample.status = *status;
    return sample;
  }

 private:
  QString text(int field) const { return quoted(fields_[field].trimmed()); }

  std::optional<int> whole(int field, const char* name, QString& error) const {
    bool ok = false;
    const int value = fields_[field].trimmed().toInt(&ok, 10);
    if (ok) return value;
    error = tr("%1 '%2' is not a whole number").arg(QLatin1String(name), text(field));
    return std::nullopt;
  }

  std::optional<double> number(int field, const char* name, QString& error) const {
    bool ok = false;
    const double value = fields_[field].trimmed().toDouble(&ok);
    if (ok && std::isfinite(value)) return value;
    error = tr("%1 '%2' is not a number").arg(QLatin1String(name), text(field));
    return std::nullopt;
  }

  QList<QByteArray> fields_;
};

QString lineError(int line, const QString& what) {
  return tr("line %1: %2.").arg(line).arg(what);
}

}  // namespace

QString writeCsv(QIODevice& out, const ShownData& shown, const QList<int>& axes,
                 const RecordingInfo& info) {
  QByteArray text = commentLine(axes, info);
  text += kCsvHeader;
  text += '\n';
  for (const Sample& sample : shown.samples) text += rowLine(sample);
  if (out.write(text) != text.size()) return out.errorString();
  return {};
}

QString saveCsv(const QString& path, const ShownData& shown, const QList<int>& axes,
                const RecordingInfo& info) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (QString error = writeCsv(file, shown, axes, info); !error.isEmpty()) {
    file.cancelWriting();
    return error;
  }
  return file.commit() ? QString() : file.errorString();
}

QString readCsv(QIODevice& in, Recording& recording) {
  recording.clear();
  bool headerSeen = false;
  bool firstComment = true;
  qint64 previousMs = 0;
  for (int number = 1; !in.atEnd(); ++number) {
    QByteArray line = in.readLine(kMaxLineLength + 1);
    if (!line.endsWith('\n') && !in.atEnd()) {
      recording.clear();
      return lineError(number, tr("longer than %1 characters").arg(kMaxLineLength));
    }
    line = line.trimmed();
    if (line.startsWith('#')) {
      if (firstComment) readInfo(QString::fromUtf8(line), recording.info);
      firstComment = false;
      continue;
    }
    if (line.isEmpty()) continue;
    if (!headerSeen) {
      if (line != kCsvHeader) {
        recording.clear();
        return lineError(number, tr("the header '%1' was expected, not '%2'")
                                     .arg(QLatin1String(kCsvHeader), quoted(line)));
      }
      headerSeen = true;
      continue;
    }
    QString error;
    const std::optional<Sample> sample = RowParser(line).parse(error);
    if (sample && sample->timeMs < previousMs) {
      error = tr("time %1 s comes before the previous row's %2 s")
                  .arg(secondsText(sample->timeMs), secondsText(previousMs));
    }
    if (!error.isEmpty()) {
      recording.clear();
      return lineError(number, error);
    }
    previousMs = sample->timeMs;
    recording.append(*sample);
  }
  if (!headerSeen) {
    recording.clear();
    return tr("no header line '%1': not a recorded file.").arg(QLatin1String(kCsvHeader));
  }
  if (recording.info.periodMs <= 0) recording.info.periodMs = periodFromTimes(recording);
  return {};
}

QString loadCsv(const QString& path, Recording& recording) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    recording.clear();
    return file.errorString();
  }
  return readCsv(file, recording);
}

}  // namespace vexa36scope
