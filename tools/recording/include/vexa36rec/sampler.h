// SPDX-License-Identifier: MIT
// Sampling axes on a thread of its own, so that a slow driver request never
// stalls the program: every period it reads position, encoder, speed and
// status of each axis and hands them over as one batch. A sampler either
// reads through the library's guarded calls, for a program that started the
// cards itself, or raw, for a watcher (Access).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "vexa36rec/sample.h"

namespace vexa36rec {

// A library call of the sampling that failed, as its convention has it.
// The handler runs right after it, so that get_last_err() still tells why.
struct CallFailure {
  const char* call;  // "get_abs_pos"
  int axis;
  double result;
};

// How a sampling reaches the cards.
enum class Access {
  // For a program that started the cards itself (auto_set and init_board):
  // get_abs_pos and get_rate through the guard, the encoder and status word
  // raw, and the measured speed beside get_rate's.
  kProgrammed,
  // For a watcher: the raw register exports only (AxisReader, watch.h),
  // which need neither auto_set nor init_board and disturb no other
  // program's move. No position (Sample::has_position false); the speed is
  // the measured one.
  kRaw,
};

class AxisReader;
class SpeedMeter;

// Successive batches of the same axes, which the measured speed compares.
class BatchReader {
 public:
  BatchReader(std::vector<int> axes, Access access);
  BatchReader(BatchReader&&) noexcept;
  BatchReader& operator=(BatchReader&&) noexcept;
  ~BatchReader();

  // One sample of each axis at `time_ms`. False at the first call that
  // fails, with it in `failure`.
  bool read(std::int64_t time_ms, std::vector<Sample>& batch, CallFailure& failure);
  // Whether every axis is at rest (status bit 7 clear); nothing after a
  // failure, which is in `failure`.
  std::optional<bool> all_idle(CallFailure& failure);

  const std::vector<int>& axes() const { return axes_; }
  Access access() const { return access_; }

 private:
  std::vector<int> axes_;
  Access access_;
  std::unique_ptr<AxisReader> reader_;
  std::vector<SpeedMeter> meters_;  // one an axis, in the order of axes_
};

// One sample of each axis at `time_ms`, as BatchReader(axes,
// Access::kProgrammed) takes its first: get_abs_pos, get_rate, the encoder
// and status word. Nothing to compare with, so measured_speed 0 at a busy
// axis. False at the first call that fails, with it in `failure`.
bool read_batch(std::span<const int> axes, std::int64_t time_ms, std::vector<Sample>& batch,
                CallFailure& failure);

class Sampler {
 public:
  // Both run on the sampling thread, or on the thread that calls start()
  // for a first batch taken there. After a failure the sampling has ended.
  using BatchHandler = std::function<void(std::vector<Sample>&& batch)>;
  using FailureHandler = std::function<void(const CallFailure& failure)>;

  // Where the first batch, of time 0, is taken: on the sampling thread, or
  // in start() itself, so that an axis that cannot be read fails before
  // anything else happens.
  enum class First { kOnThread, kHere };

  Sampler(BatchHandler on_batch, FailureHandler on_failure);
  Sampler(const Sampler&) = delete;
  Sampler& operator=(const Sampler&) = delete;
  ~Sampler();

  // Starts sampling the axes every period; times count from now. A running
  // sampling is stopped first. False when a first batch taken here failed
  // (the failure handler has run, and nothing samples).
  bool start(std::vector<int> axes, std::chrono::milliseconds period, First first,
             Access access = Access::kProgrammed);
  // Ends the sampling at once and waits for the thread; batches already
  // handed over stay handed over.
  void stop();
  // Ends the sampling with a last batch, taken at the first tick at which
  // every axis is at rest (status bit 7 clear) or `give_up` answers true, so that
  // the samples end with the axes as they came to rest; waits for it.
  void stop_when_idle(std::function<bool()> give_up);

 private:
  using Clock = std::chrono::steady_clock;
  enum class State { kRunning, kStopWhenIdle, kStopNow };

  void run(Clock::time_point next);
  // A batch at the time since the start; false after a failure.
  bool take(Clock::time_point start);
  // Waits until `until` or a request to stop now; the state then.
  State wait_until(Clock::time_point until, std::function<bool()>& give_up);
  void end_thread();

  const BatchHandler on_batch_;
  const FailureHandler on_failure_;
  std::optional<BatchReader> reader_;
  std::chrono::milliseconds period_{0};
  Clock::time_point start_;
  std::mutex mutex_;
  std::condition_variable wake_;
  State state_ = State::kRunning;
  std::function<bool()> give_up_;
  std::thread thread_;
};

}  // namespace vexa36rec
