// SPDX-License-Identifier: MIT
// Writing the recorded-file format. Reading it is csv_reader.cpp, apart so
// that a program that only writes (the command-line tool) does not link the
// reader, whose std::llround would make it load the math library.
#include "vexa36rec/csv.h"

#include <charconv>
#include <cstdio>

namespace vexa36rec {

std::string seconds_text(std::int64_t ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%03lld", static_cast<long long>(ms / 1000),
                static_cast<long long>(ms % 1000));
  return text;
}

std::string csv_head(std::span<const int> axes, int period_ms, std::string_view device) {
  std::string text = "# vexa36 record: axes ";
  for (std::size_t i = 0; i < axes.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(axes[i]);
  }
  text += "; period " + std::to_string(period_ms) + " ms; device ";
  text += device;
  text += '\n';
  text += kCsvHeader;
  text += '\n';
  return text;
}

std::string csv_row(const Sample& s) {
  char speed[32];
  const auto end = std::to_chars(speed, speed + sizeof speed, s.speed).ptr;
  return seconds_text(s.time_ms) + ',' + std::to_string(s.axis) + ',' + std::to_string(s.position) +
         ',' + std::to_string(s.encoder) + ',' + std::string(speed, end) + ',' +
         std::to_string(s.status) + '\n';
}

}  // namespace vexa36rec
