// SPDX-License-Identifier: MIT
#include "axes_option.h"

#include <QCoreApplication>
#include <QStringList>

#include "recording.h"

namespace vexa36scope {
namespace {

// These are free functions without a QObject's tr(), so the translation context is named here.
QString tr(const char* text) {
  return QCoreApplication::translate("vexa36scope::AxesOption", text);
}

// One axis number 1..kHighestAxis; nullopt when the text is not one.
std::optional<int> axisNumber(const QString& text) {
  bool ok = false;
  const int axis = text.trimmed().toInt(&ok);
  if (!ok || axis < 1 || axis > kHighestAxis) return std::nullopt;
  return axis;
}

// "3" or "2-4" appended to `axes`; false with a message for anything else.
bool addPart(const QString& part, QList<int>& axes, QString& error) {
  // "3" gives one end, "2-4" two and "1-2-3" three. A leading minus, as in "-3", leaves an empty
  // first end, which axisNumber refuses.
  const QStringList ends = part.split(QLatin1Char('-'));
  const std::optional<int> first = axisNumber(ends.first());
  // A single number is its own last end, so the loop below handles it as a range of one.
  const std::optional<int> last = ends.size() == 2 ? axisNumber(ends.last()) : first;
  if (ends.size() > 2 || !first || !last) {
    error =
        tr("'%1' is not an axis 1..%2 or a range of them such as 1-4").arg(part).arg(kHighestAxis);
    return false;
  }
  if (*last < *first) {
    error = tr("the range %1 runs backwards").arg(part);
    return false;
  }
  for (int axis = *first; axis <= *last; ++axis) {
    // `axes` also holds the earlier parts, so "1-3,2" is refused at 2.
    if (axes.contains(axis)) {
      error = tr("axis %1 is named twice").arg(axis);
      return false;
    }
    axes << axis;
  }
  return true;
}

}  // namespace

std::optional<AxesOption> parseAxesOption(const QString& text, QString& error) {
  AxesOption option;
  if (text.trimmed() == QLatin1String("all")) {
    option.all = true;
    return option;
  }
  // Empty parts are kept by split, so "1," and an empty text end in an error rather than being
  // skipped.
  for (const QString& part : text.split(QLatin1Char(','))) {
    if (!addPart(part.trimmed(), option.axes, error)) return std::nullopt;
  }
  // Counted after all parts, since one range can add several axes.
  if (option.axes.size() > kMaxPlottedAxes) {
    error =
        tr("%1 axes named; the scope plots up to %2").arg(option.axes.size()).arg(kMaxPlottedAxes);
    return std::nullopt;
  }
  return option;
}

}  // namespace vexa36scope
