// SPDX-License-Identifier: MIT
#include "machine.h"

#include <QCoreApplication>
#include <QStringList>

#include "vexa36.h"
#include "vexa36_errors.h"

namespace vexa36scope {

namespace {

QString tr(const char* text) {
  return QCoreApplication::translate("vexa36scope::Machine", text);
}

QString codeText(int code) {
  // Start-up codes are small numbers, refusals 0x2000000 and up: each as it is best known.
  return code >= 0 && code < 0x100 ? QString::number(code)
                                   : QStringLiteral("0x%1").arg(static_cast<uint>(code), 0, 16);
}

QString notStarted() {
  return tr("The cards are not started: the library reports no axes. %1")
      .arg(describeError(get_last_err() != 0 ? get_last_err() : VEXA36_ERR_NOT_INITIALISED));
}

}  // namespace

QString describeError(int code) {
  return tr("%1 (error %2): %3")
      .arg(QLatin1String(vexa36_error_name(code)), codeText(code),
           QString::fromUtf8(vexa36_error_meaning(code)));
}

QString startCards() {
  const int axes = auto_set();
  if (axes <= 0) {
    return tr("auto_set() returned %1, so the cards are not started. %2")
        .arg(axes)
        .arg(describeError(axes == 0 && get_last_err() == 0 ? VEXA36_ERR_NO_CARD : get_last_err()));
  }
  const int cards = init_board();
  if (cards <= 0) {
    return tr("init_board() returned %1, so the cards are not started. %2")
        .arg(cards)
        .arg(describeError(get_last_err()));
  }
  return {};
}

QString checkAxes(const QList<int>& axes) {
  if (axes.isEmpty()) return tr("Choose at least one axis to sample.");
  const int count = get_max_axe();
  if (count <= 0) return notStarted();
  QStringList outside;
  for (int axis : axes) {
    if (axis < 1 || axis > count) outside << QString::number(axis);
  }
  if (outside.isEmpty()) return {};
  const QString which = outside.size() == 1 ? tr("Axis %1 is") : tr("Axes %1 are");
  return tr("%1 out of range: this machine has axes 1..%2.")
      .arg(which.arg(outside.join(QStringLiteral(", "))))
      .arg(count);
}

QString deviceName() {
  const QByteArray device = qgetenv("VEXA36_DEVICE");
  // Unset, the library opens the card driver's first device node.
  return device.isEmpty() ? QStringLiteral("/dev/vexa36-0") : QString::fromLocal8Bit(device);
}

}  // namespace vexa36scope
