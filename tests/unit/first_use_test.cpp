// SPDX-License-Identifier: MIT
// The device is opened at the library's first use, not at its load: the
// first call of any export opens it, once, under the call lock, before it
// does its own work; a library never used opens nothing, not even at unload.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core/error_codes.h"
#include "fixture.h"
#include "platform/thread_id.h"

namespace vexa36::testing {
namespace {

void set_variable(const char* name, const char* value) {
#if defined(_WIN32)
  _putenv_s(name, value ? value : "");
#else
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
#endif
}

// Loads the library with an opener that counts its runs and notes whether it
// ran under the call lock; it opens a simulated card, or nothing.
class FirstUse : public ::testing::Test {
 protected:
  void TearDown() override { library_unload(); }

  void load(bool device_present = true) {
    ASSERT_TRUE(library_load_opening_at_first_use([this, device_present] {
      ++opened;
      if (!call_lock_held()) opened_outside_the_lock = true;
      return device_present ? make_sim_transport(std::make_shared<vexa36sim::Driver>())
                            : std::unique_ptr<Transport>();
    }));
  }

  std::atomic<int> opened{0};
  std::atomic<bool> opened_outside_the_lock{false};
};

TEST_F(FirstUse, LoadOpensNothingTheFirstCallOpensOnceUnderTheLock) {
  load();
  EXPECT_EQ(opened, 0);
  // Raw access is the first call, without auto_set: the device is open before
  // it does its work.
  int value = -7;
  EXPECT_EQ(::read_reg(1, 56, &value), 0);
  EXPECT_NE(value, -7);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(opened_outside_the_lock);
  EXPECT_EQ(::auto_set(), 4);
  EXPECT_EQ(::init_board(), 1);
  EXPECT_EQ(::fast_pmove(1, 100), 0);
  library_unload();
  EXPECT_EQ(opened, 1);
}

TEST_F(FirstUse, UnloadWithoutUseOpensNothing) {
  load();
  library_unload();
  EXPECT_EQ(opened, 0);
}

// A device that cannot be opened is tried once; every request then fails
// with error 5, as with no driver at load.
TEST_F(FirstUse, ADeviceThatCannotBeOpenedIsTriedOnceAndEveryRequestGivesError5) {
  load(false);
  EXPECT_EQ(::auto_set(), -1);
  EXPECT_EQ(::get_last_err(), err::kDevice);
  int value = 0;
  EXPECT_EQ(::read_reg(1, 56, &value), -1);
  EXPECT_EQ(::get_last_err(), err::kDevice);
  EXPECT_EQ(opened, 1);
}

// Threads whose first calls come at once: one opens, the others wait for it
// and use that device.
TEST_F(FirstUse, FirstCallsFromManyThreadsOpenOnce) {
  load();
  constexpr int kThreads = 8;
  std::atomic<int> succeeded{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      int value = 0;
      if (::read_reg(1, 56, &value) == 0) ++succeeded;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(succeeded, kThreads);
}

// The shared object's own load: VEXA36_DEVICE and VEXA36_TRACE are read at
// the first call, so that a host may set them after loading the library.
class FirstUseFromEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    trace_path = (std::filesystem::temp_directory_path() /
                  ("vexa36-first-use-" + std::to_string(current_process_id()) + ".log"))
                     .string();
    std::filesystem::remove(trace_path);
    set_variable("VEXA36_DEVICE", nullptr);
    set_variable("VEXA36_TRACE", nullptr);
  }
  void TearDown() override {
    library_unload();
    trace::close();
    set_variable("VEXA36_DEVICE", nullptr);
    set_variable("VEXA36_TRACE", nullptr);
    std::filesystem::remove(trace_path);
  }
  std::string trace_path;
};

TEST_F(FirstUseFromEnvironment, VariablesSetAfterTheLoadAreUsed) {
  library_load_from_environment();
  set_variable("VEXA36_DEVICE", "sim:cards=2");
  set_variable("VEXA36_TRACE", trace_path.c_str());
  EXPECT_EQ(::auto_set(), 8);
  library_unload();
  trace::close();
  std::ifstream file(trace_path);
  const std::string written{std::istreambuf_iterator<char>(file), {}};
  EXPECT_NE(written.find("device sim:cards=2 (simulated)\n"), std::string::npos) << written;
  EXPECT_NE(written.find("auto_set() = 8\n"), std::string::npos) << written;
}

}  // namespace
}  // namespace vexa36::testing
