// SPDX-License-Identifier: MIT
#include "machine.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdlib>
#include <string>

#include "vexa36.h"
#include "vexa36_errors.h"
#include "vexa36_results.h"
#include "vexa36_system.h"
#include "vexa36rec/device_line.h"

namespace vexa36scope {

namespace {

QString tr(const char* text) {
  return QCoreApplication::translate("vexa36scope::Machine", text);
}

// As the library's trace writes it.
QString codeText(int code) {
  // The buffer is local, but the returned QString copies the characters before it goes.
  char text[16];
  return QLatin1String(vexa36_error_code_text(code, text));
}

// With no error logged there is still a reason to give, so a last error of 0 is reported as
// NOT_INITIALISED.
QString notStarted() {
  return tr("The cards are not started: the library reports no axes. %1")
      .arg(describeError(get_last_err() != 0 ? get_last_err() : VEXA36_ERR_NOT_INITIALISED));
}

}  // namespace

QString describeError(int code) {
  // One arg() call fills all three places together, so a % in a name or meaning isn't taken for a
  // marker.
  return tr("%1 (error %2): %3")
      .arg(QLatin1String(vexa36_error_name(code)), codeText(code),
           QString::fromUtf8(vexa36_error_meaning(code)));
}

QString startCards(Start how) {
  int axes = 0;
  // The first call opens the device; why it could not is the library's line
  // on standard error, which belongs in the window.
  const std::string deviceLine = vexa36rec::call_catching_device_line([&] { axes = auto_set(); });
  // The library's own rule for auto_set decides what counts as failure. A result of 0 with nothing
  // logged is described as NO_CARD, as error 0 would explain nothing.
  if (vexa36_result_failed(VEXA36_RESULT_auto_set, axes)) {
    QString text = tr("auto_set() returned %1, so the cards are not started. %2")
                       .arg(axes)
                       .arg(describeError(axes == 0 && get_last_err() == 0 ? VEXA36_ERR_NO_CARD
                                                                           : get_last_err()));
    if (!deviceLine.empty()) {
      text += tr(" The library opened no device: %1.")
                  .arg(QString::fromLocal8Bit(vexa36rec::device_line_reason(deviceLine)));
    }
    return text;
  }
  // Watching must end here: init_board below would stop moves that other programs run.
  if (how == Start::kWatch) return {};
  const int cards = init_board();
  if (vexa36_result_failed(VEXA36_RESULT_init_board, cards)) {
    return tr("init_board() returned %1, so the cards are not started. %2")
        .arg(cards)
        .arg(describeError(get_last_err()));
  }
  return {};
}

QString checkAxes(const QList<int>& axes) {
  if (axes.isEmpty()) return tr("Choose at least one axis to sample.");
  // Asked anew at each check, so the answer follows the library's present state.
  const int count = get_max_axe();
  if (count <= 0) return notStarted();
  QStringList outside;
  for (int axis : axes) {
    if (axis < 1 || axis > count) outside << QString::number(axis);
  }
  if (outside.isEmpty()) return {};
  // The list goes into this phrase first and the phrase into the sentence: axes 5 and 6 on a
  // machine of four give "Axes 5, 6 are out of range: this machine has axes 1..4."
  const QString which = outside.size() == 1 ? tr("Axis %1 is") : tr("Axes %1 are");
  return tr("%1 out of range: this machine has axes 1..%2.")
      .arg(which.arg(outside.join(QStringLiteral(", "))))
      .arg(count);
}

QString deviceName() {
  const char* device = std::getenv("VEXA36_DEVICE");
  // Unset or empty, the library opens the card driver's device node.
  if (vexa36_device_kind_of(device, nullptr) == VEXA36_DEVICE_CARD_DRIVER) {
    return QStringLiteral(VEXA36_DEFAULT_DEVICE_NODE);
  }
  // An unset variable gives a null pointer, but that case has already returned the default node
  // above.
  return QString::fromLocal8Bit(device);
}

}  // namespace vexa36scope
