// SPDX-License-Identifier: MIT
// Velocity and homing moves: open-ended moves of one to four axes that run
// until a stop (or, for homing, the origin input) ends them.
#pragma once

namespace vexa36 {

inline constexpr int kVelocityMove = 2;
inline constexpr int kHomingMove = 3;

// Prepares an axis's mode word and speed registers for an open-ended move of
// the given kind in direction +1 or -1. Returns 0.
int prepare_continuous_move(int axis, int kind, int dir, bool accelerated);

// The velocity and homing moves of the interface: dir > 0 runs positive,
// anything else negative; 0, or -1 on any failure.
int impl_con_vmove(int axis, int dir);
int impl_fast_vmove(int axis, int dir);
int impl_con_vmove2(int axis1, int dir1, int axis2, int dir2);
int impl_fast_vmove2(int axis1, int dir1, int axis2, int dir2);
int impl_con_vmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);
int impl_fast_vmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);
int impl_con_vmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                    int dir4);
int impl_fast_vmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                     int dir4);
int impl_con_hmove(int axis, int dir);
int impl_fast_hmove(int axis, int dir);
int impl_con_hmove2(int axis1, int dir1, int axis2, int dir2);
int impl_fast_hmove2(int axis1, int dir1, int axis2, int dir2);
int impl_con_hmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);
int impl_fast_hmove3(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3);
int impl_con_hmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                    int dir4);
int impl_fast_hmove4(int axis1, int dir1, int axis2, int dir2, int axis3, int dir3, int axis4,
                     int dir4);

}  // namespace vexa36
