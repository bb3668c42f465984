// SPDX-License-Identifier: MIT
#include "terminal.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vexa36cli {
namespace {

std::atomic<bool> g_interrupted{false};

extern "C" void on_interrupt(int /*signal*/) {
  g_interrupted = true;
  // With the default action back, a second Ctrl-C ends the process until rearm_interrupts()
  // installs this handler again.
  std::signal(SIGINT, SIG_DFL);
}

bool is_terminal(std::FILE* stream) {
#if defined(_WIN32)
  return _isatty(_fileno(stream)) != 0;
#else
  return isatty(fileno(stream)) != 0;
#endif
}

// Short enough that Ctrl-C feels immediate, long enough not to spin.
constexpr double kSleepStepSeconds = 0.02;

}  // namespace

bool stdout_is_terminal() {
  return is_terminal(stdout);
}

bool stderr_is_terminal() {
  return is_terminal(stderr);
}

void catch_interrupts() {
  std::signal(SIGINT, on_interrupt);
}

bool interrupt_requested() {
  return g_interrupted;
}

void rearm_interrupts() {
  // Cleared before the handler returns: the other way round, a Ctrl-C landing between the two
  // steps would be wiped out.
  g_interrupted = false;
  catch_interrupts();
}

bool sleep_unless_interrupted(double seconds) {
  using Clock = std::chrono::steady_clock;
  // A fixed end time keeps steps that oversleep from adding up.
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (!interrupt_requested()) {
    const auto left = std::chrono::duration<double>(end - Clock::now()).count();
    // Zero or negative seconds return true without sleeping, unless an interrupt is already
    // pending.
    if (left <= 0) return true;
    // The last step is cut to what is left: 0.05 s sleeps about 0.02, 0.02 and 0.01.
    std::this_thread::sleep_for(std::chrono::duration<double>(std::min(left, kSleepStepSeconds)));
  }
  return false;
}

}  // namespace vexa36cli
