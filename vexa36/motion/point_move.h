// Point-to-point moves and the two steps that every move shares: preparing an
// axis's mode word, direction and backlash, and filling and sending the
// motion block.
#pragma once

namespace vexa36 {

// Prepares an axis for a point move (or a line) and returns the pulse count
// to send: the magnitude of the distance plus any backlash compensation.
int prepare_point_move(int axis, int distance, bool accelerated);

// Fills the shared motion block for the axis (block type 2 constant speed,
// 3 accelerated) and hands it to the driver: 0 accepted, -1 otherwise.
int send_axis_block(int axis, int block_type, int pulse_count);

// The single-axis point moves as the interface offers them (guard, busy
// test, group of one); the change tracker starts its follow-up moves here.
int con_pmove(int axis, int distance);
int fast_pmove(int axis, int distance);

}  // namespace vexa36
