// SPDX-License-Identifier: MIT
// Small text helpers that the tools' parsers share.
#pragma once

#include <string_view>
#include <vector>

namespace vexa36rec {

// The pieces of `text` between separators, empty ones included: "1,,2"
// gives "1", "", "2"; "" gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace vexa36rec
