// SPDX-License-Identifier: MIT
#include "text_reading.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

namespace demo {
namespace {

// Reads an int or a double from the text of an edit box, independent of the locale. Both readers
// go through splitSign, which cuts the text, skips blanks and takes off one sign, and then give
// the remaining view to std::from_chars. That view points into the reader's own buffer, which
// therefore has to outlive it.
struct SignedText {
  bool negative = false;
  std::string_view digits;
};

// Blanks skipped and the sign taken off; the buffer keeps the characters alive.
SignedText splitSign(const QString& text, std::string& buffer) {
  buffer = text.left(kMaxReadCharacters).toStdString();
  std::string_view rest(buffer);
  const auto first = rest.find_first_not_of(" \t\r\n\f\v");
  // Text of blanks alone leaves an empty view, which both readers turn into 0.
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

int readInteger(const QString& text) {
  std::string buffer;
  const SignedText parts = splitSign(text, buffer);
  const char* begin = parts.digits.data();
  const char* end = begin + parts.digits.size();
  unsigned long long value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // No digit at the front; a second sign also ends here, so "+-5" gives 0.
  if (stop == begin) return 0;
  if (parts.negative) {
    constexpr auto kLimit = static_cast<unsigned long long>(INT_MAX) + 1;
    if (error != std::errc{} || value >= kLimit) return INT_MIN;
    // Subtracting 1 first keeps the cast in range: 5 gives -4 - 1 = -5.
    return -static_cast<int>(value - 1) - 1;
  }
  if (error != std::errc{} || value > static_cast<unsigned long long>(INT_MAX)) return INT_MAX;
  return static_cast<int>(value);
}

double readDecimal(const QString& text) {
  std::string buffer;
  const SignedText parts = splitSign(text, buffer);
  // A second sign is not a number.
  if (!parts.digits.empty() && (parts.digits.front() == '+' || parts.digits.front() == '-')) {
    return 0.0;
  }
  double value = 0.0;
  const auto [stop, error] =
      std::from_chars(parts.digits.data(), parts.digits.data() + parts.digits.size(), value,
                      std::chars_format::general);
  // from_chars also accepts "inf" and "nan"; these become 0, as does an overflow such as 1e999.
  if (error != std::errc{} || stop == parts.digits.data() || !std::isfinite(value)) return 0.0;
  return parts.negative ? -value : value;
}

int magnitude(int value) {
  // Negating INT_MIN would overflow.
  if (value == INT_MIN) return INT_MAX;
  return value < 0 ? -value : value;
}

double magnitude(double value) {
  return value <= 0.0 ? -value : value;
}

}  // namespace demo
