// SPDX-License-Identifier: MIT
// Number and list formatting shared by the commands' text output.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace vexa36cli {

// A number with at most `decimals` decimals and no trailing zeros: 2000, 99.5.
std::string number_text(double value, int decimals = 3);
// Hex without leading zeros: 0x1f4.
std::string hex(int value);
// A 32-bit register value in hex, all eight digits: 0x00000080.
std::string hex32(int value);
// "1,2,5"
std::string join(std::span<const int> values, const char* separator = ",");
// A string padded on the right to `width` characters.
std::string pad(const std::string& text, std::size_t width);
// A table with a header row, columns as wide as their widest cell.
std::string table(const std::vector<std::vector<std::string>>& rows);

}  // namespace vexa36cli
