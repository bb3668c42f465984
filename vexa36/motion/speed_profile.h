// SPDX-License-Identifier: MIT
// Speed profiles: the setters and getters of the interface and the
// conversions from pulses per second to the card's register values.
#pragma once

#include <cstdint>

namespace vexa36 {

inline constexpr double kSpeedCeiling = 8200000.0;
inline constexpr double kSmallestUnitSpeed = 81.91;
inline constexpr int kSpeedRegisterMax = 8191;
inline constexpr double kUnitNumerator = 1007.0;
inline constexpr double kAccelNumerator = 33000000.0;
inline constexpr int kAccelRegisterMin = 2;
inline constexpr int kAccelRegisterMax = 65535;

// Register values in an axis's speed unit: a speed register (one count per
// unit, rounded half up, 1..8191) and an acceleration register for a non-zero
// acceleration (2..65535).
std::int32_t speed_register(double speed, double unit);
std::int32_t accel_count(double accel, double unit);

// Where a conversion takes the axis's speed unit from: the axis's max_speed
// (the setters, point, velocity and homing moves), or the speed being
// converted (the components of a line, whose speeds the path sets and whose
// unit has to be fine enough for each of them).
enum class UnitSource { kMaxSpeed, kConvertedSpeed };

// Conversions; they write the axis table entry of the axis. The register
// conversions first derive the unit from `unit`'s source (for a profile, its
// running speed).
void compute_speed_unit(int axis, double speed);
void compute_conspeed_reg(int axis, double speed, UnitSource unit);
void compute_profile_regs(int axis, double low_speed, double high_speed, double accel, double decel,
                          UnitSource unit);

// Store and, for an idle axis, convert: 0 converted, 1 not converted.
int store_conspeed(int axis, double speed);
int store_profile(int axis, double low_speed, double high_speed, double accel);
int store_max_speed(int axis, double speed);
// Stores the vector profile and constant speed without checks.
void store_vector_profile(double low_speed, double high_speed, double accel);
void store_vector_conspeed(double speed);

// Duration in seconds of an accelerated move of `distance` pulses.
double profile_time(int axis, int distance, double low_speed, double high_speed, double accel);

// The interface's profile calls. Setters: 0, -1 refused (guard or profile
// error), -2 axis moving (set_maxspeed stores nothing then; the others store
// and leave the conversion to the next move). Getters of doubles: -1.0 when
// refused.
int impl_set_maxspeed(int axis, double speed);
int impl_set_conspeed(int axis, double speed);
double impl_get_conspeed(int axis);
int impl_set_profile(int axis, double low_speed, double high_speed, double accel);
int impl_get_profile(int axis, double* low_speed, double* high_speed, double* accel);
int impl_set_vector_conspeed(double speed);
int impl_set_vector_profile(double low_speed, double high_speed, double accel);
double impl_get_vector_conspeed();
int impl_get_vector_profile(double* low_speed, double* high_speed, double* accel);
double impl_get_rate(int axis);
int impl_set_ramp_flag(int flag);

}  // namespace vexa36
