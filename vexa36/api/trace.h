// SPDX-License-Identifier: MIT
// Call trace: one line per exported call that the application makes (name,
// arguments, result, out-parameters, and the error a failing call recorded),
// each with the time since the library was loaded and the calling thread.
// Off by default; when off it costs one predictable branch per call.
//
// A line as written: "vexa36 +1234us [4711] fast_pmove(1, 5000) = 0".
// Immediate repeats of the same line on the same thread (a polling loop) are
// folded into one line that counts them.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string_view>

namespace vexa36::trace {

extern std::atomic<bool> g_enabled;
inline bool enabled() {
  return g_enabled.load(std::memory_order_relaxed);
}

// Starts the clock of the lines' times: at the library's load (configure
// starts it too, if nothing did).
void start_clock();

// "stderr", "stdout", "debug" (the debugger's channel: OutputDebugStringA on
// Windows, standard error elsewhere), a file path (appended to, after a run
// header), or null/empty for off. A file that cannot be opened is said once on standard
// error, with the reason.
void configure(const char* destination);
// Flushes a folded repeat and closes a file.
void close();
// At process exit, where another thread may have been ended while writing:
// flushes a folded repeat and the file only when nobody holds the trace, and
// waits for nothing.
void abandon();

// Tests capture the lines here (the text after the time and thread) instead
// of, or besides, a file; an empty function removes the sink.
void set_sink(std::function<void(std::string_view)> sink);

// Writes one finished line (without newline).
void emit(std::string_view line);

// A fixed buffer for composing one line without allocating.
class Line {
 public:
  void text(std::string_view s);
  void integer(long long v);
  void real(double v);
  std::string_view view() const { return {buffer_, length_}; }

 private:
  char buffer_[768];
  std::size_t length_ = 0;
};

}  // namespace vexa36::trace
