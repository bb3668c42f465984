// SPDX-License-Identifier: MIT
// The core keeps its texts in UTF-8; the windows take UTF-16.
#pragma once

#include <string>
#include <string_view>

std::wstring wideText(std::string_view utf8);
std::string utf8Text(std::wstring_view wide);
