// SPDX-License-Identifier: MIT
// Conversions between the doubles an application passes and the integers the
// card and the error log take, defined for every input: NaN, infinities and
// values beyond the integer range included.
#pragma once

#include <cstdint>
#include <limits>

namespace vexa36 {

// Truncates toward zero, then limits to lo..hi; NaN becomes lo.
constexpr std::int32_t truncate_into(double value, std::int32_t lo, std::int32_t hi) {
  if (!(value >= lo)) return lo;
  if (value >= hi) return hi;
  return static_cast<std::int32_t>(value);
}

// Truncates toward zero into the int range, saturating at its ends; NaN gives 0.
constexpr std::int32_t saturate_to_int(double value) {
  if (value != value) return 0;
  if (value <= std::numeric_limits<std::int32_t>::min()) {
    return std::numeric_limits<std::int32_t>::min();
  }
  if (value >= std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(value);
}

// Counters and sequence numbers run on past the int range by wrapping around
// instead of overflowing.
inline void wrapping_increment(std::int32_t& counter) {
  counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
}

}  // namespace vexa36
