// SPDX-License-Identifier: MIT
#include "terminal.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace vexa36cli {
namespace {

std::atomic<bool> g_interrupted{false};

// On Windows the C runtime calls this from the console's control thread (a
// thread of its own, hence the atomic flag) and, like the default action
// restored here, a second Ctrl-C then ends the process.
extern "C" void on_interrupt(int /*signal*/) {
  g_interrupted = true;
  std::signal(SIGINT, SIG_DFL);
}

#if defined(_WIN32)
// A terminal is a console that takes the escape sequences the tool redraws
// with (Windows 10 and later, once asked to). _isatty alone is also true of
// other character devices such as NUL; a console without the sequences gets
// plain lines, as a file does.
bool is_terminal(std::FILE* stream) {
  const int descriptor = _fileno(stream);
  if (descriptor < 0 || _isatty(descriptor) == 0) return false;
  const HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  DWORD mode = 0;
  if (console == INVALID_HANDLE_VALUE || GetConsoleMode(console, &mode) == 0) return false;
  return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
         SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}
#else
bool is_terminal(std::FILE* stream) {
  return isatty(fileno(stream)) != 0;
}
#endif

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
