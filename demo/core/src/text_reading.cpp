// SPDX-License-Identifier: MIT
#include "vexa36demo/text_reading.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>

namespace vexa36demo {
namespace {

// Reads numbers from free text and returns a value for whatever it is given. Both readers go
// through splitSign, which shortens the text, skips leading blanks and takes off one sign, and
// then hand the rest to std::from_chars. Characters after the number are ignored, and text without
// a number gives 0. An integer out of range stops at INT_MIN or INT_MAX, while a decimal out of
// range gives 0.
struct SignedText {
  bool negative = false;
  std::string_view digits;
};

// The first kMaxReadCharacters characters (not bytes) of a UTF-8 text.
std::string_view readablePart(std::string_view text) {
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u;
    // Only the first byte of a character is counted, so the cut falls between characters and never
    // inside a multi-byte one.
    if (!continuation && characters++ == kMaxReadCharacters) return text.substr(0, i);
  }
  return text;
}

// Blanks skipped and the sign taken off.
SignedText splitSign(std::string_view text) {
  std::string_view rest = readablePart(text);
  const auto first = rest.find_first_not_of(" \t\r\n\f\v");
  rest.remove_prefix(first == std::string_view::npos ? rest.size() : first);
  SignedText result;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    result.negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  result.digits = rest;
  return result;
}

}  // namespace

int readInteger(std::string_view text) {
  const SignedText parts = splitSign(text);
  const char* begin = parts.digits.data();
  const char* end = begin + parts.digits.size();
  unsigned long long value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Must come before the range tests: "abc" also sets error and would otherwise read as INT_MAX
  // instead of 0.
  if (stop == begin) return 0;
  if (parts.negative) {
    constexpr auto kLimit = static_cast<unsigned long long>(INT_MAX) + 1;
    if (error != std::errc{} || value >= kLimit) return INT_MIN;
    // Negates without leaving the range of int: "-5" gives -(4) - 1 = -5. For "-0" the subtraction
    // wraps round to -1 as an int, and the result is 0.
    return -static_cast<int>(value - 1) - 1;
  }
  if (error != std::errc{} || value > static_cast<unsigned long long>(INT_MAX)) return INT_MAX;
  return static_cast<int>(value);
}

double readDecimal(std::string_view text) {
  const SignedText parts = splitSign(text);
  // A second sign is not a number.
  if (!parts.digits.empty() && (parts.digits.front() == '+' || parts.digits.front() == '-')) {
    return 0.0;
  }
  double value = 0.0;
  const char* begin = parts.digits.data();
  const auto [stop, error] =
      std::from_chars(begin, begin + parts.digits.size(), value, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", which isfinite turns into 0.
  if (error != std::errc{} || stop == begin || !std::isfinite(value)) return 0.0;
  return parts.negative ? -value : value;
}

int magnitude(int value) {
  // -INT_MIN does not fit in an int, so the largest int stands in for it.
  if (value == INT_MIN) return INT_MAX;
  return value < 0 ? -value : value;
}

double magnitude(double value) {
  return value <= 0.0 ? -value : value;
}

}  // namespace vexa36demo
