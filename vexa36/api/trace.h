// Call trace: one line per exported call that the application makes (name,
// arguments, result, out-parameters). Off by default; when off it costs one
// predictable branch per call.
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

// "stderr", a file path (appended to), or null/empty for off.
void configure(const char* destination);
void close();

// Tests capture the lines here instead of (or besides) a file; an empty
// function removes the sink.
void set_sink(std::function<void(std::string_view)> sink);

// Writes one finished line (without newline) to the file and the sink.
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
