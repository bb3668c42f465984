// SPDX-License-Identifier: MIT
// The steps that every motion command of one to four axes shares: the checks
// on its axes, the group of motion blocks handed to the driver (one sequence
// number per command, a countdown of the blocks still to come) and the
// command counter.
#pragma once

#include <span>

namespace vexa36 {

// One axis of a command with its distance (point moves, lines) or direction
// (velocity and homing moves).
struct AxisArgument {
  int axis;
  int value;
};
using AxisArguments = std::span<const AxisArgument>;

bool all_values_zero(AxisArguments args);

// The API guard for every axis in order: 0, or -1 at the first refusal (the
// guard has recorded why).
int guard_axes(AxisArguments args);

// True, with the same-axis error recorded, when an axis appears twice.
bool repeated_axis(AxisArguments args);

// Runs the busy test on every axis; true, with the busy error recorded once,
// when any axis moves or its state cannot be read.
bool any_axis_busy(AxisArguments args);

// Starts a command: the next sequence number in the motion block.
void begin_group();

// The pulse count that the axis's preparation left in move_distance: what
// point moves and lines send.
int prepared_pulse_count(int axis);

// Sends one block per axis in order, counting group_remaining down to 1.
// Every block is sent even after a refusal; true when the driver accepted
// them all.
bool send_group(AxisArguments args, int block_type, int (*pulse_count)(int axis));

// Ends a command: counts it when every block was accepted; 0 or -1.
int finish_group(bool all_accepted);

}  // namespace vexa36
