// SPDX-License-Identifier: MIT
// Point-to-point moves and the two steps that every move shares: preparing an
// axis's mode word, direction and backlash, and filling and sending the
// motion block.
#pragma once

#include <cstdint>

#include "motion/move_group.h"

namespace vexa36 {

// Prepares an axis for a point move (or a line) and returns the pulse count
// to send: the magnitude of the distance plus any backlash compensation.
// Callers first make sure the count fits (pulse_counts_fit).
int prepare_point_move(int axis, int distance, bool accelerated);

// The pulse count that prepare_point_move would return for the axis now,
// without preparing anything (it may not fit a signed 32-bit count).
std::int64_t planned_pulse_count(int axis, int distance);

// Fills the shared motion block for the axis (block type 2 constant speed,
// 3 accelerated) and hands it to the driver: 0 accepted, -1 otherwise.
int send_axis_block(int axis, int block_type, int pulse_count);

// True when the pulse count that prepare_point_move would return for every
// axis is one the card can take, 0..INT_MAX: the magnitude of INT_MIN is not,
// nor a magnitude that the backlash compensation pushes past INT_MAX or below
// 0 (a negative amount larger than the distance). Otherwise records the
// bad-argument error and returns false.
bool pulse_counts_fit(AxisArguments moves);

// The steps of a point move or line that follow the guard, the same-axis and
// zero-distance rules and the pulse-count check: the busy test of every axis, the group
// (start_group: 0 or -1) and, on success, the last-move record of every axis with the given kind. 0
// or -1.
int start_recorded_move(AxisArguments moves, int kind, int (*start_group)(AxisArguments));

// The point moves of the interface: 0, or -1 on any failure.
int impl_con_pmove(int axis, int distance);
int impl_fast_pmove(int axis, int distance);
int impl_con_pmove2(int axis1, int distance1, int axis2, int distance2);
int impl_fast_pmove2(int axis1, int distance1, int axis2, int distance2);
int impl_con_pmove3(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3);
int impl_fast_pmove3(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3);
int impl_con_pmove4(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3,
                    int axis4, int distance4);
int impl_fast_pmove4(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3,
                     int axis4, int distance4);

}  // namespace vexa36
