// SPDX-License-Identifier: MIT
#include "vexa36sim/move.h"

#include <algorithm>
#include <cmath>

#include "vexa36contract/register_map.h"

namespace vexa36sim {
namespace {

namespace reg = vexa36::reg;

// The card's own numbers: one speed count is 1007 / divisor pulses/s, an
// acceleration register r stands for 33000000 x unit / r pulses/s².
constexpr double kUnitNumerator = 1007.0;
constexpr double kAccelNumerator = 33000000.0;
constexpr int kMaxSpeedCount = 8191;
constexpr int kMaxAccelRegister = 65535;
constexpr std::int32_t kMaxDivisor = 100700;

// A continuous position this close below a whole pulse counts as that pulse:
// it absorbs the rounding of the closed forms, far below one pulse.
constexpr double kPulseSlack = 1e-6;
// Beyond this a time or a count is "never" / saturated: no conversion overflows.
constexpr double kMaxSeconds = 9.0e9;
constexpr double kMaxCount = 4.0e18;

bool in_range(std::int64_t v, std::int64_t lo, std::int64_t hi) {
  return v >= lo && v <= hi;
}

// Saturating floor; by hand, as it runs on every position read.
std::int64_t floor_count(double x) {
  if (!(x > -kMaxCount)) return static_cast<std::int64_t>(-kMaxCount);
  if (!(x < kMaxCount)) return static_cast<std::int64_t>(kMaxCount);
  const auto truncated = static_cast<std::int64_t>(x);
  return static_cast<double>(truncated) > x ? truncated - 1 : truncated;
}

std::int64_t ceil_count(double x) {
  return -floor_count(-x);
}

double seconds(Nanos d) {
  return static_cast<double>(d.count()) * 1e-9;
}

}  // namespace

double speed_of_count(int count, double unit) {
  return count * unit;
}
double accel_of_register(int r, double unit) {
  return kAccelNumerator * unit / r;
}

std::optional<MoveBlock> decode_block(const vexa36::MotionCommand& m) {
  const bool accelerated = m.block_type == vexa36::kAcceleratedBlock;
  if (!accelerated && m.block_type != vexa36::kConstantSpeedBlock) return std::nullopt;
  if (!in_range(m.speed_divisor, 1, kMaxDivisor) || m.pulse_count < 0) return std::nullopt;
  if (m.group_remaining < 1) return std::nullopt;
  MoveBlock b;
  b.axis = m.axis;
  b.accelerated = accelerated;
  b.pulses = m.pulse_count;
  b.unit = kUnitNumerator / m.speed_divisor;
  b.mode = static_cast<std::uint32_t>(m.mode_word);
  b.group_seq = m.group_seq;
  b.group_remaining = m.group_remaining;
  if (accelerated) {
    b.start_count = m.speed_slot1;
    b.running_count = m.speed_slot2;
    b.accel_register = m.accel_reg;
    b.decel_register = m.decel_reg;
    if (!in_range(b.accel_register, 1, kMaxAccelRegister) ||
        !in_range(b.decel_register, 1, kMaxAccelRegister)) {
      return std::nullopt;
    }
  } else {
    const std::int32_t slots[] = {m.speed_slot1, m.speed_slot2, m.speed_slot3};
    if (!in_range(m.speed_slot, 1, 3)) return std::nullopt;
    b.start_count = b.running_count = slots[m.speed_slot - 1];
  }
  if (!in_range(b.start_count, 1, kMaxSpeedCount) ||
      !in_range(b.running_count, 1, kMaxSpeedCount)) {
    return std::nullopt;
  }
  return b;
}

void Move::start(const MoveBlock& block, Nanos now) {
  block_ = block;
  started_ = active_ = true;
  slowed_ = stopping_ = false;
  cause_ = StopCause::kNone;
  triggers_ = {};
  final_output_ = 0;
  pulse_count_ = block.pulses;
  end_ = block.open_ended() ? std::nullopt : std::optional<std::int64_t>(block.pulses);
  start_speed_ = speed_of_count(block.start_count, block.unit);
  running_speed_ = speed_of_count(block.running_count, block.unit);
  if (block.accelerated) {
    accel_ = accel_of_register(block.accel_register, block.unit);
    decel_ = accel_of_register(block.decel_register, block.unit);
  }
  replan(now, 0, std::min(start_speed_, running_speed_));
}

double Move::distance(Nanos t) const {
  return base_ + profile_.distance(seconds(t - origin_));
}

std::int64_t Move::output(Nanos t) const {
  if (!active_) return final_output_;
  std::int64_t out = floor_count(distance(t) + kPulseSlack);
  // A finite move is busy until its last pulse, which ends it.
  if (end_) out = std::min(out, *end_ - 1);
  return std::max<std::int64_t>(out, 0);
}

Nanos Move::below_until(std::int64_t count) const {
  if (!active_) return Nanos::max();
  // The output reaches `count` only after the distance has passed count - 1
  // by almost a pulse: the instant that distance is reached is safely early.
  return at_seconds(profile_.time_to(static_cast<double>(count - 1) - base_));
}

double Move::speed(Nanos t) const {
  return active_ ? profile_.speed(seconds(t - origin_)) : 0.0;
}

std::int64_t Move::remaining(Nanos t) const {
  return std::max<std::int64_t>(0, pulse_count_ - output(t));
}

double Move::running_target() const {
  if (stopping_) return stop_speed_;
  return slowed_ ? std::min(running_speed_, start_speed_) : running_speed_;
}

// Speed changes ramp at the acceleration; inside the slow-down zone the card
// brakes at its deceleration.
double Move::ramp_rate() const {
  return slowed_ ? decel_ : accel_;
}

Nanos Move::at_seconds(double s) const {
  if (!(s < kMaxSeconds)) return Nanos::max();
  // Rounded up to the clock's nanosecond, so that an event is never early;
  // by hand, like floor_count (exact: below 2^63, and whole above 2^52).
  const double exact_ns = std::max(0.0, s) * 1e9 - 1e-3;
  auto ns = static_cast<std::int64_t>(exact_ns);
  if (static_cast<double>(ns) < exact_ns) ++ns;
  if (ns > Nanos::max().count() - origin_.count()) return Nanos::max();
  return origin_ + Nanos(ns);
}

void Move::replan(Nanos at, double base, double v) {
  origin_ = at;
  base_ = base;
  const double running = running_target();
  const double final_speed = std::min(start_speed_, running);
  profile_ = end_ ? Profile::to_end(v, static_cast<double>(*end_) - base, running, ramp_rate(),
                                    decel_, final_speed)
                  : Profile::open(v, running, ramp_rate());
  schedule();
}

void Move::replan_now(Nanos now) {
  replan(now, distance(now), speed(now));
}

void Move::schedule() {
  next_event_ = Nanos::max();
  next_kind_ = Event::kNone;
  auto consider = [&](double s, Event kind) {
    const Nanos t = at_seconds(s);
    if (t < next_event_) {
      next_event_ = t;
      next_kind_ = kind;
    }
  };
  // On a tie the end wins over a sensor at the same pulse.
  if (profile_.finite()) consider(profile_.end_time(), Event::kEnd);
  if (triggers_.stop) consider(profile_.time_to(*triggers_.stop - base_), Event::kStop);
  if (triggers_.slow && !slowed_ && !stopping_) {
    consider(profile_.time_to(*triggers_.slow - base_), Event::kSlow);
  }
}

void Move::finish(std::int64_t out, StopCause cause) {
  final_output_ = out;
  active_ = false;
  cause_ = cause;
  next_event_ = Nanos::max();
  next_kind_ = Event::kNone;
}

void Move::handle_event() {
  switch (next_kind_) {
    case Event::kEnd:
      finish(*end_, stopping_ ? StopCause::kDecelStop : StopCause::kFinished);
      return;
    case Event::kStop:
      finish(*triggers_.stop, triggers_.stop_cause);
      return;
    case Event::kSlow: {
      const double k = static_cast<double>(*triggers_.slow);
      const double v = profile_.speed(profile_.time_to(k - base_));
      slowed_ = true;
      replan(next_event_, k, v);
      return;
    }
    case Event::kNone:
      return;
  }
}

void Move::stop(Nanos now, StopCause cause) {
  if (active_) finish(output(now), cause);
}

void Move::decel_stop(Nanos now) {
  if (!active_ || stopping_) return;
  // A constant-speed move has no ramp to brake along: it stops at once.
  if (!block_.accelerated) return stop(now, StopCause::kDecelStop);
  const double s = distance(now);
  const double v = speed(now);
  stopping_ = true;
  stop_speed_ = v;
  const double final_speed = std::min(start_speed_, v);
  std::int64_t e = std::max(ceil_count(s - kPulseSlack),
                            floor_count(s + ramp_distance(v, final_speed, decel_) + kPulseSlack));
  if (end_) e = std::min(e, *end_);
  end_ = e;
  replan(now, s, v);
}

void Move::change_running_count(Nanos now, int count) {
  if (!active_ || !block_.accelerated || stopping_) return;
  if (!in_range(count, 1, kMaxSpeedCount)) return;
  running_speed_ = speed_of_count(count, block_.unit);
  replan_now(now);
}

void Move::change_accel_register(Nanos now, int r) {
  if (!active_ || !block_.accelerated || stopping_ || !in_range(r, 1, kMaxAccelRegister)) return;
  accel_ = accel_of_register(r, block_.unit);
  replan_now(now);
}

void Move::change_decel_register(Nanos now, int r) {
  if (!active_ || !block_.accelerated || stopping_ || !in_range(r, 1, kMaxAccelRegister)) return;
  decel_ = accel_of_register(r, block_.unit);
  replan_now(now);
}

void Move::change_length(Nanos now, std::int64_t distance_change) {
  if (!active_ || !end_ || block_.open_ended() || stopping_) return;
  const std::int64_t n =
      std::clamp<std::int64_t>(pulse_count_ + distance_change, 0, vexa36::kOpenEndedPulses - 1);
  if (n <= output(now)) return decel_stop(now);  // already at or past the new end
  pulse_count_ = n;
  end_ = n;
  replan_now(now);
}

void Move::set_triggers(Nanos now, const Triggers& triggers) {
  if (!active_) return;
  triggers_ = triggers;
  const std::int64_t out = output(now);
  if (triggers.stop && *triggers.stop <= out) return finish(out, triggers.stop_cause);
  if (triggers.slow && *triggers.slow <= out && !slowed_ && !stopping_) {
    slowed_ = true;
    return replan_now(now);
  }
  schedule();
}

}  // namespace vexa36sim
