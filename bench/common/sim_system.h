// SPDX-License-Identifier: MIT
// A library loaded on a simulated driver of its own, started as an
// application starts it (auto_set, then init_board), and the clocks and
// figures that every benchmark of this folder shares.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vexa36sim/driver.h"

namespace vexa36bench {

// How far start-up goes when the system is built.
enum class Startup { kLoadOnly, kAutoSet, kInitialised };

class SimSystem {
 public:
  // `options` in the form of VEXA36_DEVICE=sim:<options>; aborts on bad ones.
  explicit SimSystem(const std::string& options, Startup startup = Startup::kInitialised,
                     bool manual_clock = false);
  ~SimSystem();
  SimSystem(const SimSystem&) = delete;
  SimSystem& operator=(const SimSystem&) = delete;

  vexa36sim::Driver& driver() { return *driver_; }
  const std::shared_ptr<vexa36sim::Driver>& shared_driver() const { return driver_; }
  int axis_count() const { return axis_count_; }

 private:
  std::shared_ptr<vexa36sim::Driver> driver_;
  int axis_count_ = 0;
};

vexa36sim::Options parse_or_die(const std::string& options);

// A fresh simulated driver for the given options.
std::shared_ptr<vexa36sim::Driver> make_driver(const std::string& options,
                                               bool manual_clock = false);

// CPU time of the calling thread, in nanoseconds: what the work cost,
// whatever else the machine was doing meanwhile.
std::int64_t thread_cpu_ns();

double median(std::vector<double> values);

// The 1-minute load average, as /proc/loadavg tells it; -1 when unreadable.
double load_average();

}  // namespace vexa36bench
