// SPDX-License-Identifier: MIT
#include "group_calls.h"

#include <string>

#include "library_call.h"
#include "vexa36.h"

namespace vexa36cli {

// The family of `f`: f, f2, f3 and f4, each with its convention; lines
// start at two axes.
// clang-format off
#define FORMS_2_TO_4(f) f##2, f##3, f##4
// Calls the library function whose form fits the number of axes. Each table holds a base name, the
// result conventions and the function pointers of one family, and call_group picks the entries by
// axis count and runs the call through checked, which throws when the convention says it failed.
#define FAMILY(f) {#f, {VEXA36_RESULT_##f, FORMS_2_TO_4(VEXA36_RESULT_##f)}, f, FORMS_2_TO_4(f)}
// The 0 and the nullptr fill the one-axis slots, so that index count - 1 still finds the right
// convention.
#define LINE_FAMILY(f) {#f, {0, FORMS_2_TO_4(VEXA36_RESULT_##f)}, nullptr, FORMS_2_TO_4(f)}
// clang-format on

const AxisCalls kSuddenStops FAMILY(sudden_stop);
const AxisCalls kDecelStops FAMILY(decel_stop);
const PairCalls kConPointMoves FAMILY(con_pmove);
const PairCalls kFastPointMoves FAMILY(fast_pmove);
const PairCalls kConVelocityMoves FAMILY(con_vmove);
const PairCalls kFastVelocityMoves FAMILY(fast_vmove);
const PairCalls kConHomingMoves FAMILY(con_hmove);
const PairCalls kFastHomingMoves FAMILY(fast_hmove);
const PairCalls kConLines LINE_FAMILY(con_line);
const PairCalls kFastLines LINE_FAMILY(fast_line);

#undef FAMILY
#undef LINE_FAMILY
#undef FORMS_2_TO_4

namespace {

// For con_pmove, three axes give "con_pmove3" and one axis gives the bare name.
std::string form_name(const char* name, std::size_t count) {
  return count == 1 ? name : name + std::to_string(count);
}

}  // namespace

// Needs one to four axes: the size minus one indexes the conventions, and the default case reads
// four elements.
void call_group(const AxisCalls& calls, std::span<const int> a) {
  const std::string name = form_name(calls.name, a.size());
  const int convention = calls.conventions[a.size() - 1];
  switch (a.size()) {
    case 1:
      checked(convention, name.c_str(), calls.one, a[0]);
      return;
    case 2:
      checked(convention, name.c_str(), calls.two, a[0], a[1]);
      return;
    case 3:
      checked(convention, name.c_str(), calls.three, a[0], a[1], a[2]);
      return;
    default:
      checked(convention, name.c_str(), calls.four, a[0], a[1], a[2], a[3]);
      return;
  }
}

// Pairs by position: axes {1, 2} with values {1000, -500} on kConPointMoves call con_pmove2(1,
// 1000, 2, -500). There must be a value for each axis, and a line table needs two axes or more.
void call_group(const PairCalls& calls, std::span<const int> a, std::span<const int> v) {
  const std::string name = form_name(calls.name, a.size());
  const int convention = calls.conventions[a.size() - 1];
  switch (a.size()) {
    case 1:
      checked(convention, name.c_str(), calls.one, a[0], v[0]);
      return;
    case 2:
      checked(convention, name.c_str(), calls.two, a[0], v[0], a[1], v[1]);
      return;
    case 3:
      checked(convention, name.c_str(), calls.three, a[0], v[0], a[1], v[1], a[2], v[2]);
      return;
    default:
      checked(convention, name.c_str(), calls.four, a[0], v[0], a[1], v[1], a[2], v[2], a[3], v[3]);
      return;
  }
}

}  // namespace vexa36cli
