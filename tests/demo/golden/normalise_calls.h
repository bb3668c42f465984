// SPDX-License-Identifier: MIT
// A front end's library calls in the form the golden sequence compares:
// normaliseCalls() takes the lines of a call trace (as written to a
// VEXA36_TRACE file, or as a trace sink receives them) and keeps, in order,
// one "name(arguments)" per call:
//   - the time and thread in front of a line and the result behind " = "
//     (with any error note) are dropped;
//   - lines that are not calls (the run header, the device line, "(the line
//     above N more times ...)") are dropped;
//   - the pages' polling reads, made by their timers as often as time allows,
//     are dropped: check_SFR, checkin_byte, get_rate, get_abs_pos, get_encoder;
//   - a run of identical lines becomes one line (check_done while a
//     reciprocating move is waited for).
// normalise_calls.py applies the same rules to a trace file.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace vexa36demo_golden {

inline constexpr std::array<std::string_view, 5> kPolledCalls{
    "check_SFR", "checkin_byte", "get_rate", "get_abs_pos", "get_encoder"};

// "name(arguments)" of a trace line, or empty when the line is not a call.
inline std::string callOf(std::string_view line) {
  constexpr std::string_view kPrefix = "vexa36 +";
  if (line.substr(0, kPrefix.size()) == kPrefix) {
    const auto thread = line.find("] ");
    if (thread == std::string_view::npos) return {};
    line.remove_prefix(thread + 2);
  }
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  std::size_t name = 0;
  while (name < line.size() && (std::isalnum(static_cast<unsigned char>(line[name])) != 0 ||
                                line[name] == '_' || line[name] == '@')) {
    ++name;
  }
  if (name == 0 || name >= line.size() || line[name] != '(' ||
      std::isdigit(static_cast<unsigned char>(line[0])) != 0) {
    return {};
  }
  const auto result = line.find(") = ");
  if (result != std::string_view::npos) line = line.substr(0, result + 1);
  return std::string(line);
}

inline std::vector<std::string> normaliseCalls(const std::vector<std::string>& lines) {
  std::vector<std::string> calls;
  for (const std::string& line : lines) {
    std::string call = callOf(line);
    if (call.empty()) continue;
    const std::string_view name = std::string_view(call).substr(0, call.find('('));
    if (std::find(kPolledCalls.begin(), kPolledCalls.end(), name) != kPolledCalls.end()) continue;
    if (!calls.empty() && calls.back() == call) continue;
    calls.push_back(std::move(call));
  }
  return calls;
}

// The calls of a golden file: every line that is not empty and does not start with '#'.
inline std::vector<std::string> readGolden(std::istream& in) {
  std::vector<std::string> calls;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    calls.push_back(line);
  }
  return calls;
}

}  // namespace vexa36demo_golden
