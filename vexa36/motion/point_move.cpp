// SPDX-License-Identifier: MIT
#include "motion/point_move.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/card_state.h"
#include "core/channel.h"
#include "core/error_codes.h"
#include "motion/axis_table.h"
#include "motion/mode_word.h"
#include "motion/numeric.h"
#include "motion/speed_profile.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {
namespace {

// Runs point moves of one to four axes and provides the block sender that open-ended moves use
// too. A call passes the guard, the same-axis and zero rules and the pulse-count check, then the
// busy test; only after that does start_point_group change any axis state. Preparation sets the
// mode word, backlash state and move_distance, the speed step fills the registers, and
// send_axis_block combines them in the shared motion block. The moves are recorded only when every
// block was accepted.
constexpr std::uint8_t kRampBothSet = 1;
constexpr std::uint8_t kRampBothClear = 2;
constexpr std::uint8_t kConstantSpeedSlot = 1;

// A distance of 0 counts as positive. This matters in a multi-axis move, where an axis with
// distance 0 is still prepared and gets a block.
int direction_of(int distance) {
  return distance < 0 ? -1 : 1;
}

// The compensation that a move of the axis in this direction adds: always
// when armed, on a reversal when active.
std::int32_t backlash_for(const AxisEntry& e, int direction) {
  // The armed state adds the amount whatever last_dir holds; prepare_point_move then turns it into
  // the active state, so this happens once per arming.
  if (e.backlash_state == kBacklashArmed) return e.backlash_amount;
  if (e.backlash_state == kBacklashActive && direction != e.last_dir) return e.backlash_amount;
  return 0;
}

// Works in 64 bits because the magnitude of INT_MIN does not fit an int. With an active amount of
// 20 and last_dir 1, a distance of -500 gives 520; with last_dir -1 it gives 500.
std::int64_t pulse_count_for(const AxisEntry& e, int distance) {
  const std::int64_t d = distance;
  return (d < 0 ? -d : d) + backlash_for(e, direction_of(distance));
}

// Ramp flag 0 leaves the ramp bits as the card has them.
RampSelection ramp_selection(std::uint8_t ramp_flag) {
  if (ramp_flag == kRampBothSet) return RampSelection::kBothSet;
  if (ramp_flag == kRampBothClear) return RampSelection::kBothClear;
  return RampSelection::kKeepCard;
}

// A speed register of 1 goes to the card as 2 in an accelerated block.
std::int32_t at_least_two(std::int32_t value) {
  return value == 1 ? 2 : value;
}

int block_type_for(bool accelerated) {
  return accelerated ? kAcceleratedBlock : kConstantSpeedBlock;
}

// Expects axes that have passed every check, since it changes their state straight away. The steps
// depend on each other: preparation leaves the pulse count in move_distance, the second loop
// derives the speed registers, and the send reads both.
int start_point_group(AxisArguments moves, bool accelerated) {
  begin_group();
  AxisTable& table = axis_table();
  for (const AxisArgument& m : moves) {
    table[m.axis].move_distance = prepare_point_move(m.axis, m.value, accelerated);
  }
  for (const AxisArgument& m : moves) {
    const AxisEntry& e = table[m.axis];
    if (accelerated) {
      compute_profile_regs(m.axis, e.low_speed, e.high_speed, e.accel, e.decel,
                           UnitSource::kMaxSpeed);
    } else {
      compute_conspeed_reg(m.axis, e.conspeed, UnitSource::kMaxSpeed);
    }
  }
  return finish_group(send_group(moves, block_type_for(accelerated), prepared_pulse_count));
}

// These two fix the speed choice, because start_recorded_move takes a plain function pointer with
// the moves as its only argument.
int start_con_group(AxisArguments moves) {
  return start_point_group(moves, false);
}
int start_fast_group(AxisArguments moves) {
  return start_point_group(moves, true);
}

int checked_point_move(AxisArguments moves, bool accelerated) {
  // The counts are checked before the busy test and before any preparation, while the backlash
  // state and last_dir are still those that prepare_point_move will see.
  if (!pulse_counts_fit(moves)) return -1;
  return start_recorded_move(moves, accelerated ? kAcceleratedKind : kConstantSpeedKind,
                             accelerated ? start_fast_group : start_con_group);
}

int single_point_move(int axis, int distance, bool accelerated) {
  const AxisArgument move[] = {{axis, distance}};
  if (guard_axes(move) != 0) return -1;
  // A zero distance succeeds after the guard without a busy test, a block or any backlash
  // compensation.
  if (distance == 0) return 0;
  return checked_point_move(move, accelerated);
}

// Two- and three-axis moves with all distances 0 return before any check;
// four-axis moves have no such shortcut.
enum class ZeroShortcut { kNone, kBeforeChecks };

int multi_point_move(AxisArguments moves, bool accelerated, ZeroShortcut shortcut) {
  if (shortcut == ZeroShortcut::kBeforeChecks && all_values_zero(moves)) return 0;
  // The same-axis check also keeps pulse_counts_fit right: it plans each axis from its present
  // state, which a first move of the same axis would already have changed.
  if (guard_axes(moves) != 0 || repeated_axis(moves)) return -1;
  return checked_point_move(moves, accelerated);
}

}  // namespace

int prepare_point_move(int axis, int distance, bool accelerated) {
  AxisTable& table = axis_table();
  AxisEntry& e = table[axis];
  // A failed read does not stop the move: it builds on the card's image.
  const ModeWord card = refresh_card_mode(axis).value_or(card_mode_image(axis));
  const int direction = direction_of(distance);
  // The word is built from what the card holds, so bits that point_move does not touch, such as
  // the pulse output mode, carry over into the move.
  set_next_block_mode(axis,
                      card.point_move(ramp_selection(table.ramp_flag), direction < 0, accelerated));

  // The count has to be taken before the next two lines: they change the backlash state and
  // last_dir, from which it is derived. With last_dir updated first, no reversal would ever be
  // seen.
  const std::int64_t count = pulse_count_for(e, distance);
  if (e.backlash_state == kBacklashArmed) e.backlash_state = kBacklashActive;
  e.last_dir = static_cast<std::int8_t>(direction);

  if (accelerated) write_axis_register(axis, reg::kMoveStart, 0);
  // The limit keeps the narrowing to int defined for a count above INT_MAX, which pulse_counts_fit
  // otherwise refuses beforehand.
  return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t planned_pulse_count(int axis, int distance) {
  return pulse_count_for(axis_table()[axis], distance);
}

// The axis must have been prepared and its registers computed, since only the pulse count comes in
// as an argument. All axes share one block, so a field that a branch does not write keeps the
// value from the block before.
int send_axis_block(int axis, int block_type, int pulse_count) {
  AxisEntry& e = axis_table()[axis];
  MotionCommand& b = cards().motion_block;
  b.speed_unit_int = saturate_to_int(e.speed_unit);
  b.axis = axis;
  b.block_type = block_type;
  b.pulse_count = pulse_count;
  if (block_type == kConstantSpeedBlock) {
    b.speed_slot = kConstantSpeedSlot;
    b.speed_slot1 = e.conspeed_reg;
  } else {
    // The third speed is taken from the running speed again at each send, so no other value left
    // in speed3_reg reaches the card.
    e.speed3_reg = e.high_speed_reg;
    b.speed_slot1 = at_least_two(e.low_speed_reg);
    b.speed_slot2 = at_least_two(e.high_speed_reg);
    b.speed_slot3 = at_least_two(e.speed3_reg);
    b.accel_reg = e.accel_reg;
    b.decel_reg = e.decel_reg;
  }
  b.speed_divisor = static_cast<std::int32_t>(e.speed_divisor);
  b.io_pos_a = e.io_pos_a;
  b.io_pos_b = e.io_pos_b;
  b.mode_word = static_cast<std::int32_t>(next_block_mode(axis).bits());
  const int sent = motion_command(b);
  // Runs before the result is looked at, so a refused block updates the image as well.
  block_mode_sent(axis);
  return sent == 0 ? 0 : -1;
}

int start_recorded_move(AxisArguments moves, int kind, int (*start_group)(AxisArguments)) {
  // The busy test has to precede start_group, whose preparation changes last_dir, the backlash
  // state and the next block's word. A refused move leaves these as they were.
  if (any_axis_busy(moves)) return -1;
  if (start_group(moves) != 0) return -1;
  // Records the distance as the caller gave it, signed and without backlash compensation.
  for (const AxisArgument& m : moves) record_move(m.axis, m.value, kind);
  return 0;
}

bool pulse_counts_fit(AxisArguments moves) {
  for (const AxisArgument& m : moves) {
    // A negative backlash amount larger than the distance would ask the card
    // for a negative count.
    const std::int64_t count = planned_pulse_count(m.axis, m.value);
    // With a backlash amount of -30 due, a distance of 10 plans -20 and is refused; a distance of
    // 50 plans 20 and passes.
    if (count < 0 || count > std::numeric_limits<std::int32_t>::max()) {
      cards().errors.record(err::kBadArgument);
      return false;
    }
  }
  return true;
}

int impl_con_pmove(int axis, int distance) {
  return single_point_move(axis, distance, false);
}

int impl_fast_pmove(int axis, int distance) {
  return single_point_move(axis, distance, true);
}

int impl_con_pmove2(int axis1, int distance1, int axis2, int distance2) {
  const AxisArgument moves[] = {{axis1, distance1}, {axis2, distance2}};
  return multi_point_move(moves, false, ZeroShortcut::kBeforeChecks);
}

int impl_fast_pmove2(int axis1, int distance1, int axis2, int distance2) {
  const AxisArgument moves[] = {{axis1, distance1}, {axis2, distance2}};
  return multi_point_move(moves, true, ZeroShortcut::kBeforeChecks);
}

int impl_con_pmove3(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3) {
  const AxisArgument moves[] = {{axis1, distance1}, {axis2, distance2}, {axis3, distance3}};
  return multi_point_move(moves, false, ZeroShortcut::kBeforeChecks);
}

int impl_fast_pmove3(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3) {
  const AxisArgument moves[] = {{axis1, distance1}, {axis2, distance2}, {axis3, distance3}};
  return multi_point_move(moves, true, ZeroShortcut::kBeforeChecks);
}

// Without the zero shortcut, four zero distances still go through the guard, the checks and the
// busy test, and a block is sent for each axis.
int impl_con_pmove4(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3,
                    int axis4, int distance4) {
  const AxisArgument moves[] = {
      {axis1, distance1}, {axis2, distance2}, {axis3, distance3}, {axis4, distance4}};
  return multi_point_move(moves, false, ZeroShortcut::kNone);
}

int impl_fast_pmove4(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3,
                     int axis4, int distance4) {
  const AxisArgument moves[] = {
      {axis1, distance1}, {axis2, distance2}, {axis3, distance3}, {axis4, distance4}};
  return multi_point_move(moves, true, ZeroShortcut::kNone);
}

}  // namespace vexa36
