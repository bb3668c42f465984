// SPDX-License-Identifier: MIT
#include "vexa36sim/host_clock.h"

#include <algorithm>

#if defined(_WIN32) && (defined(__x86_64__) || defined(__i386__))
#include <cpuid.h>
#include <x86intrin.h>
#define VEXA36SIM_COUNTER_CLOCK 1
#endif

namespace vexa36sim {
namespace {

// Long enough that the steady clock's 100 ns steps make a rate error of a
// few parts per million (milliseconds over a simulated hour).
[[maybe_unused]] constexpr HostClock::Nanos kRateWindow = std::chrono::milliseconds(50);

#if VEXA36SIM_COUNTER_CLOCK
// The counter ticks at a constant rate whatever the processor's power state
// ("invariant TSC", CPUID 0x80000007, EDX bit 8).
bool constant_rate_counter() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (__get_cpuid_max(0x80000000u, nullptr) < 0x80000007u) return false;
  __cpuid(0x80000007u, a, b, c, d);
  return (d & (1u << 8)) != 0;
}

std::uint64_t read_counter() {
  return __rdtsc();
}
#endif

}  // namespace

HostClock::HostClock() : start_(std::chrono::steady_clock::now()) {
#if VEXA36SIM_COUNTER_CLOCK
  use_counter_ = constant_rate_counter();
  counter_start_ = read_counter();
#endif
}

HostClock::Nanos HostClock::elapsed() {
  Nanos now = Nanos::zero();
#if VEXA36SIM_COUNTER_CLOCK
  if (use_counter_) {
    const std::uint64_t counts = read_counter() - counter_start_;
    if (ns_per_count_ > 0) {
      now = Nanos(static_cast<std::int64_t>(static_cast<double>(counts) * ns_per_count_));
    } else {
      now = steady_elapsed();
      if (now >= kRateWindow && counts > 0) {
        ns_per_count_ = static_cast<double>(now.count()) / static_cast<double>(counts);
      }
    }
    last_ = std::max(last_, now);
    return last_;
  }
#endif
  now = steady_elapsed();
  last_ = std::max(last_, now);
  return last_;
}

}  // namespace vexa36sim
