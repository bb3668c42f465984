// SPDX-License-Identifier: MIT
// The one entry path of every exported function: it checks that the library
// is loaded, opens its device at the first call, runs the call as one unit
// under the library's call lock, refuses null out-parameters, marks the call
// as the application's (calls nested inside it are the library's own) and
// writes the trace line. The entry points themselves are written from the
// export table (api/exports.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "api/library.h"
#include "api/trace.h"
#include "core/call_scope.h"
#include "core/error_codes.h"
#include "vexa36.h"

namespace vexa36::api {

namespace detail {

// An internal function's parameter that points at a whole array of N
// elements (T (*)[N]) receives the caller's T*; the trace then shows all N.
template <class T>
struct ArrayParameter : std::false_type {};
template <class T, std::size_t N>
struct ArrayParameter<T (*)[N]> : std::true_type {
  using Element = T;
  static constexpr std::size_t kSize = N;
};

template <class P, class A>
P adapt(A argument) {
  if constexpr (ArrayParameter<P>::value) {
    return reinterpret_cast<P>(argument);
  } else {
    return argument;
  }
}

template <class T>
bool is_null(const T& v) {
  if constexpr (std::is_pointer_v<T>) {
    return v == nullptr;
  } else {
    return false;
  }
}

template <class T>
void show_value(trace::Line& line, const T& v) {
  if constexpr (std::is_floating_point_v<T>) {
    line.real(v);
  } else {
    line.integer(v);
  }
}

template <class P, class A>
void after(trace::Line& line, const A& v) {
  if constexpr (std::is_pointer_v<A>) {
    if (v == nullptr) {
      line.text("NULL");
    } else if constexpr (ArrayParameter<P>::value) {
      line.text("->[");
      for (std::size_t i = 0; i < ArrayParameter<P>::kSize; ++i) {
        if (i) line.text(" ");
        show_value(line, v[i]);
      }
      line.text("]");
    } else {
      line.text("->");
      show_value(line, *v);
    }
  } else {
    show_value(line, v);
  }
}

// What a failing call recorded: the code with its name, and for a request
// that did not get through, why.
void show_recorded_error(trace::Line& line);

template <class R, class... P, class... A>
void write_trace(const char* name, R result, bool recorded, const A&... args) {
  trace::Line line;
  line.text(name);
  line.text("(");
  std::size_t i = 0;
  ((line.text(i++ ? ", " : ""), after<P>(line, args)), ...);
  line.text(") = ");
  show_value(line, result);
  if (recorded) show_recorded_error(line);
  trace::emit(line.view());
}

}  // namespace detail

template <class R>
constexpr R failure_value() {
  return static_cast<R>(-1);
}

template <class R, class... P, class... A>
R call(const char* name, R (*fn)(P...), A... args) noexcept {
  static_assert(sizeof...(P) == sizeof...(A), "one argument per parameter");
  // The first call opens the device; every later one costs this one branch.
  if (!library_started()) [[unlikely]] {
    if (!library_start()) return failure_value<R>();
  }
  CallScope scope;
  // Tracing costs this one branch when it is off.
  const bool tracing = trace::enabled() && scope.outermost();
  const std::uint32_t records_before = tracing ? cards().errors.records_made() : 0;
  R result;
  try {
    if ((detail::is_null(args) || ...)) {
      cards().errors.record(err::kBadArgument);
      result = failure_value<R>();
    } else {
      result = fn(detail::adapt<P>(args)...);
    }
  } catch (...) {
    result = failure_value<R>();
  }
  if (tracing) {
    const bool recorded = cards().errors.records_made() != records_before;
    detail::write_trace<R, P...>(name, result, recorded, args...);
  }
  return result;
}

}  // namespace vexa36::api
