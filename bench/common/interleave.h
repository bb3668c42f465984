// SPDX-License-Identifier: MIT
// A figure's two sides measured in turn: batch after batch, the measured side
// and its reference alternate (in the order A B, B A, ... so that neither
// always runs second), each batch timed on the same clock. A burst of load
// elsewhere on the machine then falls on both sides alike, and the figure is
// the median of the rounds' own ratios.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vexa36bench {

struct Paired {
  double measured_ns = 0;   // median per operation of the measured side
  double reference_ns = 0;  // median per operation of the reference
  double ratio = 0;         // median of the rounds' ratios
  int rounds = 0;
};

// Runs `rounds` rounds of one batch of each side; a batch runs its side's
// operation `per_batch` times and is timed with `clock` (nanoseconds).
Paired interleave(const std::function<void(int)>& measured,
                  const std::function<void(int)>& reference, int rounds, int per_batch,
                  std::int64_t (*clock)());

// "measured 123.4 ns, reference 111.1 ns (201 rounds)".
std::string describe(const Paired& p, const char* measured, const char* reference);

}  // namespace vexa36bench
