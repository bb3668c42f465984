// SPDX-License-Identifier: MIT
// The library's families of calls for one to four axes (con_pmove ..
// con_pmove4, sudden_stop .. sudden_stop4), called with the form that fits
// the number of axes. The pointers carry the library's calling convention
// (stdcall in the 32-bit Windows DLL).
#pragma once

#include <span>

#include "vexa36.h"

namespace vexa36cli {

// Calls that take the axes only.
// Each form's result convention (VEXA36_RESULT_...) is kept beside it.
struct AxisCalls {
  const char* name;  // the one-axis form's name; the others add 2, 3 or 4
  int conventions[4];
  int(VEXA36_CALL* one)(int);
  int(VEXA36_CALL* two)(int, int);
  int(VEXA36_CALL* three)(int, int, int);
  int(VEXA36_CALL* four)(int, int, int, int);
};

// Calls that take (axis, value) pairs: distances or directions.
struct PairCalls {
  const char* name;
  int conventions[4];               // 0 for a missing one-axis form
  int(VEXA36_CALL* one)(int, int);  // null for lines, which have two axes at least
  int(VEXA36_CALL* two)(int, int, int, int);
  int(VEXA36_CALL* three)(int, int, int, int, int, int);
  int(VEXA36_CALL* four)(int, int, int, int, int, int, int, int);
};

extern const AxisCalls kSuddenStops;
extern const AxisCalls kDecelStops;
extern const PairCalls kConPointMoves;
extern const PairCalls kFastPointMoves;
extern const PairCalls kConVelocityMoves;
extern const PairCalls kFastVelocityMoves;
extern const PairCalls kConHomingMoves;
extern const PairCalls kFastHomingMoves;
extern const PairCalls kConLines;
extern const PairCalls kFastLines;

// 1..4 axes; a failure, as the form's convention has it, names the call.
void call_group(const AxisCalls& calls, std::span<const int> axes);
void call_group(const PairCalls& calls, std::span<const int> axes, std::span<const int> values);

}  // namespace vexa36cli
