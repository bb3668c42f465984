// SPDX-License-Identifier: MIT
// The daemon's log: one line per event on standard error, stamped with the
// local time, so that a daemon left running in a terminal tells when things
// happened.
//
// Logging never holds up serving: lines go to a bounded queue that a thread
// of their own writes out. While standard error takes nothing (a pipe that
// nobody reads, say), lines that do not fit are dropped and counted, and the
// count is said as soon as writing works again.
#pragma once

#include <chrono>

namespace vexa36simd {

void log_line(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Waits until every queued line is written, at most for `patience`: a daemon
// that stops says its last lines unless standard error takes nothing.
void flush_log(std::chrono::milliseconds patience);

}  // namespace vexa36simd
