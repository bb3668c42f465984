// SPDX-License-Identifier: MIT
#include "api/trace.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

#include "platform/system_services.h"
#include "platform/thread_id.h"

namespace vexa36::trace {

std::atomic<bool> g_enabled{false};

namespace {

using Clock = std::chrono::steady_clock;

// Every line's time counts from the library's load, which starts the clock;
// whoever asks first sets it. Constant-initialised, so that the shared
// object's load step may run before this file's dynamic initialisers, and
// with no guard to take at load.
std::atomic<Clock::rep> g_load_ticks{0};

Clock::time_point load_time() {
  Clock::rep ticks = g_load_ticks.load(std::memory_order_acquire);
  if (ticks == 0) {
    // The first to set it wins: a failed exchange leaves the time it set in
    // `ticks`.
    const Clock::rep now = Clock::now().time_since_epoch().count();
    if (g_load_ticks.compare_exchange_strong(ticks, now, std::memory_order_acq_rel)) ticks = now;
  }
  return Clock::time_point(Clock::duration(ticks));
}

// Appending, and not inherited by child processes ("e" is glibc's close-on-
// exec; Microsoft's C runtime refuses letters it does not know).
#if defined(_WIN32)
constexpr const char* kAppendMode = "a";
#else
constexpr const char* kAppendMode = "ae";
#endif

std::mutex g_mutex;
std::FILE* g_file = nullptr;
bool g_file_owned = false;
// Lines go to the debugger's channel instead of a file ("debug").
bool g_debugger = false;
// A sink set by the application, or null. Held by pointer so that the file
// has no global to destroy at exit (nor any to register at load).
using Sink = std::function<void(std::string_view)>;
Sink* g_sink = nullptr;

// The line last written to the file, and how often it came again since.
struct Repeat {
  char text[768]{};
  std::size_t length = 0;
  std::uint64_t thread = 0;
  long count = 0;
  long long first_us = 0;
  long long last_us = 0;
};
Repeat g_repeat;

bool writing() {
  return g_file != nullptr || g_debugger;
}

void update_enabled() {
  g_enabled.store(writing() || g_sink != nullptr);
}

long long microseconds_since_load() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - load_time()).count();
}

void write(long long us, std::uint64_t thread, std::string_view text) {
  char line[900];
  std::snprintf(line, sizeof line, "vexa36 +%lldus [%llu] %.*s\n", us,
                static_cast<unsigned long long>(thread), static_cast<int>(text.size()),
                text.data());
  if (g_debugger) {
    write_to_debugger(line);
  } else {
    std::fputs(line, g_file);
    std::fflush(g_file);
  }
}

// Ends a run of repeats with one line that counts them.
void flush_repeat_locked() {
  if (writing() && g_repeat.count > 0) {
    char text[64];
    const int n = std::snprintf(text, sizeof text, "(the line above %ld more times since +%lldus)",
                                g_repeat.count, g_repeat.first_us);
    // Stamped with the last repeat's time, so that times never go back.
    write(g_repeat.last_us, g_repeat.thread, {text, static_cast<std::size_t>(n)});
  }
  g_repeat.count = 0;
  g_repeat.length = 0;
}

void close_locked() {
  flush_repeat_locked();
  if (g_file) std::fflush(g_file);
  if (g_file && g_file_owned) std::fclose(g_file);
  g_file = nullptr;
  g_file_owned = false;
  g_debugger = false;
}

void write_run_header() {
  char when[64] = "";
  const std::time_t now = std::time(nullptr);
  if (const std::tm* utc = std::gmtime(&now))
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", utc);
  std::fprintf(g_file, "vexa36 ---- trace of process %llu, %s\n",
               static_cast<unsigned long long>(current_process_id()), when);
}

}  // namespace

void start_clock() {
  load_time();
}

void configure(const char* destination) {
  load_time();
  std::lock_guard lock(g_mutex);
  close_locked();
  if (destination && *destination) {
    if (std::strcmp(destination, "stderr") == 0) {
      g_file = stderr;
    } else if (std::strcmp(destination, "stdout") == 0) {
      g_file = stdout;
    } else if (std::strcmp(destination, "debug") == 0) {
      g_debugger = true;
    } else {
      g_file = std::fopen(destination, kAppendMode);
      g_file_owned = g_file != nullptr;
      if (!g_file) {
        std::fprintf(stderr, "vexa36: cannot open the trace file '%s': %s; no trace written\n",
                     destination, std::strerror(errno));
      } else {
        write_run_header();
      }
    }
  }
  update_enabled();
}

void close() {
  std::lock_guard lock(g_mutex);
  close_locked();
  update_enabled();
}

void abandon() {
  std::unique_lock lock(g_mutex, std::try_to_lock);
  if (!lock.owns_lock()) return;
  flush_repeat_locked();
  if (g_file) std::fflush(g_file);
}

void set_sink(std::function<void(std::string_view)> sink) {
  Sink* replaced = nullptr;
  {
    std::lock_guard lock(g_mutex);
    replaced = g_sink;
    g_sink = sink ? new Sink(std::move(sink)) : nullptr;
    update_enabled();
  }
  delete replaced;
}

void emit(std::string_view line) {
  const long long us = microseconds_since_load();
  const std::uint64_t thread = current_thread_id();
  std::lock_guard lock(g_mutex);
  if (writing()) {
    const bool again = thread == g_repeat.thread && line.size() == g_repeat.length &&
                       std::memcmp(line.data(), g_repeat.text, line.size()) == 0;
    if (again) {
      if (g_repeat.count++ == 0) g_repeat.first_us = us;
      g_repeat.last_us = us;
    } else {
      flush_repeat_locked();
      write(us, thread, line);
      g_repeat.length = std::min(line.size(), sizeof g_repeat.text);
      std::memcpy(g_repeat.text, line.data(), g_repeat.length);
      g_repeat.thread = thread;
    }
  }
  if (g_sink) (*g_sink)(line);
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
