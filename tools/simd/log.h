// SPDX-License-Identifier: MIT
// The daemon's log: one line per event on standard error, stamped with the
// local time, so that a daemon left running in a terminal tells when things
// happened.
#pragma once

namespace vexa36simd {

void log_line(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace vexa36simd
