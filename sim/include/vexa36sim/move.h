// SPDX-License-Identifier: MIT
// One move of one axis on the simulated card: the decoded motion block, its
// speed profile from the instant it started, and the events that can end or
// reshape it (its end, a sensor that stops it, the slow-down zone). Every
// quantity is computed in closed form from the clock; events are found when a
// move starts or changes, never by scanning.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "vexa36contract/driver_protocol.h"
#include "vexa36contract/register_map.h"
#include "vexa36sim/profile.h"

namespace vexa36sim {

using Nanos = std::chrono::nanoseconds;

// Why the current or last move of an axis ended.
enum class StopCause { kNone, kFinished, kSuddenStop, kDecelStop, kLimit, kOrigin, kAlarm };

// A motion block as the card understands it.
struct MoveBlock {
  int axis = 0;
  bool accelerated = false;
  std::int64_t pulses = 0;  // vexa36::kOpenEndedPulses: runs until stopped
  double unit = 0;          // pulses/s of one speed-register count
  int start_count = 0;      // constant-speed blocks: the one speed
  int running_count = 0;
  int accel_register = 0;
  int decel_register = 0;
  std::uint32_t mode = 0;
  std::int32_t group_seq = 0;
  int group_remaining = 0;

  bool open_ended() const { return pulses == vexa36::kOpenEndedPulses; }
  int direction() const { return (mode & vexa36::reg::kModeNegative) ? -1 : 1; }
};

// The block's meaning, or nothing when the card cannot run it.
std::optional<MoveBlock> decode_block(const vexa36::MotionCommand& block);

// Physical values of the registers, in the unit of a block.
double speed_of_count(int count, double unit);
double accel_of_register(int reg, double unit);

// Pulse counts (from the start of the move) at which an input becomes active:
// `stop` ends the move there, `slow` drops it to its start speed there.
struct Triggers {
  std::optional<std::int64_t> stop;
  StopCause stop_cause = StopCause::kNone;
  std::optional<std::int64_t> slow;
};

class Move {
 public:
  void start(const MoveBlock& block, Nanos now);

  bool active() const { return active_; }
  bool started() const { return started_; }
  bool accelerated() const { return block_.accelerated; }
  bool slowed() const { return slowed_; }
  bool stopping() const { return stopping_; }
  StopCause cause() const { return cause_; }
  const MoveBlock& block() const { return block_; }
  std::int64_t pulse_count() const { return pulse_count_; }

  // State at `t` (not past next_event() while active).
  std::int64_t output(Nanos t) const;
  double speed(Nanos t) const;
  std::int64_t remaining(Nanos t) const;

  // An instant before which output() stays below `count` (a count above the
  // present output): what was derived from the position holds until then.
  // Early rather than late; Nanos::max() when the output no longer grows.
  Nanos below_until(std::int64_t count) const;

  // When the next event is due; Nanos::max() when none.
  Nanos next_event() const { return next_event_; }
  // Carries out the event due at next_event().
  void handle_event();

  // Requests at `now`, which must not be past next_event().
  void stop(Nanos now, StopCause cause);
  void decel_stop(Nanos now);
  void change_running_count(Nanos now, int count);
  void change_accel_register(Nanos now, int reg);
  void change_decel_register(Nanos now, int reg);
  void change_length(Nanos now, std::int64_t distance);
  void set_triggers(Nanos now, const Triggers& triggers);

 private:
  enum class Event { kNone, kEnd, kStop, kSlow };

  double distance(Nanos t) const;
  double running_target() const;
  double ramp_rate() const;
  void replan(Nanos at, double base, double v);
  void replan_now(Nanos now);
  void schedule();
  void finish(std::int64_t output, StopCause cause);
  Nanos at_seconds(double seconds) const;

  MoveBlock block_;
  bool started_ = false;
  bool active_ = false;
  bool slowed_ = false;
  bool stopping_ = false;
  StopCause cause_ = StopCause::kNone;

  std::int64_t pulse_count_ = 0;
  std::optional<std::int64_t> end_;  // where the current plan ends
  double start_speed_ = 0;
  double running_speed_ = 0;
  double accel_ = 1;
  double decel_ = 1;
  double stop_speed_ = 0;  // speed when a decelerating stop was asked

  Nanos origin_{0};  // the current plan starts here...
  double base_ = 0;  // ...with this many pulses already covered
  Profile profile_;
  std::int64_t final_output_ = 0;

  Triggers triggers_;
  Nanos next_event_ = Nanos::max();
  Event next_kind_ = Event::kNone;
};

}  // namespace vexa36sim
