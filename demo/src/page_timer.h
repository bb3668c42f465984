// SPDX-License-Identifier: MIT
// The pages' polling and display timers. They all keep one common phase, so
// that ticks of the 10, 15 and 20 ms timers that fall on the same moment wake
// the program once instead of up to three times: at rest the program's cost
// is mostly these wake-ups.
#pragma once

#include <QTimer>

// Starts a repeating timer of the given period at once. Its first tick comes
// at the next multiple of the period on the common clock (at most one period
// away), every tick after it one period later.
void startPageTimer(QTimer& timer, int periodMs);

// Milliseconds (1 or more) until the next multiple of the period on the
// common clock: a wait that ends there shares its wake-up with the timers.
int msUntilNextTick(int periodMs);
