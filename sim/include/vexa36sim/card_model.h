// SPDX-License-Identifier: MIT
// The simulated cards: register files, moves, positions, sensors, inputs and
// outputs of every card and axis. Axes are numbered from 1 over all cards in
// card order, as the driver numbers them. Not locked itself: the driver
// serialises access.
//
// Each axis has a physical (machine) position that only motion changes; the
// absolute, relative and encoder counters are views of it that the host can
// reset or set. The sensors sit at machine positions given by the options:
// the origin switch at exactly `origin`, the limit switches at +`limit` and
// -`limit` (active from there outwards) and a slow-down zone of `slowdown`
// pulses in front of each limit (active from its start outwards).
//
// How the card behaves where a host could wonder:
// - Blocks of one group are held until the block with group_remaining 1; a
//   block of another group discards an incomplete one, and a refused block
//   (unusable, busy axis, alarm, axis twice, broken countdown) discards its
//   group and refuses the group's later blocks: a partial group never starts.
// - A started move takes the block's mode word into register 56. A write of
//   register 56 to a moving axis with stop bits 01 stops it at once, 11 brakes
//   it to its start speed at its deceleration (a constant-speed move stops at
//   once); the written word stays in register 56. Register 0 then holds the
//   pulses not output.
// - Any move into an active limit stops on the limit, one started into it
//   stops before its first pulse; a homing move (mode bit 8) stops on the
//   origin. With mode bit 9 an accelerated move heading into a slow-down zone
//   brakes to its start speed there; a constant-speed move keeps its speed.
// - An active alarm stops its axis at once and refuses the axis's blocks.
// - A position change that finds the axis already at or past the new end
//   brakes it as a decelerating stop; one that leaves too little room to
//   brake at the deceleration brakes harder, so as to land on the new end.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "vexa36contract/driver_protocol.h"
#include "vexa36sim/move.h"
#include "vexa36sim/options.h"

namespace vexa36sim {

inline constexpr int kAxisRegisterWords = 16;  // offsets 0..60
inline constexpr int kCardRegisterWords = 64;  // offsets 256..508
// The encoder's index (Z) pulse comes once per this many pulses of travel.
inline constexpr std::int64_t kPulsesPerRevolution = 1000;

// The dedicated inputs of an axis, and its alarm.
enum class Input { kOrigin, kLimitPlus, kLimitMinus, kSlowDown, kAlarm };

// What a test can see of an axis's motion.
struct MoveState {
  bool moving = false;
  std::int64_t output = 0;       // pulses output by the current (or last) move
  std::int64_t pulse_count = 0;  // of that move; 2147483647 when open-ended
  std::int64_t remaining = 0;    // pulse_count - output, at least 0
  double speed = 0;              // pulses/s now
  std::int64_t machine = 0;      // physical position
  int direction = 1;
  bool accelerated = false;
  bool slowed = false;                 // dropped to its start speed in a slow-down zone
  bool stopping = false;               // on its decelerating stop ramp
  StopCause cause = StopCause::kNone;  // why the last move ended; kNone while moving
};

struct AxisModel {
  int card = 0;   // 1-based
  int local = 0;  // 0-based axis of its card
  std::array<std::uint32_t, kAxisRegisterWords> regs{};
  Move move;
  std::int64_t move_start = 0;   // machine position where the current or last move began
  std::int64_t rel_origin = 0;   // machine position at which the relative position is 0
  std::uint32_t abs_offset = 0;  // absolute position = machine + abs_offset (32-bit wrap)
  std::uint32_t enc_base = 0;    // encoder = enc_base + factor x (machine - enc_ref)
  std::int64_t enc_ref = 0;
  std::uint32_t enc_factor = 1;
  bool remaining_from_move = false;  // register 0 shows the move, not the last write
  // Inputs a test holds at a level, one bit per Input: those in forced_mask
  // read forced_levels (1 = the switch is actuated); the others follow the
  // machine position.
  std::uint32_t forced_mask = 0;
  std::uint32_t forced_levels = 0;
  // The status word as last computed, good until `status_until`: a host polls
  // it thousands of times a second, and it only changes where a sensor
  // switches or a move starts, changes or ends.
  std::uint32_t status = 0;
  Nanos status_until = Nanos::min();
};

struct CardState {
  std::array<std::uint32_t, kCardRegisterWords> regs{};
  std::uint16_t inputs_active = 0;  // general inputs held active by a test
};

class CardModel {
 public:
  explicit CardModel(const Options& options);

  int card_count() const { return static_cast<int>(cards_.size()); }
  int axis_count() const { return static_cast<int>(axes_.size()); }
  int axes_of_card(int card) const;
  bool valid_axis(int axis) const { return axis >= 1 && axis <= axis_count(); }
  bool valid_card(int card) const { return card >= 1 && card <= card_count(); }

  // Brings every axis to the given time; the clock never runs backwards.
  void advance_to(Nanos now);
  Nanos now() const { return now_; }

  std::uint32_t read_axis(int axis, int offset);
  void write_axis(int axis, int offset, std::uint32_t value);
  std::uint32_t read_card(int card, int offset);
  void write_card(int card, int offset, std::uint32_t value);

  std::int32_t absolute_position(int axis);
  std::int32_t relative_position(int axis);
  std::int32_t current_direction(int axis);
  void set_absolute_position(int axis, std::int32_t position);
  void reset_position(int axis);
  void reset_encoder(int axis);
  void change_position(int axis, std::int32_t distance);

  // Returns the status word for the block: non-zero accepted, 0 refused.
  std::uint32_t accept_block(const vexa36::MotionCommand& block);
  // The driver refused the block on the card's behalf: its group cannot start.
  void refuse_block(const vexa36::MotionCommand& block);
  std::int32_t set_group_seq(std::int32_t seq);

  // ---- Test stimulus and inspection ----
  void set_general_input(int card, int input, bool active);
  // Holds an input actuated (true) or released (false); nullopt lets it
  // follow the machine position again (the alarm is then released).
  void force_input(int axis, Input input, std::optional<bool> actuated);
  void raise_alarm(int axis, bool raised) { force_input(axis, Input::kAlarm, raised); }
  // The input as the card reads it, after the logic level of register 48.
  bool input_active(int axis, Input input);
  MoveState move_state(int axis);
  std::int32_t encoder(int axis);
  int pending_blocks() const { return static_cast<int>(pending_.size()); }

  AxisModel& axis(int axis) { return axes_[axis - 1]; }
  CardState& card(int card) { return cards_[card - 1]; }

 private:
  static int axis_index(int offset) { return offset / 4; }
  static int card_index(int offset) { return (offset - 256) / 4; }

  std::int64_t machine(const AxisModel& a) const;
  std::uint32_t active_inputs(const AxisModel& a, std::int64_t x) const;
  bool reads_active(const AxisModel& a, Input input, std::int64_t x) const;
  std::optional<std::int64_t> pulses_until_active(const AxisModel& a, Input input, std::int64_t x,
                                                  int dir) const;
  Triggers triggers(const AxisModel& a) const;
  void refresh_inputs(AxisModel& a);
  void settle(AxisModel& a);
  void start_move(const MoveBlock& block);
  void start_pending();
  void discard_group(std::int32_t seq, int remaining);
  void rebase_encoder(AxisModel& a, std::uint32_t factor);
  std::uint32_t status_word(AxisModel& a);
  std::uint32_t compute_status_word(const AxisModel& a, std::int64_t x) const;
  // In the checking build (VEXA36_SIM_CHECKS), ends the process when the
  // cached status word differs from one computed afresh.
  void check_cached_status(const AxisModel& a) const;
  Nanos status_stable_until(const AxisModel& a, std::int64_t x) const;
  std::uint32_t dedicated_inputs(int card);
  std::uint32_t general_inputs(const CardState& c) const;
  void write_mode(AxisModel& a, std::uint32_t value);

  Options options_;
  std::vector<CardState> cards_;
  std::vector<AxisModel> axes_;
  Nanos now_{0};
  Nanos next_event_ = Nanos::max();  // earliest event of any axis

  // Blocks of one group held until its last block arrives.
  std::vector<MoveBlock> pending_;
  std::int32_t pending_seq_ = 0;
  int pending_next_ = 0;  // group_remaining the next block of the group must carry
  // A group that lost a block: its later blocks are refused too.
  std::optional<std::int32_t> refused_seq_;
};

}  // namespace vexa36sim
