// SPDX-License-Identifier: MIT
#include "page_timer.h"

#include <QElapsedTimer>

namespace {

QElapsedTimer& commonClock() {
  static QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return clock;
}

}  // namespace

int msUntilNextTick(int periodMs) {
  return periodMs - static_cast<int>(commonClock().elapsed() % periodMs);
}

void startPageTimer(QTimer& timer, int periodMs) {
  const int untilPhase = msUntilNextTick(periodMs);
  timer.setSingleShot(false);
  timer.start(untilPhase);
  if (untilPhase == periodMs) return;
  // After the first tick the timer runs at its own period from that moment on.
  QObject::connect(
      &timer, &QTimer::timeout, &timer, [&timer, periodMs] { timer.setInterval(periodMs); },
      Qt::SingleShotConnection);
}
