// SPDX-License-Identifier: MIT
// Unloading the library while axes move and while the change tracker's
// worker runs: every axis stops, the worker is joined before anything goes,
// and no request reaches the driver afterwards. Repeated with the unload
// falling at different points of the worker's passes (also while it starts a
// follow-up move), so that the sanitizer runs can see a race, a use after
// free or a leak if there is one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "api/library.h"
#include "core/call_scope.h"
#include "fixture.h"
#include "platform/sim_transport.h"
#include "vexa36sim/card_model.h"

namespace vexa36::testing {
namespace {

using namespace std::chrono_literals;

constexpr int kRounds = 20;
constexpr int kAxes = 8;

struct UnloadCase {
  const char* name;
  bool accelerated;  // the changed move: decelerating stop, or an immediate one
  bool real_clock;   // the card runs in real time, so the worker's follow-up starts by itself
};

// Threads of this process, the test's own included; -1 where the system
// keeps its own pool of threads for the worker, which outlive it by design.
long thread_count() {
#if defined(__linux__)
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return static_cast<long>(std::distance(begin(tasks), end(tasks)));
#else
  return -1;
#endif
}

class Shutdown : public LibraryTest, public ::testing::WithParamInterface<UnloadCase> {
 protected:
  void start_cards() {
    vexa36sim::Options options;
    options.cards = 2;
    if (GetParam().real_clock) {
      unload();
      driver = std::make_shared<vexa36sim::Driver>(options);
      ASSERT_TRUE(library_load(make_sim_transport(driver)));
    } else {
      load(options);
      driver->enable_log(false);
    }
    ASSERT_EQ(::auto_set(), kAxes);
    ASSERT_EQ(::init_board(), 2);
  }

  int move(int axis, int distance) {
    return GetParam().accelerated ? ::fast_pmove(axis, distance) : ::con_pmove(axis, distance);
  }

  bool moving(int axis) { return driver->model()->move_state(axis).moving; }
};

TEST_P(Shutdown, UnloadStopsEveryAxisAndEndsTheWorker) {
  const long threads_before = thread_count();
  for (int round = 0; round < kRounds; ++round) {
    start_cards();
    for (int axis = 2; axis < kAxes; ++axis) ASSERT_EQ(move(axis, 1000000), 0);
    ASSERT_EQ(::con_vmove(kAxes, 1), 0);
    ASSERT_EQ(move(1, 1000000), 0);
    driver->advance(100ms);
    // Axis 1 has passed the new end point: it is stopped and the worker
    // takes over; an immediate stop lets it start the follow-up at once.
    ASSERT_EQ(::change_pos(1, -1), 0);
    {
      CallScope call;
      ASSERT_TRUE(lib().tracker.worker_running());
    }
    std::this_thread::sleep_for(std::chrono::microseconds(round * 150));

    library_unload();

    for (int axis = 1; axis <= kAxes; ++axis) EXPECT_FALSE(moving(axis)) << "axis " << axis;
    const std::size_t requests = driver->request_count();
    std::this_thread::sleep_for(5ms);
    driver->advance(1s);
    EXPECT_EQ(driver->request_count(), requests) << "a request after the unload";
    EXPECT_EQ(thread_count(), threads_before) << "a thread left running";
    if (HasFailure()) break;
  }
}

const UnloadCase kUnloads[] = {
    {"DecelerateManualClock", true, false},
    {"SuddenManualClock", false, false},
    {"DecelerateRealClock", true, true},
    {"SuddenRealClock", false, true},
};

INSTANTIATE_TEST_SUITE_P(Unload, Shutdown, ::testing::ValuesIn(kUnloads),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vexa36::testing
