// SPDX-License-Identifier: MIT
// Calls into the library that fail with a message naming the call, its
// arguments, its result and the error code it left. Which results are
// failures is each function's convention from vexa36_results.h: the tool
// keeps no list of its own.
#pragma once

#include <string>
#include <type_traits>

#include "failure.h"
#include "text.h"
#include "vexa36.h"
#include "vexa36_results.h"

namespace vexa36cli {

template <typename T>
std::string argument_text(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    return number_text(value);
  } else {
    return std::to_string(value);
  }
}

// "fast_pmove(1, 5000)"; out-parameters (pointers) are left out.
template <typename... Args>
std::string call_text(const char* name, Args... args) {
  std::string text = std::string(name) + "(";
  bool first = true;
  auto add = [&](auto value) {
    if constexpr (!std::is_pointer_v<decltype(value)>) {
      if (!first) text += ", ";
      text += argument_text(value);
      first = false;
    }
  };
  (add(args), ...);
  return text + ")";
}

// Calls fn(args...); a result that its convention (a VEXA36_RESULT_...
// value) calls a failure throws with the call's text.
template <typename F, typename... Args>
auto checked(int convention, const char* name, F fn, Args... args) {
  const auto result = fn(args...);
  if (vexa36_result_failed(convention, result))
    throw call_failure(call_text(name, args...), result);
  return result;
}

// Whether -2 from a setter means that the axis is moving (the value kept
// for its next move, or nothing stored) rather than a failure.
constexpr bool minus_two_is_moving(int convention) {
  return (convention & (VEXA36_MINUS_TWO_KEPT | VEXA36_MINUS_TWO_MOVING)) != 0;
}

}  // namespace vexa36cli

// CHECKED(fast_pmove, 1, 5000): the function named once, its convention,
// name and address taken from it.
#define CHECKED(function, ...) \
  ::vexa36cli::checked(VEXA36_RESULT_##function, #function, function __VA_OPT__(, ) __VA_ARGS__)

namespace vexa36cli {

// The axis's active limit input: "+", "-", "both" or "none" (check_limit
// answers -1 for the negative limit).
inline const char* active_limit(int axis) {
  switch (CHECKED(check_limit, axis)) {
    case 2:
      return "both";
    case 1:
      return "+";
    case -1:
      return "-";
    default:
      return "none";
  }
}

}  // namespace vexa36cli
