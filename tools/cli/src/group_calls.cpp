// SPDX-License-Identifier: MIT
#include "group_calls.h"

#include <string>

#include "library_call.h"
#include "vexa36.h"

namespace vexa36cli {

// Maps a list of axes to the library function that takes that many. Each table holds one family's
// functions by axis count, and call_group() picks one by the span's size, then passes it to the
// checking wrapper with the name of that exact form. Callers must pass one to four axes, because
// the default branch reads four elements.
const AxisCalls kSuddenStops{"sudden_stop", sudden_stop, sudden_stop2, sudden_stop3, sudden_stop4};
const AxisCalls kDecelStops{"decel_stop", decel_stop, decel_stop2, decel_stop3, decel_stop4};
const PairCalls kConPointMoves{"con_pmove", con_pmove, con_pmove2, con_pmove3, con_pmove4};
const PairCalls kFastPointMoves{"fast_pmove", fast_pmove, fast_pmove2, fast_pmove3, fast_pmove4};
const PairCalls kConVelocityMoves{"con_vmove", con_vmove, con_vmove2, con_vmove3, con_vmove4};
const PairCalls kFastVelocityMoves{"fast_vmove", fast_vmove, fast_vmove2, fast_vmove3, fast_vmove4};
const PairCalls kConHomingMoves{"con_hmove", con_hmove, con_hmove2, con_hmove3, con_hmove4};
const PairCalls kFastHomingMoves{"fast_hmove", fast_hmove, fast_hmove2, fast_hmove3, fast_hmove4};
const PairCalls kConLines{"con_line", nullptr, con_line2, con_line3, con_line4};
const PairCalls kFastLines{"fast_line", nullptr, fast_line2, fast_line3, fast_line4};

namespace {

// For "con_pmove", one axis gives "con_pmove" and three give "con_pmove3", so an error names the
// function really called.
std::string form_name(const char* name, std::size_t count) {
  return count == 1 ? name : name + std::to_string(count);
}

}  // namespace

void call_group(const AxisCalls& calls, std::span<const int> a) {
  const std::string name = form_name(calls.name, a.size());
  switch (a.size()) {
    case 1:
      return checked_zero(name.c_str(), calls.one, a[0]);
    case 2:
      return checked_zero(name.c_str(), calls.two, a[0], a[1]);
    case 3:
      return checked_zero(name.c_str(), calls.three, a[0], a[1], a[2]);
    default:
      return checked_zero(name.c_str(), calls.four, a[0], a[1], a[2], a[3]);
  }
}

// Interleaves the two spans: axes {1, 3} with values {100, 200} become two(1, 100, 3, 200). The
// values must be at least as many as the axes, and the line tables need two axes or more because
// their one-axis pointer is null.
void call_group(const PairCalls& calls, std::span<const int> a, std::span<const int> v) {
  const std::string name = form_name(calls.name, a.size());
  switch (a.size()) {
    case 1:
      checked(name.c_str(), calls.one, a[0], v[0]);
      return;
    case 2:
      checked(name.c_str(), calls.two, a[0], v[0], a[1], v[1]);
      return;
    case 3:
      checked(name.c_str(), calls.three, a[0], v[0], a[1], v[1], a[2], v[2]);
      return;
    default:
      checked(name.c_str(), calls.four, a[0], v[0], a[1], v[1], a[2], v[2], a[3], v[3]);
      return;
  }
}

}  // namespace vexa36cli
