// SPDX-License-Identifier: MIT
#include "motion/continuous_move.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/card_state.h"
#include "core/channel.h"
#include "motion/axis_table.h"
#include "motion/mode_word.h"
#include "motion/move_group.h"
#include "motion/point_move.h"
#include "motion/speed_profile.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {
namespace {

// Turns each velocity or homing call into one group of open-ended motion blocks. The impl_ calls
// list their axes and directions and go through start to continuous_move, which does the refusals
// first, then prepares every axis, and only then sends the blocks. Preparation leaves its results
// in the axis table, as the next block's mode word and the speed registers, and send_group picks
// them up from there. The order therefore matters: a block sent before its axis is prepared would
// carry the word and speeds of an earlier move.
constexpr int kMostAxes = 4;

// Has the signature that send_group expects of a pulse-count source. The axis is ignored because
// an open-ended move has no distance of its own; point moves pass prepared_pulse_count here
// instead.
int open_ended(int /*axis*/) {
  return kOpenEndedPulses;
}

// The stop at the origin input: homing sets it when the origin stop is
// enabled; a velocity move clears it when the origin or the limit stop is.
OriginStop origin_stop_for(const AxisEntry& e, int kind) {
  // Homing never clears the origin stop: with the origin stop disabled, the bit stays as the card
  // has it.
  if (kind == kHomingMove) return e.org_enabled == 1 ? OriginStop::kSet : OriginStop::kKeep;
  if (e.org_enabled == 1 || e.el_enabled == 1) return OriginStop::kClear;
  return OriginStop::kKeep;
}

int continuous_move(std::span<AxisArgument> args, int kind, bool accelerated) {
  // The guard comes first because the later steps index the axis table with these numbers.
  if (guard_axes(args) != 0) return -1;
  // Directions become exactly 1 or -1 here: 5 gives 1, while 0 and -3 give -1.
  // prepare_continuous_move tests dir != 1, so a raw 5 would run negative.
  for (AxisArgument& a : args) a.value = a.value > 0 ? 1 : -1;
  // A repeated axis is refused before the busy test, so such a call records the same-axis error
  // and not the busy one as well.
  if (repeated_axis(args) || any_axis_busy(args)) return -1;
  // A new move of an axis supersedes a position change still pending for its
  // previous point move: the change tracker must not finish that one later.
  for (const AxisArgument& a : args) count_move_started(a.axis);
  // The group opens only after every refusal, so a refused command uses up no sequence number.
  begin_group();
  // All axes are prepared before the first block goes out, so no register access of a preparation
  // falls between two blocks of the group.
  for (const AxisArgument& a : args) prepare_continuous_move(a.axis, kind, a.value, accelerated);
  // The block type has to match the flag given to the preparation: send_axis_block takes
  // conspeed_reg for a constant-speed block and the profile registers for an accelerated one.
  const int block_type = accelerated ? kAcceleratedBlock : kConstantSpeedBlock;
  return finish_group(send_group(args, block_type, open_ended));
}

// Copies the list because its elements are const and continuous_move overwrites the directions.
// The list may hold at most kMostAxes entries, or the copy would run past the array.
int start(int kind, bool accelerated, std::initializer_list<AxisArgument> list) {
  std::array<AxisArgument, kMostAxes> args{};
  std::copy(list.begin(), list.end(), args.begin());
  // The span covers only the entries given. With two axes, the two zero-filled entries behind them
  // must not be taken for axes.
  return continuous_move(std::span(args.data(), list.size()), kind, accelerated);
}

}  // namespace

int prepare_continuous_move(int axis, int kind, int dir, bool accelerated) {
  AxisEntry& e = axis_table()[axis];
  // Remembered for the next point move, which compares its direction with it. After a velocity
  // move at -1, a point move of +100 with an active backlash of 20 counts as a reversal and sends
  // 120 pulses.
  e.last_dir = static_cast<std::int8_t>(dir);
  // A failed read does not stop the move: it builds on the card's image.
  const ModeWord card = refresh_card_mode(axis).value_or(card_mode_image(axis));
  // Only the word for the next block is set here; register 56 is read but not written.
  set_next_block_mode(axis, card.open_ended_move(origin_stop_for(e, kind), dir != 1, accelerated));
  if (accelerated) {
    write_axis_register(axis, reg::kMoveStart, 0);
    // Computed from the stored speeds at each start, so a profile that was stored while the axis
    // was still moving takes effect now.
    compute_profile_regs(axis, e.low_speed, e.high_speed, e.accel, e.decel, UnitSource::kMaxSpeed);
  } else {
    compute_conspeed_reg(axis, e.conspeed, UnitSource::kMaxSpeed);
  }
  return 0;
}

int impl_con_vmove(int axis, int dir) {
  return start(kVelocityMove, false, {{axis, dir}});
}

int impl_fast_vmove(int axis, int dir) {
  return start(kVelocityMove, true, {{axis, dir}});
}

// Both axes share one group: one sequence number, with group_remaining 2 for axis1 and 1 for
// axis2. If either block is refused the call returns -1, though the other may have been accepted.
int impl_con_vmove2(int axis1, int dir1, int axis2, int dir2) {
  return start(kVelocityMove, false, {{axis1, dir1}, {axis2, dir2}});
}

int impl_fast_vmove2(int axis1, int dir1, int axis2, int dir2) {
  return start(kVelocityMove, true, {{axis1, dir1}, {axis2, dir2}});
}

int impl_con_vmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3) {
  return start(kVelocityMove, false, {{axis1, dir1}, {axis2, dir2}, {axis3, dir3}});
}

int impl_fast_vmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3) {
  return start(kVelocityMove, true, {{axis1, dir1}, {axis2, dir2}, {axis3, dir3}});
}

int impl_con_vmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                    int dir4) {
  return start(kVelocityMove, false, {{axis1, dir1}, {axis2, dir2}, {axis3, dir3}, {axis4, dir4}});
}

int impl_fast_vmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                     int dir4) {
  return start(kVelocityMove, true, {{axis1, dir1}, {axis2, dir2}, {axis3, dir3}, {axis4, dir4}});
}

// Homing differs from a velocity move only in the kind, which origin_stop_for uses to decide on
// the origin stop bit.
int impl_con_hmove(int axis, int dir) {
  return start(kHomingMove, false, {{axis, dir}});
}

int impl_fast_hmove(int axis, int dir) {
  return start(kHomingMove, true, {{axis, dir}});
}

int impl_con_hmove2(int axis1, int dir1, int axis2, int dir2) {
  return start(kHomingMove, false, {{axis1, dir1}, {axis2, dir2}});
}

int impl_fast_hmove2(int axis1, int dir1, int axis2, int dir2) {
  return start(kHomingMove, true, {{axis1, dir1}, {axis2, dir2}});
}

int impl_con_hmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3) {
  return start(kHomingMove, false, {{axis1, dir1}, {axis2, dir2}, {axis3, dir3}});
}

int impl_fast_hmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3) {
  return start(kHomingMove, true, {{axis1, dir1}, {axis2, dir2}, {axis3, dir3}});
}

int impl_con_hmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                    int dir4) {
  return start(kHomingMove, false, {{axis1, dir1}, {axis2, dir2}, {axis3, dir3}, {axis4, dir4}});
}

int impl_fast_hmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                     int dir4) {
  return start(kHomingMove, true, {{axis1, dir1}, {axis2, dir2}, {axis3, dir3}, {axis4, dir4}});
}

}  // namespace vexa36
