// SPDX-License-Identifier: MIT
// Eight application threads calling the library at once on a moving
// simulated card, the change tracker's worker beside them, for a few seconds
// (VEXA36_STRESS_SECONDS). Every export runs as one unit under the library's
// call lock; these runs show it, under ThreadSanitizer in particular: no data
// race, no deadlock (a watchdog ends the run when no call completes for
// several seconds), no output bit lost between threads, and an error log
// whose counts match a serial run of the same failures.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "api/library.h"
#include "call_checks.h"
#include "core/error_codes.h"
#include "fixture.h"
#include "random_calls.h"
#include "vexa36contract/register_map.h"

namespace vexa36::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using DC = vexa36::DriverCommand;

constexpr int kThreads = 8;
// No call completed for this long means the threads wait on each other.
constexpr auto kStall = 10s;

#ifndef VEXA36_STRESS_SECONDS_DEFAULT
#define VEXA36_STRESS_SECONDS_DEFAULT 2
#endif

std::chrono::seconds run_time() {
  return std::chrono::seconds(
      number_from_environment("VEXA36_STRESS_SECONDS", VEXA36_STRESS_SECONDS_DEFAULT));
}

// Lets a number of threads meet at the end of each round and runs a step
// when the last arrives, before any leaves. A mutex and a condition variable,
// which every platform the tests run on (Wine included) implements
// dependably.
template <class Completion>
class RoundBarrier {
 public:
  RoundBarrier(int threads, Completion completion)
      : threads_(threads), completion_(std::move(completion)) {}

  void arrive_and_wait() {
    std::unique_lock lock(mutex_);
    const std::uint64_t round = round_;
    if (++arrived_ == threads_) {
      completion_();
      arrived_ = 0;
      ++round_;
      lock.unlock();
      all_arrived_.notify_all();
      return;
    }
    all_arrived_.wait(lock, [&] { return round_ != round; });
  }

 private:
  const int threads_;
  Completion completion_;
  std::mutex mutex_;
  std::condition_variable all_arrived_;
  int arrived_ = 0;
  std::uint64_t round_ = 0;
};

// Ends the whole process when no call completes for kStall: deadlocked
// threads cannot be joined, so failing the test from here is the only way
// out of the hang.
class Watchdog {
 public:
  explicit Watchdog(std::array<std::atomic<std::int64_t>, kThreads>& calls)
      : calls_(calls), thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  std::int64_t total() const {
    std::int64_t sum = 0;
    for (const auto& c : calls_) sum += c.load();
    return sum;
  }

  void watch() {
    std::int64_t seen = total();
    auto since = Clock::now();
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, 100ms, [this] { return stopping_; })) {
      if (const std::int64_t now = total(); now != seen) {
        seen = now;
        since = Clock::now();
      } else if (Clock::now() - since > kStall) {
        std::fprintf(stderr, "no call completed for %lld s; calls per thread:",
                     static_cast<long long>(kStall.count()));
        for (const auto& c : calls_)
          std::fprintf(stderr, " %lld", static_cast<long long>(c.load()));
        std::fprintf(stderr, "\n");
        std::abort();
      }
    }
  }

  std::array<std::atomic<std::int64_t>, kThreads>& calls_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

// Two outputs of card 1 that one thread owns and toggles with outport_bit;
// after each of its calls the card shows exactly what it last set them to,
// whatever the other threads did to theirs meanwhile.
class OwnedOutputs {
 public:
  explicit OwnedOutputs(int thread) : first_(2 * thread + 1) {}

  std::uint32_t mask() const { return 3u << (first_ - 1); }
  std::uint32_t state() const { return state_; }

  std::string toggle(Choices& choices, vexa36sim::Driver& driver) {
    const int output = first_ + static_cast<int>(choices.below(2));
    const bool on = choices.below(2) != 0;
    // A driver fault may refuse the call; the card then keeps the old state.
    if (::outport_bit(1, output, on ? 1 : 0) == 0) {
      const std::uint32_t bit = 1u << (output - 1);
      state_ = on ? state_ | bit : state_ & ~bit;
    }
    const std::uint32_t shown = driver.card_register(1, reg::kGeneralOutputs) & mask();
    if (shown == state_) return {};
    return "outputs " + std::to_string(first_) + ".." + std::to_string(first_ + 1) + " show " +
           std::to_string(shown) + ", set " + std::to_string(state_);
  }

 private:
  int first_;
  std::uint32_t state_ = 0;
};

class ThreadStress : public LibraryTest {
 protected:
  void SetUp() override {
    load_cards(2);
    driver->enable_log(false);  // it would grow for the whole run
    ASSERT_EQ(::auto_set(), 8);
    ASSERT_EQ(::init_board(), 2);
  }

  // Random calls of every kind except those that write the output register
  // as a whole, which would overwrite the bits that the threads own.
  static Mix stress_mix() {
    Mix mix;
    mix.fault_percent = 2;
    mix.clock_percent = 0;
    mix.settle_tracker = false;  // the worker does its own passes
    mix.allow = [](const Export& e) {
      return e.name != export_name("outport_byte") && e.name != export_name("outport_bit") &&
             e.name != export_name("write_card_reg");
    };
    return mix;
  }

  // A change that must stop its axis short, so that the worker runs and
  // finishes the way: 1 when it was made, 0 when another thread got in first.
  static int change_that_starts_the_worker() {
    ::sudden_stop(1);
    return ::fast_pmove(1, 1000000) == 0 && ::change_pos(1, -1) == 0 ? 1 : 0;
  }
};

TEST_F(ThreadStress, EightThreadsOfRandomCallsOnAMovingCard) {
  std::array<std::atomic<std::int64_t>, kThreads> calls{};
  std::array<std::string, kThreads> broken;
  std::array<std::uint32_t, kThreads> outputs{};
  std::atomic<bool> stop{false};
  std::atomic<int> worker_starts{0};
  std::vector<std::thread> threads;
  {
    Watchdog watchdog(calls);
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        Choices choices(static_cast<std::uint64_t>(1000 + t));
        RandomCalls random(*driver, stress_mix());
        OwnedOutputs owned(t);
        for (std::int64_t i = 0; !stop.load(); ++i) {
          if (i % 4 == 0) {
            broken[t] = owned.toggle(choices, *driver);
            if (!broken[t].empty()) break;
          } else if (t == 0 && i % 64 == 1) {
            worker_starts += change_that_starts_the_worker();
          } else {
            random.step(choices);
          }
          ++calls[t];
        }
        outputs[t] = owned.state();
      });
    }
    // The ninth thread: the card's clock, so that moves run, end and brake.
    std::thread clock([&] {
      while (!stop.load()) {
        driver->advance(2ms);
        std::this_thread::sleep_for(200us);
      }
    });
    std::this_thread::sleep_for(run_time());
    stop = true;
    for (auto& th : threads) th.join();
    clock.join();
  }
  std::int64_t total = 0;
  for (const auto& c : calls) total += c.load();
  std::printf("%d threads made %lld calls in %lld s; the worker was started %d times\n", kThreads,
              static_cast<long long>(total), static_cast<long long>(run_time().count()),
              worker_starts.load());
  std::uint32_t all_outputs = 0;
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(broken[t], "") << "thread " << t;
    EXPECT_GT(calls[t].load(), 0) << "thread " << t;
    all_outputs |= outputs[t];
  }
  EXPECT_EQ(driver->card_register(1, reg::kGeneralOutputs) & reg::kSixteenBits, all_outputs);
  EXPECT_GT(worker_starts.load(), 0);
  Step idle;
  EXPECT_EQ(CallChecks(*driver).after(idle), "");  // the error log's readers agree
}

// ---- The error log's counts ----

// One failure that only its thread makes, with an error code of its own.
struct OwnFailure {
  const char* what;
  std::int32_t code;
  std::function<int(vexa36sim::Driver&)> make;
};

constexpr int kBusyAxis = 3;
constexpr int kRefusedAxis = 4;

const OwnFailure kFailures[kThreads] = {
    {"axis 0", err::kAxisNumber, [](auto&) { return ::check_done(0); }},
    {"negative start speed", err::kProfile,
     [](auto&) { return ::set_profile(1, -1.0, 100.0, 100.0); }},
    {"card 0", err::kCardNumber, [](auto&) { return ::checkin_byte(0); }},
    {"axis twice", err::kSameAxis, [](auto&) { return ::con_pmove2(2, 10, 2, 10); }},
    {"output 0", err::kBadArgument, [](auto&) { return ::outport_bit(1, 0, 1); }},
    {"busy axis", err::kBusy, [](auto&) { return ::set_abs_pos(kBusyAxis, 0); }},
    // Only this thread reads a port and only the next one sends motion
    // blocks, so the faults set up here hit their own call.
    {"port read fails", err::kTransfer,
     [](vexa36sim::Driver& d) {
       d.fail_next_command(DC::kReadPort);
       return ::Inport(0);
     }},
    {"block refused", err::kBlockRejected,
     [](vexa36sim::Driver& d) {
       d.refuse_next_motion();
       return ::con_pmove(kRefusedAxis, 10);
     }},
};

// In each round every thread makes its failure once, all at the same time.
// The codes differ, so no record can fold into another: whatever the order,
// the round leaves eight records, one per code, as a serial run of the same
// failures does. reset_err between rounds keeps a round's last record from
// folding with the next round's first.
TEST_F(ThreadStress, ErrorLogCountsMatchASerialRun) {
  driver->force_status_bits(kBusyAxis, reg::kStatusBusy);
  const auto deadline = Clock::now() + run_time();
  std::array<int, kThreads> results{};
  std::vector<std::string> problems;
  std::atomic<bool> stop{false};
  int rounds = 0;
  auto end_round = [&]() noexcept {
    std::multiset<int> codes;
    for (int n = 1; n <= kThreads; ++n) {
      int code = 0;
      if (::get_err(n, &code) != 0) problems.push_back("no record " + std::to_string(n));
      codes.insert(code);
    }
    int code = 0;
    if (::get_err(kThreads + 1, &code) != -1) problems.push_back("more than eight records");
    if (lib().card.errors.total_records() != kThreads) problems.push_back("count is not eight");
    for (int t = 0; t < kThreads; ++t) {
      if (codes.count(kFailures[t].code) != 1) problems.push_back(kFailures[t].what);
      if (results[t] != -1) problems.push_back(std::string(kFailures[t].what) + " succeeded");
    }
    ::reset_err();
    ++rounds;
    stop = Clock::now() >= deadline || problems.size() > 20;
  };
  RoundBarrier round(kThreads, end_round);
  std::array<std::atomic<std::int64_t>, kThreads> calls{};
  Watchdog watchdog(calls);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      while (!stop.load()) {
        results[t] = kFailures[t].make(*driver);
        ++calls[t];
        round.arrive_and_wait();
      }
    });
  }
  for (auto& th : threads) th.join();
  std::printf("%d rounds of %d failures at once\n", rounds, kThreads);
  EXPECT_TRUE(problems.empty()) << problems.front() << " (round " << rounds << ")";
  EXPECT_GT(rounds, 0);
}

}  // namespace
}  // namespace vexa36::testing
