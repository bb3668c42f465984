// SPDX-License-Identifier: MIT
#include "common/sim_system.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "api/library.h"
#include "platform/sim_transport.h"
#include "vexa36.h"

namespace vexa36bench {

// Exits with status 2 on bad options, so callers need no error path.
vexa36sim::Options parse_or_die(const std::string& options) {
  std::string error;
  auto parsed = vexa36sim::parse_options(options, &error);
  if (!parsed) {
    std::fprintf(stderr, "bench: bad simulator options '%s': %s\n", options.c_str(), error.c_str());
    std::exit(2);
  }
  return *parsed;
}

std::shared_ptr<vexa36sim::Driver> make_driver(const std::string& options, bool manual_clock) {
  auto driver = std::make_shared<vexa36sim::Driver>(parse_or_die(options));
  if (manual_clock) driver->use_manual_clock();
  return driver;
}

SimSystem::SimSystem(const std::string& options, Startup startup, bool manual_clock)
    : driver_(make_driver(options, manual_clock)) {
  // A second SimSystem cannot load while one is alive, so the old one must be destroyed before the
  // next is built.
  if (!vexa36::library_load(vexa36::make_sim_transport(driver_))) {
    std::fprintf(stderr, "bench: a library is already loaded\n");
    std::exit(2);
  }
  if (startup == Startup::kLoadOnly) return;
  axis_count_ = ::auto_set();
  // A failed init_board is folded into axis_count_, so the test below covers both steps. With
  // kAutoSet it is not called.
  if (startup == Startup::kInitialised && ::init_board() <= 0) axis_count_ = -1;
  if (axis_count_ <= 0) {
    std::fprintf(stderr, "bench: start-up failed on '%s'\n", options.c_str());
    std::exit(2);
  }
}

// The body runs before driver_ is released, so the library is unloaded while this object still
// holds the driver.
SimSystem::~SimSystem() {
  vexa36::library_unload();
}

std::int64_t thread_cpu_ns() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

// Takes a copy because sorting reorders it. An even count averages the middle two: 9, 1, 5, 3
// gives (3 + 5) / 2 = 4. Empty input gives 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double load_average() {
  std::FILE* f = std::fopen("/proc/loadavg", "r");
  if (!f) return -1;
  double load = -1;
  if (std::fscanf(f, "%lf", &load) != 1) load = -1;
  std::fclose(f);
  return load;
}

}  // namespace vexa36bench
