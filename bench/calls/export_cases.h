// SPDX-License-Identifier: MIT
// Every export of libvexa36 on its main path, with the number of driver
// requests that its algorithm implies, written by hand from the algorithms
// (not measured): the yardstick for the request counts and the allocation
// check of vexa36_bench_calls.
#pragma once

#include <span>

namespace vexa36bench {

// The system the cases run on: two cards of four axes; the cases use card 1
// and its axes 1..4.
inline constexpr const char* kCallsSystem = "cards=2";
inline constexpr int kCaseAxes = 4;
// The moves that keep axes busy for the cases that need moving axes (pulses).
inline constexpr int kLongMove = 1000000;

// The state a case needs before its call.
enum class Needs {
  kIdle,          // initialised library, axes 1..4 idle
  kMoving,        // initialised library, axes 1..4 running long accelerated point moves
  kFreshLibrary,  // just loaded: the first auto_set
  kAfterAutoSet,  // auto_set done: the first init_board
};

struct ExportCase {
  const char* name;
  int expected_requests;
  Needs needs;
  void (*call)();
  const char* note;  // how the count comes about, where it is not plain
};

std::span<const ExportCase> export_cases();

}  // namespace vexa36bench
