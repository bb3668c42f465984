// SPDX-License-Identifier: MIT
// The simulated driver's real-time clock: the time since it was started, read
// once per request. On Linux that is the steady clock (a read of the vDSO).
// On Windows the steady clock goes through QueryPerformanceCounter, which
// under Wine costs several times a whole simulated request; there, on x86
// processors whose time-stamp counter runs at a constant rate, the clock
// reads the counter instead, its rate measured against the steady clock over
// the clock's first 50 ms (during which it reads the steady clock itself).
#pragma once

#include <chrono>
#include <cstdint>

namespace vexa36sim {

class HostClock {
 public:
  using Nanos = std::chrono::nanoseconds;

  HostClock();
  // Time since construction; never goes back.
  Nanos elapsed();

 private:
  Nanos steady_elapsed() const { return std::chrono::steady_clock::now() - start_; }

  std::chrono::steady_clock::time_point start_;
  // The counter's part, used on Windows only.
  [[maybe_unused]] bool use_counter_ = false;  // a constant-rate counter is there
  [[maybe_unused]] std::uint64_t counter_start_ = 0;
  [[maybe_unused]] double ns_per_count_ = 0;  // 0 until measured
  Nanos last_{0};
};

}  // namespace vexa36sim
