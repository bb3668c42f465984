#include "api/trace.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace vexa36::trace {

std::atomic<bool> g_enabled{false};

namespace {

std::mutex g_mutex;
std::FILE* g_file = nullptr;
bool g_file_owned = false;
std::function<void(std::string_view)> g_sink;

void update_enabled() {
  g_enabled.store(g_file != nullptr || static_cast<bool>(g_sink));
}

void close_locked() {
  if (g_file && g_file_owned) std::fclose(g_file);
  g_file = nullptr;
  g_file_owned = false;
}

}  // namespace

void configure(const char* destination) {
  std::lock_guard lock(g_mutex);
  close_locked();
  if (destination && *destination) {
    if (std::strcmp(destination, "stderr") == 0) {
      g_file = stderr;
    } else {
      g_file = std::fopen(destination, "ae");
      g_file_owned = g_file != nullptr;
      if (!g_file) std::fprintf(stderr, "vexa36: cannot open trace file '%s'\n", destination);
    }
  }
  update_enabled();
}

void close() {
  std::lock_guard lock(g_mutex);
  close_locked();
  update_enabled();
}

void set_sink(std::function<void(std::string_view)> sink) {
  std::lock_guard lock(g_mutex);
  g_sink = std::move(sink);
  update_enabled();
}

void emit(std::string_view line) {
  std::lock_guard lock(g_mutex);
  if (g_file) {
    std::fprintf(g_file, "vexa36: %.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(g_file);
  }
  if (g_sink) g_sink(line);
}

void Line::text(std::string_view s) {
  std::size_t n = std::min(s.size(), sizeof buffer_ - length_);
  std::memcpy(buffer_ + length_, s.data(), n);
  length_ += n;
}

void Line::integer(long long v) {
  char tmp[32];
  int n = std::snprintf(tmp, sizeof tmp, "%lld", v);
  text({tmp, static_cast<std::size_t>(n)});
}

void Line::real(double v) {
  char tmp[40];
  int n = std::snprintf(tmp, sizeof tmp, "%.10g", v);
  text({tmp, static_cast<std::size_t>(n)});
}

}  // namespace vexa36::trace
