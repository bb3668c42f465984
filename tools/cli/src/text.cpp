// SPDX-License-Identifier: MIT
#include "text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace vexa36cli {

std::string number_text(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // Without a decimal point the zeros are significant: 2000 printed with no decimals would shrink
  // to 2.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A small negative value rounds to "-0.000", which the trimming turns into "-0".
  return text == "-0" ? "0" : text;
}

std::string hex(int value) {
  char buffer[16];
  // The cast shows a negative value as its 32-bit pattern: -2 gives 0xfffffffe.
  std::snprintf(buffer, sizeof buffer, "0x%x", static_cast<std::uint32_t>(value));
  return buffer;
}

std::string hex32(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08x", static_cast<std::uint32_t>(value));
  return buffer;
}

std::string join(std::span<const int> values, const char* separator) {
  std::string text;
  for (const int v : values) {
    if (!text.empty()) text += separator;
    text += std::to_string(v);
  }
  return text;
}

std::string pad(const std::string& text, std::size_t width) {
  // The size test comes first because the unsigned subtraction would wrap for a text longer than
  // the width.
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string table(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    // Rows may differ in length; the widths only grow, to the longest row so far.
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) line += pad(row[i], widths[i] + 2);
    // Drops the padding after the last cell; a row of empty cells becomes an empty line.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

}  // namespace vexa36cli
