// SPDX-License-Identifier: MIT
#include "recording_csv.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace vexa36scope {

namespace {

using vexa36rec::CsvError;

// Writes the samples of a window as CSV and reads a CSV file back into a Recording, leaving the
// line format itself to vexa36rec. Saving and loading by path only open the file and pass it to
// writeCsv or readCsv, which work on an open device. Each of the four returns an empty string on
// success or a message to show, either the device's own error text or a translated account of the
// line that the reader refused.
QString tr(const char* text) {
  return QCoreApplication::translate("vexa36scope::RecordingCsv", text);
}

QString seconds(qint64 ms) {
  return QString::fromStdString(vexa36rec::seconds_text(ms));
}

QString text(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString header() {
  return QLatin1String(vexa36rec::kCsvHeader);
}

// What is wrong with one row.
QString rowMessage(const CsvError& e) {
  // The kinds read `number`, `other`, `field` and `text` differently, so a new kind needs its own
  // case here; one without a case would give an empty text.
  switch (e.kind) {
    case CsvError::Kind::kFieldCount:
      return tr("%1 fields where a row has %2 (%3)")
          .arg(e.number)
          .arg(vexa36rec::kCsvFields)
          .arg(header());
    case CsvError::Kind::kNotWhole:
      return tr("%1 '%2' is not a whole number").arg(text(e.field), text(e.text));
    case CsvError::Kind::kNotANumber:
      return tr("%1 '%2' is not a number").arg(text(e.field), text(e.text));
    case CsvError::Kind::kNotATime:
      return tr("time_s %1 is not a time since the start").arg(text(e.text));
    case CsvError::Kind::kAxisOutside:
      return tr("axis %1 is outside 1..%2").arg(e.number).arg(e.other);
    case CsvError::Kind::kTimeBackwards:
      return tr("time %1 s comes before the previous row's %2 s")
          .arg(seconds(e.number), seconds(e.other));
    case CsvError::Kind::kLineTooLong:
      return tr("longer than %1 characters").arg(e.number);
    case CsvError::Kind::kHeaderExpected:
      return tr("the header '%1' was expected, not '%2'").arg(header(), text(e.text));
    case CsvError::Kind::kNoHeader:
      break;
  }
  return {};
}

// A missing header belongs to no single line, so it is told without a line number and never
// reaches rowMessage.
QString message(const CsvError& e) {
  if (e.kind == CsvError::Kind::kNoHeader) {
    return tr("no header line '%1': not a recorded file.").arg(header());
  }
  // The row's text goes in last, so that a '%1' quoted from the file is not taken for a place to
  // fill.
  return tr("line %1: %2.").arg(e.line).arg(rowMessage(e));
}

}  // namespace

QString writeCsv(QIODevice& out, const ShownData& shown, const QList<int>& axes,
                 const RecordingInfo& info) {
  const QString device = info.device.isEmpty() ? QStringLiteral("unknown") : info.device;
  const std::vector<int> numbers(axes.begin(), axes.end());
  std::string text = vexa36rec::csv_head(numbers, info.periodMs, device.toStdString());
  for (const Sample& sample : shown.samples) text += vexa36rec::csv_row(sample);
  const auto size = static_cast<qint64>(text.size());
  // A partial write counts as a failure too, as does the -1 that write returns on an error.
  if (out.write(text.data(), size) != size) return out.errorString();
  return {};
}

QString saveCsv(const QString& path, const ShownData& shown, const QList<int>& axes,
                const RecordingInfo& info) {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed save
  // leaves an earlier file at that path as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (QString error = writeCsv(file, shown, axes, info); !error.isEmpty()) {
    file.cancelWriting();
    return error;
  }
  return file.commit() ? QString() : file.errorString();
}

// Leaves the recording either complete or empty: samples are appended as lines are read, and an
// error in a later line clears them all again.
QString readCsv(QIODevice& in, Recording& recording) {
  recording.clear();
  vexa36rec::CsvReader reader;
  while (!in.atEnd() && !reader.error()) {
    // The longest line with its end, or one character past the longest
    // line, which tells the reader that it is longer (readLine gives at most
    // maxSize - 1 characters).
    const QByteArray line =
        in.readLine(static_cast<qint64>(vexa36rec::CsvReader::kMaxLineLength) + 2);
    const auto sample = reader.read(std::string_view(line.constData(), line.size()));
    if (sample) recording.append(*sample);
  }
  // Must come before the error check, so that what can be told only at the end of the input is
  // reported as well.
  reader.finish();
  if (reader.error()) {
    recording.clear();
    return message(*reader.error());
  }
  recording.info.periodMs = reader.info().period_ms;
  recording.info.device = QString::fromStdString(reader.info().device);
  // A period stated in the file wins; the sample times are consulted only when it gives none.
  if (recording.info.periodMs <= 0) recording.info.periodMs = periodFromTimes(recording);
  return {};
}

QString loadCsv(const QString& path, Recording& recording) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    // Cleared here as well, so that a file that cannot be opened leaves the same empty recording
    // as one that cannot be read.
    recording.clear();
    return file.errorString();
  }
  return readCsv(file, recording);
}

}  // namespace vexa36scope
