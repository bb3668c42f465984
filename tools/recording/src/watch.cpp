// SPDX-License-Identifier: MIT
#include "vexa36rec/watch.h"

#include <cmath>

#include "vexa36.h"
#include "vexa36_results.h"

namespace vexa36rec {
namespace {

// The fastest a card outputs pulses (8191 speed counts of 1007 pulses/s),
// with room for the clock's jitter: a count that changed faster was set.
constexpr double kFastestPulses = 8191.0 * 1007.0 * 1.5;

// `value` is set only on success; after a failure it keeps what it held.
bool read_register(int axis, int offset, std::uint32_t& value, CallFailure& failure) {
  int word = 0;
  if (const int r = read_reg(axis, offset, &word);
      vexa36_result_failed(VEXA36_RESULT_read_reg, r)) {
    failure = {"read_reg", axis, static_cast<double>(r)};
    return false;
  }
  value = static_cast<std::uint32_t>(word);
  return true;
}

}  // namespace

const char* AxisReading::limit() const {
  const bool plus = (status & reg::kStatusLimitPlus) != 0;
  const bool minus = (status & reg::kStatusLimitMinus) != 0;
  if (plus && minus) return "both";
  if (plus) return "+";
  if (minus) return "-";
  return "none";
}

bool AxisReader::read(int axis, AxisReading& reading, CallFailure& failure) {
  reading.axis = axis;
  std::uint32_t status = 0, encoder = 0;
  if (!read_register(axis, reg::kStatus, status, failure)) return false;
  // The time of the encoder's reading is the middle of its request.
  const WatchClock::time_point before = WatchClock::now();
  if (!read_register(axis, reg::kEncoder, encoder, failure)) return false;
  reading.time = before + (WatchClock::now() - before) / 2;
  reading.status = status;
  reading.encoder = static_cast<std::int32_t>(encoder);

  const auto found = kept_.find(axis);
  const bool first = found == kept_.end();
  Kept& kept = first ? kept_[axis] : found->second;
  const bool busy = reading.busy();
  const bool busy_changed = first || busy != kept.busy;
  // The change to rest counts too, so that an idle axis ends with its final remaining pulses, not
  // those of the last busy reading.
  if (busy || busy_changed) {
    std::uint32_t remaining = 0;
    if (!read_register(axis, reg::kRemainingPulses, remaining, failure)) return false;
    const auto now_remaining = static_cast<std::int32_t>(remaining);
    // A move's remaining pulses only fall, so growth reveals a new move even when the busy bit was
    // set at both readings: 200 left, then 5000.
    const bool new_move = busy && now_remaining > kept.remaining;
    kept.remaining = now_remaining;
    if (busy_changed || new_move || reading.time - kept.words_read >= kWordsRefresh) {
      if (!read_register(axis, reg::kMode, kept.mode, failure)) return false;
      if (!read_register(axis, reg::kConfig, kept.config, failure)) return false;
      kept.words_read = reading.time;
    }
  }
  kept.busy = busy;
  // Words not read this time come from the earlier readings of this axis.
  reading.remaining = kept.remaining;
  reading.mode = kept.mode;
  reading.config = kept.config;
  return true;
}

std::int64_t encoder_change(std::int32_t a, std::int32_t b) {
  // Subtracting unsigned wraps without undefined behaviour, and the cast back to 32 bits takes the
  // shorter way round: from 2147483647 to -2147483648 is a change of 1. Widening to 64 bits first
  // would give about -4.3 billion instead.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a));
}

void SpeedMeter::clear() {
  points_.clear();
  // No reading has a factor of 0, so the next feed starts afresh.
  factor_ = 0;
  speed_.reset();
}

std::optional<double> SpeedMeter::feed(const AxisReading& reading) {
  const int factor = reading.encoder_factor();
  // Counts taken with different factors cannot be compared, so the earlier points go.
  if (factor != factor_) clear();
  factor_ = factor;
  if (!points_.empty()) {
    const Point& last = points_.back();
    const double seconds = std::chrono::duration<double>(reading.time - last.time).count();
    const double change =
        std::fabs(static_cast<double>(encoder_change(last.encoder, reading.encoder)));
    // The limit is in counts, hence the factor; four pulses' worth are added so that a very short
    // interval does not make a small step look like a jump. At factor 4 and 10 ms it is about
    // 494,916 counts.
    if (seconds < 0 || change > kFastestPulses * factor * seconds + 4.0 * factor) {
      points_.clear();
    }
  }
  // The loop below always leaves two points to compare. With a window of 100 ms and readings at 0,
  // 60, 120 and 180 ms, the edge is 80: the point at 0 goes, and 60 becomes the base.
  points_.push_back({reading.time, reading.encoder});
  // Keep the newest reading that is at least a window old as the base, and
  // everything after it.
  const WatchClock::time_point edge = reading.time - window_;
  while (points_.size() > 2 && points_[1].time <= edge) points_.pop_front();

  if (!reading.busy()) {
    // At rest: the speed is 0, and this reading is where a next move starts.
    points_.erase(points_.begin(), points_.end() - 1);
    speed_ = 0.0;
    return speed_;
  }
  // Also covers two readings with the same time, which would divide by zero below.
  if (points_.size() < 2 || points_.back().time <= points_.front().time) {
    speed_.reset();
    return speed_;
  }
  const Point& base = points_.front();
  const double seconds = std::chrono::duration<double>(reading.time - base.time).count();
  const double change =
      std::fabs(static_cast<double>(encoder_change(base.encoder, reading.encoder)));
  // Counts to pulses, then per second: 400 counts at factor 4 over 0.1 s are 100 pulses, so 1000
  // pulses/s.
  speed_ = change / factor / seconds;
  return speed_;
}

}  // namespace vexa36rec
