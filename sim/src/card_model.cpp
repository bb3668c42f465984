// SPDX-License-Identifier: MIT
#include "vexa36sim/card_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "vexa36contract/register_map.h"

namespace vexa36sim {

namespace reg = vexa36::reg;

namespace {

// Stands for "no end" on the machine axis; far beyond any reachable position
// and small enough that no difference of positions overflows.
constexpr std::int64_t kFar = std::int64_t{1} << 62;

struct Span {
  std::int64_t lo;
  std::int64_t hi;
  bool empty() const { return lo > hi; }
  bool contains(std::int64_t x) const { return lo <= x && x <= hi; }
};

constexpr Span kNowhere{1, 0};
constexpr Span kEverywhere{-kFar, kFar};

constexpr int kGeneralChannels = 16;  // general inputs (and outputs) of a card

int input_index(Input input) {
  return static_cast<int>(input);
}
bool has(std::uint32_t inputs, Input input) {
  return (inputs & (1u << input_index(input))) != 0;
}

// The inputs whose level register 48 inverts, one bit per Input; the limit
// switches share one level bit.
std::uint32_t inverted_inputs(std::uint32_t config) {
  auto level = [config](std::uint32_t logic_bit, Input input) {
    return static_cast<std::uint32_t>((config & logic_bit) != 0) << input_index(input);
  };
  return level(reg::kConfigOriginLogic, Input::kOrigin) |
         level(reg::kConfigLimitLogic, Input::kLimitPlus) |
         level(reg::kConfigLimitLogic, Input::kLimitMinus) |
         level(reg::kConfigSlowDownLogic, Input::kSlowDown) |
         level(reg::kConfigAlarmLogic, Input::kAlarm);
}

// Pulses of travel from x in direction dir until x lies in (or, inverted, out
// of) the span; 0 when it already does, nothing when it never will.
std::optional<std::int64_t> pulses_until(Span span, bool inverted, std::int64_t x, int dir) {
  if (span.contains(x) != inverted) return 0;
  if (!inverted) {
    if (span.empty()) return std::nullopt;
    if (dir > 0 && x < span.lo) return span.lo - x;
    if (dir < 0 && x > span.hi) return x - span.hi;
    return std::nullopt;
  }
  if (dir > 0) return span.hi >= kFar ? std::nullopt : std::optional(span.hi + 1 - x);
  return span.lo <= -kFar ? std::nullopt : std::optional(x - (span.lo - 1));
}

std::int32_t as_signed(std::uint32_t v) {
  return static_cast<std::int32_t>(v);
}
// A speed in counts of the speed unit, rounded to the nearest (halves away
// from zero) and held to the register's 0..8191; by hand, as exact as the
// library function and without a call into the maths library.
std::uint32_t nearest_speed_count(double counts) {
  if (counts >= 8191.0) return 8191;
  if (!(counts > 0.0)) return 0;
  const auto whole = static_cast<std::uint32_t>(counts);
  return counts - whole >= 0.5 ? whole + 1 : whole;
}

std::uint32_t wrap(std::int64_t v) {
  return static_cast<std::uint32_t>(v);
}

// Register values that stand for a count; anything wider is no valid count.
int register_count(std::uint32_t value) {
  return value <= 0xFFFF ? static_cast<int>(value) : 0;
}

}  // namespace

CardModel::CardModel(const Options& options) : options_(options) {
  for (int c = 1; c <= options.cards; ++c) {
    CardState card;
    card.regs[card_index(reg::kCardNumber)] =
        static_cast<std::uint32_t>(options.card_number[c - 1]);
    card.regs[card_index(reg::kCardVersion)] = options.card_version_word();
    cards_.push_back(card);
    for (int j = 0; j < options.axes[c - 1]; ++j) {
      AxisModel axis;
      axis.card = c;
      axis.local = j;
      axes_.push_back(axis);
    }
  }
  // A group holds each axis at most once: room for the largest one now, so
  // that no motion block ever allocates.
  pending_.reserve(axes_.size());
}

int CardModel::axes_of_card(int card) const {
  int n = 0;
  for (const AxisModel& a : axes_) n += a.card == card;
  return n;
}

// ---- Time ----

void CardModel::advance_to(Nanos now) {
  now_ = std::max(now_, now);
  if (now_ < next_event_) return;  // the common case: nothing is due
  next_event_ = Nanos::max();
  for (AxisModel& a : axes_) settle(a);
}

// Carries out the axis's due events and keeps the earliest event up to date.
// Every change of an axis's move, registers or inputs passes here, so this is
// also where its status word is computed afresh.
void CardModel::settle(AxisModel& a) {
  a.status_until = Nanos::min();
  // Each event ends the move or slows it once, so this runs at most twice.
  while (a.move.active() && a.move.next_event() <= now_) a.move.handle_event();
  next_event_ = std::min(next_event_, a.move.next_event());
}

// ---- Positions and sensors ----

std::int64_t CardModel::machine(const AxisModel& a) const {
  if (!a.move.started()) return a.move_start;
  return a.move_start + a.move.block().direction() * a.move.output(now_);
}

// The inputs that read active at machine position x, one bit per Input: the
// switch states, or what a test forces, seen through their logic levels.
// Branch-free: it runs on every status read.
std::uint32_t CardModel::active_inputs(const AxisModel& a, std::int64_t x) const {
  const std::int64_t limit = options_.limit;
  const std::int64_t zone_start = limit - options_.slowdown;
  const bool in_zone = options_.slowdown > 0 && (x >= zone_start || x <= -zone_start);
  std::uint32_t actuated = 0;
  actuated |= static_cast<std::uint32_t>(x == options_.origin) << input_index(Input::kOrigin);
  actuated |= static_cast<std::uint32_t>(x >= limit) << input_index(Input::kLimitPlus);
  actuated |= static_cast<std::uint32_t>(x <= -limit) << input_index(Input::kLimitMinus);
  actuated |= static_cast<std::uint32_t>(in_zone) << input_index(Input::kSlowDown);
  actuated = (actuated & ~a.forced_mask) | (a.forced_levels & a.forced_mask);
  return actuated ^ inverted_inputs(a.regs[axis_index(reg::kConfig)]);
}

bool CardModel::reads_active(const AxisModel& a, Input input, std::int64_t x) const {
  return has(active_inputs(a, x), input);
}

// Only the sensors ahead of the axis matter: the limit and the slow-down zone
// on the side it travels to, and the origin.
std::optional<std::int64_t> CardModel::pulses_until_active(const AxisModel& a, Input input,
                                                           std::int64_t x, int dir) const {
  const bool inverted = has(inverted_inputs(a.regs[axis_index(reg::kConfig)]), input);
  Span span = kNowhere;
  if (has(a.forced_mask, input)) {
    span = has(a.forced_levels, input) ? kEverywhere : kNowhere;
  } else {
    const std::int64_t limit = options_.limit;
    const std::int64_t zone_start = limit - options_.slowdown;
    switch (input) {
      case Input::kOrigin:
        span = {options_.origin, options_.origin};
        break;
      case Input::kLimitPlus:
        span = {limit, kFar};
        break;
      case Input::kLimitMinus:
        span = {-kFar, -limit};
        break;
      case Input::kSlowDown:
        if (options_.slowdown > 0)
          span = dir > 0 ? Span{zone_start, kFar} : Span{-kFar, -zone_start};
        break;
      case Input::kAlarm:
        break;
    }
  }
  return pulses_until(span, inverted, x, dir);
}

Triggers CardModel::triggers(const AxisModel& a) const {
  const std::int64_t x = machine(a);
  const std::int64_t out = a.move.output(now_);
  const int dir = a.move.block().direction();
  const std::uint32_t config = a.regs[axis_index(reg::kConfig)];
  const std::uint32_t mode = a.regs[axis_index(reg::kMode)];
  Triggers t;
  auto stop_at = [&](std::optional<std::int64_t> pulses, StopCause cause) {
    if (pulses && (!t.stop || out + *pulses < *t.stop)) {
      t.stop = out + *pulses;
      t.stop_cause = cause;
    }
  };
  if (reads_active(a, Input::kAlarm, x)) stop_at(0, StopCause::kAlarm);
  if ((config & reg::kConfigLimitsDisabled) != reg::kConfigLimitsDisabled) {
    const Input limit = dir > 0 ? Input::kLimitPlus : Input::kLimitMinus;
    stop_at(pulses_until_active(a, limit, x, dir), StopCause::kLimit);
  }
  if (mode & reg::kModeOriginStop) {
    stop_at(pulses_until_active(a, Input::kOrigin, x, dir), StopCause::kOrigin);
  }
  if (mode & reg::kModeSlowDownEnable) {
    if (auto pulses = pulses_until_active(a, Input::kSlowDown, x, dir)) t.slow = out + *pulses;
  }
  return t;
}

// Sensors, their logic or their enables changed: find the move's events anew.
void CardModel::refresh_inputs(AxisModel& a) {
  if (a.move.active()) a.move.set_triggers(now_, triggers(a));
  settle(a);
}

// ---- Moves and groups ----

void CardModel::start_move(const MoveBlock& block) {
  AxisModel& a = axis(block.axis);
  const std::int64_t x = machine(a);
  a.move_start = x;
  a.rel_origin = x;
  a.remaining_from_move = true;
  // The card takes the block's mode word and registers as those of the move.
  a.regs[axis_index(reg::kMode)] = block.mode;
  a.regs[axis_index(reg::kRunningSpeed)] = static_cast<std::uint32_t>(block.running_count);
  if (block.accelerated) {
    a.regs[axis_index(reg::kAccelRegister)] = static_cast<std::uint32_t>(block.accel_register);
    a.regs[axis_index(reg::kDecelRegister)] = static_cast<std::uint32_t>(block.decel_register);
  }
  a.move.start(block, now_);
  refresh_inputs(a);
}

void CardModel::start_pending() {
  for (const MoveBlock& b : pending_) start_move(b);
  pending_.clear();
}

// A group that cannot start whole never starts: its held blocks go, and its
// blocks still to come are refused.
void CardModel::discard_group(std::int32_t seq, int remaining) {
  pending_.clear();
  if (remaining > 1) {
    refused_seq_ = seq;
  } else {
    refused_seq_.reset();
  }
}

std::uint32_t CardModel::accept_block(const vexa36::MotionCommand& m) {
  if (refused_seq_ && *refused_seq_ != m.group_seq) refused_seq_.reset();
  // A new group abandons an incomplete one: a partial group never starts.
  if (!pending_.empty() && pending_seq_ != m.group_seq) pending_.clear();
  const std::optional<MoveBlock> b = decode_block(m);
  bool ok = !refused_seq_ && b && valid_axis(b->axis);
  if (ok) {
    AxisModel& a = axis(b->axis);
    ok = !a.move.active() && !reads_active(a, Input::kAlarm, machine(a)) &&
         (pending_.empty() || b->group_remaining == pending_next_) &&
         std::none_of(pending_.begin(), pending_.end(),
                      [&](const MoveBlock& p) { return p.axis == b->axis; });
  }
  if (!ok) {
    discard_group(m.group_seq, m.group_remaining);
    return 0;
  }
  if (pending_.empty()) pending_seq_ = b->group_seq;
  pending_.push_back(*b);
  pending_next_ = b->group_remaining - 1;
  if (b->group_remaining == 1) start_pending();
  return 1;
}

void CardModel::refuse_block(const vexa36::MotionCommand& m) {
  if (!pending_.empty() && pending_seq_ != m.group_seq) pending_.clear();
  discard_group(m.group_seq, m.group_remaining);
}

std::int32_t CardModel::set_group_seq(std::int32_t seq) {
  pending_.clear();
  refused_seq_.reset();
  return seq;
}

// ---- Registers ----

std::int32_t CardModel::encoder(int n) {
  AxisModel& a = axis(n);
  return as_signed(a.enc_base + a.enc_factor * wrap(machine(a) - a.enc_ref));
}

void CardModel::rebase_encoder(AxisModel& a, std::uint32_t factor) {
  const std::int64_t x = machine(a);
  a.enc_base = a.enc_base + a.enc_factor * wrap(x - a.enc_ref);
  a.enc_ref = x;
  a.enc_factor = factor;
}

std::uint32_t CardModel::status_word(AxisModel& a) {
  if (now_ < a.status_until) {
    check_cached_status(a);
    return a.status;
  }
  const std::int64_t x = machine(a);
  a.status = compute_status_word(a, x);
  a.status_until = status_stable_until(a, x);
  return a.status;
}

// The cache is right only if every change of a move or an input passed
// settle(); the checking build recomputes the word on every read and ends the
// process when the cache disagrees, naming the axis and both words.
void CardModel::check_cached_status([[maybe_unused]] const AxisModel& a) const {
#ifdef VEXA36_SIM_CHECKS
  const std::uint32_t fresh = compute_status_word(a, machine(a));
  if (fresh == a.status) return;
  const auto axis = &a - axes_.data() + 1;
  std::fprintf(stderr,
               "vexa36sim: cached status word 0x%08x of axis %td differs from 0x%08x computed "
               "afresh at %lld ns: a change of the card missed settle()\n",
               static_cast<unsigned>(a.status), axis, static_cast<unsigned>(fresh),
               static_cast<long long>(now_.count()));
  std::abort();
#endif
}

std::uint32_t CardModel::compute_status_word(const AxisModel& a, std::int64_t x) const {
  const std::uint32_t inputs = active_inputs(a, x);
  std::uint32_t w = a.move.active() ? reg::kStatusBusy : 0;
  if (has(inputs, Input::kSlowDown)) w |= reg::kStatusSlowDown;
  if (has(inputs, Input::kAlarm)) w |= reg::kStatusAlarm;
  if (has(inputs, Input::kLimitMinus)) w |= reg::kStatusLimitMinus;
  if (has(inputs, Input::kLimitPlus)) w |= reg::kStatusLimitPlus;
  if (has(inputs, Input::kOrigin)) w |= reg::kStatusOrigin;
  return w;
}

// Until the axis reaches the next machine position ahead at which a switch
// changes state (the origin on and off, a limit, a slow-down zone's edge),
// its status word stays as it is; events and host requests that change the
// move end it earlier through settle().
Nanos CardModel::status_stable_until(const AxisModel& a, std::int64_t x) const {
  if (!a.move.active()) return Nanos::max();
  const int dir = a.move.block().direction();
  const std::int64_t origin = options_.origin;
  const std::int64_t limit = options_.limit;
  const std::int64_t zone = limit - options_.slowdown;
  // Where each switch turns on or off for an axis travelling this way.
  const std::array<std::int64_t, 6> edges =
      dir > 0 ? std::array<std::int64_t, 6>{origin, origin + 1, limit, 1 - limit, zone, 1 - zone}
              : std::array<std::int64_t, 6>{origin, origin - 1, -limit, limit - 1, -zone, zone - 1};
  std::optional<std::int64_t> ahead;
  for (std::int64_t e : edges) {
    const std::int64_t pulses = (e - x) * dir;
    if (pulses > 0 && (!ahead || pulses < *ahead)) ahead = pulses;
  }
  if (!ahead) return Nanos::max();
  return a.move.below_until(a.move.output(now_) + *ahead);
}

std::uint32_t CardModel::read_axis(int n, int offset) {
  AxisModel& a = axis(n);
  switch (offset) {
    case reg::kRemainingPulses:
      return a.remaining_from_move ? wrap(a.move.remaining(now_)) : a.regs[0];
    case reg::kEncoder:
      return static_cast<std::uint32_t>(encoder(n));
    case reg::kCurrentSpeed: {
      if (!a.move.active()) return 0;
      return nearest_speed_count(a.move.speed(now_) / a.move.block().unit) & reg::kCurrentSpeedMask;
    }
    case reg::kStatus:
      return status_word(a);
    default:
      return a.regs[axis_index(offset)];
  }
}

void CardModel::write_mode(AxisModel& a, std::uint32_t value) {
  a.regs[axis_index(reg::kMode)] = value;
  if (!a.move.active()) return;
  refresh_inputs(a);  // the origin-stop and slow-down enables may have changed
  switch (value & reg::kModeStopMask) {
    case reg::kModeStopImmediate:
      a.move.stop(now_, StopCause::kSuddenStop);
      break;
    case reg::kModeStopDecelerate:
      a.move.decel_stop(now_);
      break;
    default:
      break;
  }
  settle(a);
}

void CardModel::write_axis(int n, int offset, std::uint32_t value) {
  AxisModel& a = axis(n);
  switch (offset) {
    case reg::kStatus:
    case reg::kCurrentSpeed:
      return;  // computed by the card
    case reg::kEncoder:
      a.enc_base = value;
      a.enc_ref = machine(a);
      return;
    case reg::kRemainingPulses:
      if (a.move.active()) return;  // counted by the running move
      a.regs[0] = value;
      a.remaining_from_move = false;
      return;
    case reg::kMode:
      return write_mode(a, value);
    default:
      break;
  }
  const std::uint32_t old = a.regs[axis_index(offset)];
  a.regs[axis_index(offset)] = value;
  switch (offset) {
    case reg::kRunningSpeed:
      a.move.change_running_count(now_, register_count(value));
      break;
    case reg::kAccelRegister:
      a.move.change_accel_register(now_, register_count(value));
      break;
    case reg::kDecelRegister:
      a.move.change_decel_register(now_, register_count(value));
      break;
    case reg::kConfig:
      if ((old ^ value) & reg::kConfigEncoderX4) {
        rebase_encoder(a, (value & reg::kConfigEncoderX4) ? 4 : 1);
      }
      refresh_inputs(a);
      break;
    default:
      break;
  }
  settle(a);
}

std::uint32_t CardModel::general_inputs(const CardState& c) const {
  std::uint32_t active = c.inputs_active;
  if (options_.loopback) active |= c.regs[card_index(reg::kGeneralOutputs)] & reg::kSixteenBits;
  return ~active & reg::kSixteenBits;  // active low
}

std::uint32_t CardModel::dedicated_inputs(int card) {
  std::uint32_t w = 0;
  for (AxisModel& a : axes_) {
    if (a.card != card) continue;
    const int j = a.local;
    const std::int64_t x = machine(a);
    const std::uint32_t inputs = active_inputs(a, x);
    if (has(inputs, Input::kSlowDown)) w |= reg::dedicated_slow_down(j);
    if (has(inputs, Input::kLimitMinus)) w |= reg::dedicated_limit_minus(j);
    if (has(inputs, Input::kLimitPlus)) w |= reg::dedicated_limit_plus(j);
    if (has(inputs, Input::kOrigin)) w |= reg::dedicated_origin(j);
    if (has(inputs, Input::kAlarm)) w |= reg::kDedicatedAlarm;
    // The encoder's own signals: a quadrature step per pulse of travel and
    // the index once per revolution.
    const std::int64_t phase = ((x % 4) + 4) % 4;
    if (phase == 1 || phase == 2) w |= reg::dedicated_encoder_a(j);
    if (phase >= 2) w |= reg::dedicated_encoder_b(j);
    if (x % kPulsesPerRevolution == 0) w |= reg::dedicated_encoder_z(j);
  }
  return w & reg::kDedicatedInputsMask;
}

std::uint32_t CardModel::read_card(int card, int offset) {
  CardState& c = this->card(card);
  switch (offset) {
    case reg::kGeneralInputs:
      return general_inputs(c);
    case reg::kDedicatedInputs:
      return dedicated_inputs(card);
    default:
      return c.regs[card_index(offset)];
  }
}

void CardModel::write_card(int card, int offset, std::uint32_t value) {
  switch (offset) {
    case reg::kCardNumber:
    case reg::kCardVersion:
    case reg::kGeneralInputs:
    case reg::kDedicatedInputs:
      return;  // read-only words of the card
    default:
      this->card(card).regs[card_index(offset)] = value;
  }
}

// ---- Position commands ----

std::int32_t CardModel::absolute_position(int n) {
  AxisModel& a = axis(n);
  if (a.regs[axis_index(reg::kConfig)] & reg::kConfigPositionFromEncoder) return encoder(n);
  return as_signed(wrap(machine(a)) + a.abs_offset);
}

std::int32_t CardModel::relative_position(int n) {
  AxisModel& a = axis(n);
  return as_signed(wrap(machine(a) - a.rel_origin));
}

std::int32_t CardModel::current_direction(int n) {
  const AxisModel& a = axis(n);
  return a.move.started() ? a.move.block().direction() : 1;
}

// With the position taken from the encoder, setting the position sets the
// encoder count as well: it is the position then.
void CardModel::set_absolute_position(int n, std::int32_t position) {
  AxisModel& a = axis(n);
  const std::int64_t x = machine(a);
  a.abs_offset = static_cast<std::uint32_t>(position) - wrap(x);
  if (a.regs[axis_index(reg::kConfig)] & reg::kConfigPositionFromEncoder) {
    a.enc_base = static_cast<std::uint32_t>(position);
    a.enc_ref = x;
  }
}

void CardModel::reset_position(int n) {
  AxisModel& a = axis(n);
  set_absolute_position(n, 0);
  a.rel_origin = machine(a);
}

void CardModel::reset_encoder(int n) {
  AxisModel& a = axis(n);
  a.enc_base = 0;
  a.enc_ref = machine(a);
}

void CardModel::change_position(int n, std::int32_t distance) {
  AxisModel& a = axis(n);
  if (!(a.regs[axis_index(reg::kConfig)] & reg::kConfigPositionChange)) return;
  a.move.change_length(now_, distance);
  settle(a);
}

// ---- Test side ----

void CardModel::set_general_input(int card, int input, bool active) {
  if (!valid_card(card) || input < 1 || input > kGeneralChannels) return;
  std::uint16_t bit = static_cast<std::uint16_t>(1u << (input - 1));
  CardState& c = this->card(card);
  c.inputs_active = active ? (c.inputs_active | bit) : (c.inputs_active & ~bit);
}

void CardModel::force_input(int n, Input input, std::optional<bool> actuated_level) {
  if (!valid_axis(n)) return;
  AxisModel& a = axis(n);
  const std::uint32_t bit = 1u << input_index(input);
  a.forced_mask = actuated_level ? (a.forced_mask | bit) : (a.forced_mask & ~bit);
  a.forced_levels =
      actuated_level.value_or(false) ? (a.forced_levels | bit) : (a.forced_levels & ~bit);
  refresh_inputs(a);
}

bool CardModel::input_active(int n, Input input) {
  if (!valid_axis(n)) return false;
  AxisModel& a = axis(n);
  return reads_active(a, input, machine(a));
}

MoveState CardModel::move_state(int n) {
  if (!valid_axis(n)) return {};
  AxisModel& a = axis(n);
  MoveState s;
  s.moving = a.move.active();
  s.output = a.move.output(now_);
  s.pulse_count = a.move.pulse_count();
  s.remaining = a.move.remaining(now_);
  s.speed = a.move.speed(now_);
  s.machine = machine(a);
  s.direction = current_direction(n);
  s.accelerated = a.move.accelerated();
  s.slowed = a.move.slowed();
  s.stopping = a.move.stopping();
  s.cause = a.move.cause();
  return s;
}

}  // namespace vexa36sim
