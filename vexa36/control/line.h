// SPDX-License-Identifier: MIT
// Linear interpolation: two to four axes travel a straight line together,
// each as a point move whose speeds are the vector settings scaled by the
// axis's share of the path.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "motion/move_group.h"

namespace vexa36 {

// Lowest speed of a component of an accelerated line, in pulses per second.
inline constexpr double kLowestComponentSpeed = 0.02;

inline constexpr std::size_t kMostLineAxes = 4;

// The profile that one axis of an accelerated line runs, in pulses/s and
// pulses/s^2.
struct LineProfile {
  double low_speed = 0;
  double high_speed = 0;
  double accel = 0;
};

// Index of the axis with the largest prepared distance; the first one on a tie.
std::size_t lead_axis_index(std::span<const int> distances);

// The per-axis profiles of an accelerated line from the prepared distances and
// the vector profile, with the lowest-speed rules applied.
std::array<LineProfile, kMostLineAxes> fast_line_profiles(std::span<const int> distances);

// Prepare, convert and send the blocks of a line whose axes have passed the
// checks: 0, or -1 when the driver refused a block.
int con_line_start(AxisArguments moves);
int fast_line_start(AxisArguments moves);

// The lines of the interface: 0, or -1 on any failure.
int impl_con_line2(int axis1, int distance1, int axis2, int distance2);
int impl_con_line3(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3);
int impl_con_line4(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3,
                   int axis4, int distance4);
int impl_fast_line2(int axis1, int distance1, int axis2, int distance2);
int impl_fast_line3(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3);
int impl_fast_line4(int axis1, int distance1, int axis2, int distance2, int axis3, int distance3,
                    int axis4, int distance4);

}  // namespace vexa36
