// SPDX-License-Identifier: MIT
// The few things that differ between systems: whether a stream is a
// terminal, Ctrl-C, and sleeping in short steps so that Ctrl-C is seen.
#pragma once

namespace vexa36cli {

bool stdout_is_terminal();
bool stderr_is_terminal();

// The first Ctrl-C only raises a flag, so that a wait can stop the axes and
// report where they stand; a second one ends the process as usual, so that
// nothing can make the tool impossible to interrupt.
void catch_interrupts();
bool interrupt_requested();
// Forgets a Ctrl-C that a command took as its normal end, and catches the next.
void rearm_interrupts();

// Sleeps for up to `seconds`; returns false when Ctrl-C cut the sleep short.
bool sleep_unless_interrupted(double seconds);

}  // namespace vexa36cli
