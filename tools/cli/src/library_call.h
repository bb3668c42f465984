// SPDX-License-Identifier: MIT
// Calls into the library that fail with a message naming the call, its
// arguments, its result and the error code it left.
#pragma once

#include <string>
#include <type_traits>

#include "failure.h"
#include "text.h"
#include "vexa36.h"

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

// Calls fn(args...); a negative result fails with the call's text.
template <typename F, typename... Args>
auto checked(const char* name, F fn, Args... args) {
  const auto result = fn(args...);
  if (result < 0) throw call_failure(call_text(name, args...), result);
  return result;
}

// For the calls whose every result but 0 is a failure (the stops answer the
// number of the axis whose request could not be written).
template <typename F, typename... Args>
void checked_zero(const char* name, F fn, Args... args) {
  const auto result = fn(args...);
  if (result != 0) throw call_failure(call_text(name, args...), result);
}

// For calls whose failure is one value among valid negative results
// (get_cur_dir answers -2, check_limit -3).
template <typename F, typename... Args>
auto checked_unless(int failure, const char* name, F fn, Args... args) {
  const auto result = fn(args...);
  if (result == failure) throw call_failure(call_text(name, args...), result);
  return result;
}

inline constexpr int kDirectionFailure = -2;
inline constexpr int kInputFailure = -3;

// The axis's active limit input: "+", "-", "both" or "none" (check_limit
// answers -1 for the negative limit, so only -3 is a failure).
inline const char* active_limit(int axis) {
  switch (checked_unless(kInputFailure, "check_limit", check_limit, axis)) {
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
