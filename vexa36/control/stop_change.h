// SPDX-License-Identifier: MIT
// Stopping axes (at once or along their deceleration ramp) and changing a
// running move: its end point, its speed and its acceleration.
#pragma once

namespace vexa36 {

// Stops: 0; -1 when the guard refuses an axis (nothing is stopped) or a
// status word is unreadable; the axis number whose stop request could not be
// written. Axes are handled in argument order, idle ones left alone.
int impl_sudden_stop(int axis);
int impl_sudden_stop2(int axis1, int axis2);
int impl_sudden_stop3(int axis1, int axis2, int axis3);
int impl_sudden_stop4(int axis1, int axis2, int axis3, int axis4);
int impl_decel_stop(int axis);
int impl_decel_stop2(int axis1, int axis2);
int impl_decel_stop3(int axis1, int axis2, int axis3);
int impl_decel_stop4(int axis1, int axis2, int axis3, int axis4);

int impl_change_pos(int axis, int target);
int impl_change_speed(int axis, double speed);
int impl_change_accel(int axis, double accel);

}  // namespace vexa36
