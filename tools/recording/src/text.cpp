// SPDX-License-Identifier: MIT
#include "vexa36rec/text.h"

namespace vexa36rec {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // The pieces are views into `text`. For the last one `end` is npos, and substr stops at the
    // text's end.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace vexa36rec
