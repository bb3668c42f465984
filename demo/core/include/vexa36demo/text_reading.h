// SPDX-License-Identifier: MIT
// How the pages read numbers out of their edit boxes: at most 31 characters,
// leading blanks skipped, the longest number at the front taken, anything that
// is not a number read as 0. The results are always finite and in range.
#pragma once

#include <string_view>

namespace vexa36demo {

inline constexpr int kMaxReadCharacters = 31;

int readInteger(std::string_view text);
double readDecimal(std::string_view text);

// The value without its sign; the most negative int gives the largest int.
int magnitude(int value);
double magnitude(double value);

}  // namespace vexa36demo
