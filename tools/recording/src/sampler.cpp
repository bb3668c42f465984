// SPDX-License-Identifier: MIT
#include "vexa36rec/sampler.h"

#include "vexa36.h"
#include "vexa36_results.h"
#include "vexa36rec/watch.h"

namespace vexa36rec {

// axes_ is declared before meters_ and so already holds the moved list when its size is taken.
BatchReader::BatchReader(std::vector<int> axes, Access access)
    : axes_(std::move(axes)),
      access_(access),
      reader_(std::make_unique<AxisReader>()),
      meters_(axes_.size()) {}

// These are defaulted here, not in the header, because AxisReader and SpeedMeter are incomplete
// types there.
BatchReader::BatchReader(BatchReader&&) noexcept = default;
BatchReader& BatchReader::operator=(BatchReader&&) noexcept = default;
BatchReader::~BatchReader() = default;

// Appends to `batch` without clearing it; after a failure it still holds the axes read before the
// failing one.
bool BatchReader::read(std::int64_t time_ms, std::vector<Sample>& batch, CallFailure& failure) {
  // A failed call, as its convention says, ends the batch.
#define SAMPLED(function, result)                                                   \
  if (const auto r = (result); vexa36_result_failed(VEXA36_RESULT_##function, r)) { \
    failure = {#function, axis, static_cast<double>(r)};                            \
    return false;                                                                   \
  }
  for (std::size_t i = 0; i < axes_.size(); ++i) {
    // SAMPLED uses the names `axis` and `failure` from the code around it.
    const int axis = axes_[i];
    Sample sample;
    sample.time_ms = time_ms;
    sample.axis = axis;
    if (access_ == Access::kProgrammed) {
      SAMPLED(get_abs_pos, get_abs_pos(axis, &sample.position));
      SAMPLED(get_rate, sample.speed = get_rate(axis));
    }
    AxisReading reading;
    // Runs for both kinds of access. The reader has already filled in `failure`, so no SAMPLED is
    // needed.
    if (!reader_->read(axis, reading, failure)) return false;
    sample.encoder = reading.encoder;
    sample.status = static_cast<int>(reading.status);
    sample.direction = reading.direction();
    // The meter gives nothing for a busy axis without an earlier reading; the sample then carries
    // 0.
    sample.measured_speed = meters_[i].feed(reading).value_or(0.0);
    if (access_ == Access::kRaw) {
      sample.has_position = false;
      sample.speed = sample.measured_speed;
    }
    batch.push_back(sample);
  }
#undef SAMPLED
  return true;
}

// Reads status words alone and leaves reader_ and meters_ untouched, so asking does not disturb
// the measured speed. Stops at the first busy axis; an empty list counts as idle.
std::optional<bool> BatchReader::all_idle(CallFailure& failure) {
  for (const int axis : axes_) {
    int status = 0;
    if (const int r = read_reg(axis, reg::kStatus, &status);
        vexa36_result_failed(VEXA36_RESULT_read_reg, r)) {
      failure = {"read_reg", axis, static_cast<double>(r)};
      return std::nullopt;
    }
    if ((static_cast<std::uint32_t>(status) & reg::kStatusBusy) != 0) return false;
  }
  return true;
}

bool read_batch(std::span<const int> axes, std::int64_t time_ms, std::vector<Sample>& batch,
                CallFailure& failure) {
  BatchReader reader(std::vector<int>(axes.begin(), axes.end()), Access::kProgrammed);
  return reader.read(time_ms, batch, failure);
}

Sampler::Sampler(BatchHandler on_batch, FailureHandler on_failure)
    : on_batch_(std::move(on_batch)), on_failure_(std::move(on_failure)) {}

Sampler::~Sampler() {
  stop();
}

bool Sampler::start(std::vector<int> axes, std::chrono::milliseconds period, First first,
                    Access access) {
  // Joins an earlier thread first: the members below are then set without the mutex, as no other
  // sampling thread can be using them.
  stop();
  reader_.emplace(std::move(axes), access);
  period_ = period;
  // stop() has just left kStopNow here, with which a new thread would return at once.
  state_ = State::kRunning;
  give_up_ = nullptr;
  start_ = Clock::now();
  Clock::time_point next = start_;
  if (first == First::kHere) {
    if (!take(start_)) return false;
    // The batch of time 0 is taken, so the thread begins one period later. Otherwise `next` is the
    // start itself and the thread's first wait ends at once.
    next += period_;
  }
  thread_ = std::thread([this, next] { run(next); });
  return true;
}

void Sampler::stop() {
  {
    // Changing the state under the mutex keeps the thread from missing it between testing the
    // state and falling asleep.
    std::lock_guard lock(mutex_);
    state_ = State::kStopNow;
  }
  end_thread();
}

void Sampler::stop_when_idle(std::function<bool()> give_up) {
  {
    std::lock_guard lock(mutex_);
    // An immediate stop already asked for is not weakened to a stop at idle.
    if (state_ == State::kRunning) {
      state_ = State::kStopWhenIdle;
      give_up_ = std::move(give_up);
    }
  }
  end_thread();
}

// Not to be called on the sampling thread, for example from a handler: a thread cannot join
// itself.
void Sampler::end_thread() {
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

Sampler::State Sampler::wait_until(Clock::time_point until, std::function<bool()>& give_up) {
  std::unique_lock lock(mutex_);
  // Only kStopNow ends the wait early. A request to stop when idle is seen at the next tick, so
  // the samples keep their spacing.
  wake_.wait_until(lock, until, [this] { return state_ == State::kStopNow; });
  // Copied under the lock, so that run() can call it without holding the mutex.
  give_up = give_up_;
  return state_;
}

// The period must be positive, or the loop that moves `next` past the present would not end. With
// 50 ms, a batch begun at tick 100 and done at 170 skips 150 and goes on at 200.
void Sampler::run(Clock::time_point next) {
  for (;;) {
    std::function<bool()> give_up;
    const State state = wait_until(next, give_up);
    if (state == State::kStopNow) return;
    bool last = false;
    if (state == State::kStopWhenIdle) {
      CallFailure failure{};
      const std::optional<bool> idle = reader_->all_idle(failure);
      if (!idle) {
        on_failure_(failure);
        return;
      }
      // `give_up` is asked only while some axis is busy, on the sampling thread.
      last = *idle || (give_up && give_up());
    }
    // The batch comes after the idle check, so the last one shows the axes after they were found
    // at rest.
    if (!take(start_) || last) return;
    // Ticks keep their phase; a slow batch skips the ticks it ran over
    // instead of catching up with a burst.
    const Clock::time_point now = Clock::now();
    while (next <= now) next += period_;
  }
}

bool Sampler::take(Clock::time_point start) {
  // Taken once before the reads, so all samples of the batch carry the same time, rounded to the
  // nearest millisecond.
  const auto since = std::chrono::round<std::chrono::milliseconds>(Clock::now() - start);
  // A fresh batch each time: after a failure the part already read is dropped, not handed over.
  std::vector<Sample> batch;
  CallFailure failure{};
  if (!reader_->read(since.count(), batch, failure)) {
    on_failure_(failure);
    return false;
  }
  on_batch_(std::move(batch));
  return true;
}

}  // namespace vexa36rec
