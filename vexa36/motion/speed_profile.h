// Speed profiles: the setters and getters of the interface and the
// conversions from pulses per second to the card's register values.
#pragma once

namespace vexa36 {

inline constexpr double kSpeedCeiling = 8200000.0;
inline constexpr double kSmallestUnitSpeed = 81.91;
inline constexpr int kSpeedRegisterMax = 8191;
inline constexpr double kUnitNumerator = 1007.0;
inline constexpr double kAccelNumerator = 33000000.0;
inline constexpr int kAccelRegisterMin = 2;
inline constexpr int kAccelRegisterMax = 65535;

// Conversions; they write the axis table entry of the axis.
void compute_speed_unit(int axis, double speed);
void compute_conspeed_reg(int axis, double speed);
void compute_profile_regs(int axis, double low_speed, double high_speed, double accel,
                          double decel);

// Store and, for an idle axis, convert: 0 converted, 1 not converted.
int store_conspeed(int axis, double speed);
int store_profile(int axis, double low_speed, double high_speed, double accel);
int store_max_speed(int axis, double speed);
// Stores the vector profile and constant speed without checks.
void store_vector_profile(double low_speed, double high_speed, double accel);
void store_vector_conspeed(double speed);

// Duration in seconds of an accelerated move of `distance` pulses.
double profile_time(int axis, int distance, double low_speed, double high_speed, double accel);

}  // namespace vexa36
