// SPDX-License-Identifier: MIT
#include "motion/move_group.h"

#include <algorithm>

#include "core/axis_status.h"
#include "core/card_state.h"
#include "core/error_codes.h"
#include "core/startup.h"
#include "motion/axis_table.h"
#include "motion/numeric.h"
#include "motion/point_move.h"

namespace vexa36 {

// Supplies the shared steps of a motion command, which callers run in order: checks, begin_group,
// preparation of the axes, send_group, finish_group. The checks record their error in the card
// state, and the blocks go out through the one shared motion block. An empty list counts as all
// zero.
bool all_values_zero(AxisArguments args) {
  return std::all_of(args.begin(), args.end(), [](const AxisArgument& a) { return a.value == 0; });
}

int guard_axes(AxisArguments args) {
  for (const AxisArgument& a : args) {
    if (validate_axis_call(a.axis) != 0) return -1;
  }
  return 0;
}

bool repeated_axis(AxisArguments args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    for (std::size_t j = i + 1; j < args.size(); ++j) {
      if (args[i].axis == args[j].axis) {
        cards().errors.record(err::kSameAxis);
        return true;
      }
    }
  }
  return false;
}

bool any_axis_busy(AxisArguments args) {
  bool busy = false;
  // The test stands left of the || so that it runs for every axis, even once one is found busy.
  for (const AxisArgument& a : args) busy = impl_check_done(a.axis) != 0 || busy;
  if (busy) cards().errors.record(err::kBusy);
  return busy;
}

void begin_group() {
  wrapping_increment(cards().motion_block.group_seq);
}

int prepared_pulse_count(int axis) {
  return axis_table()[axis].move_distance;
}

bool send_group(AxisArguments args, int block_type, int (*pulse_count)(int axis)) {
  MotionCommand& block = cards().motion_block;
  bool all_accepted = true;
  std::size_t remaining = args.size();
  for (const AxisArgument& a : args) {
    block.group_remaining = static_cast<std::uint8_t>(remaining--);
    // The send stands left of the && for the same reason: a refusal must not cut the countdown
    // short. Three axes send 3, 2, 1.
    all_accepted = send_axis_block(a.axis, block_type, pulse_count(a.axis)) == 0 && all_accepted;
  }
  return all_accepted;
}

int finish_group(bool all_accepted) {
  if (!all_accepted) return -1;
  wrapping_increment(axis_table().cmd_counter);
  return 0;
}

}  // namespace vexa36
