// The one entry path of every exported function: it checks that the library
// is loaded, runs the call as one unit under the library's call lock, refuses
// null out-parameters, marks the call as the application's (calls nested
// inside it are the library's own) and writes the trace line.
// Every export is a one-line forward through api::call.
#pragma once

#include <cstddef>
#include <type_traits>

#include "core/error_codes.h"
#include "core/library.h"
#include "core/trace.h"
#include "vexa36.h"

namespace vexa36::api {

// An out-parameter that points at N elements; the trace shows all of them.
template <class T, std::size_t N>
struct OutArray {
  T* data;
  operator T*() const { return data; }
};

namespace detail {

inline thread_local int t_depth = 0;

}  // namespace detail

// One call into the library on this thread: the outermost takes the
// library's call lock, calls nested inside it are the library's own.
class CallScope {
 public:
  CallScope() : outermost_(detail::t_depth++ == 0) {
    if (outermost_) lib().call_mutex.lock();
  }
  ~CallScope() {
    if (outermost_) lib().call_mutex.unlock();
    --detail::t_depth;
  }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;
  bool outermost() const { return outermost_; }

 private:
  bool outermost_;
};

namespace detail {

template <class T>
struct ArraySize : std::integral_constant<std::size_t, 0> {};
template <class T, std::size_t N>
struct ArraySize<OutArray<T, N>> : std::integral_constant<std::size_t, N> {};
template <class T>
inline constexpr bool kIsOutArray = ArraySize<T>::value > 0;

template <class T>
bool is_null(const T& v) {
  if constexpr (std::is_pointer_v<T>) {
    return v == nullptr;
  } else if constexpr (kIsOutArray<T>) {
    return v.data == nullptr;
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

template <class T>
void after(trace::Line& line, const T& v) {
  if constexpr (std::is_pointer_v<T>) {
    if (v == nullptr) {
      line.text("NULL");
    } else {
      line.text("->");
      show_value(line, *v);
    }
  } else if constexpr (kIsOutArray<T>) {
    if (v.data == nullptr) {
      line.text("NULL");
      return;
    }
    line.text("->[");
    for (std::size_t i = 0; i < ArraySize<T>::value; ++i) {
      if (i) line.text(" ");
      show_value(line, v.data[i]);
    }
    line.text("]");
  } else {
    show_value(line, v);
  }
}

template <class R, class... A>
void write_trace(const char* name, R result, const A&... args) {
  trace::Line line;
  line.text(name);
  line.text("(");
  std::size_t i = 0;
  ((line.text(i++ ? ", " : ""), after(line, args)), ...);
  line.text(") = ");
  show_value(line, result);
  trace::emit(line.view());
}

}  // namespace detail

template <class R>
constexpr R failure_value() {
  return static_cast<R>(-1);
}

template <class R, class... P, class... A>
R call(const char* name, R (*fn)(P...), A... args) noexcept {
  if (!library_loaded()) return failure_value<R>();
  CallScope scope;
  R result;
  try {
    if ((detail::is_null(args) || ...)) {
      lib().errors.record(err::kBadArgument);
      result = failure_value<R>();
    } else {
      result = fn(args...);
    }
  } catch (...) {
    result = failure_value<R>();
  }
  if (trace::enabled() && scope.outermost()) detail::write_trace(name, result, args...);
  return result;
}

}  // namespace vexa36::api

// Marks a function of the C interface in its defining file.
#define VEXA36_EXPORT extern "C" VEXA36_API
