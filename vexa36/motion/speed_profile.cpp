// SPDX-License-Identifier: MIT
#include "motion/speed_profile.h"

#include <cmath>

#include "core/axis_status.h"
#include "core/card_state.h"
#include "core/channel.h"
#include "core/error_codes.h"
#include "core/startup.h"
#include "motion/axis_table.h"
#include "motion/numeric.h"
#include "vexa36contract/register_map.h"

namespace vexa36 {
namespace {

// Converts speeds and accelerations into register counts and keeps the settings they come from.
// Each axis has a unit, the speed that one register count stands for, and it must be computed
// before any register value that is divided by it. The setters always work on the axis table: the
// stored speeds are the lasting values, and the moves derive the registers from them again when
// they start. Vector settings are held once for the whole table and are only stored here.
constexpr int kSpeedRegisterMin = 1;
// The vector calls pass the guard with the first axis.
constexpr int kVectorGuardAxis = 1;

// An acceleration register value; an acceleration of 0 keeps the previous
// value, which is still raised into the register range.
std::int32_t accel_register(std::int32_t previous, double accel, double unit) {
  // An axis whose register still holds 0 gets the minimum. Returning early also keeps the zero out
  // of the division in accel_count.
  if (accel == 0) return truncate_into(previous, kAccelRegisterMin, kAccelRegisterMax);
  return accel_count(accel, unit);
}

// Picks the speed that the unit is fitted to. With kMaxSpeed the unit depends on max_speed alone,
// so a speed far above that ends at the top register value.
void derive_unit(int axis, double speed, UnitSource unit) {
  compute_speed_unit(axis,
                     unit == UnitSource::kConvertedSpeed ? speed : axis_table()[axis].max_speed);
}

bool idle(int axis) {
  return impl_check_done(axis) == 0;
}

// Negative or NaN values, or a start speed above the running speed.
bool valid_profile(double low_speed, double high_speed, double accel) {
  // Comparisons with NaN are false, so writing the valid case positively rejects NaN too. An
  // acceleration of 0 passes and keeps the previous register value, and equal speeds are allowed.
  return low_speed >= 0 && high_speed >= 0 && accel >= 0 && low_speed <= high_speed;
}

// Records the profile error with the given context words.
void record_profile_error(std::initializer_list<double> words) {
  ErrorLog& errors = cards().errors;
  int i = 0;
  // The context takes integers: 2500.9 is stored as 2500, and NaN as 0.
  for (double w : words) errors.error_context.context[i++] = saturate_to_int(w);
  errors.record(err::kProfile);
}

}  // namespace

std::int32_t speed_register(double speed, double unit) {
  // Adding 0.5 before truncation rounds to the nearest count: speed 1000 at unit 3 gives 333.83
  // and so 333. A speed of 0 would give 0 and is raised to 1.
  return truncate_into(speed / unit + 0.5, kSpeedRegisterMin, kSpeedRegisterMax);
}

std::int32_t accel_count(double accel, double unit) {
  // The count is inversely proportional to the acceleration: doubling it halves the count, so a
  // gentle acceleration is the one that meets the upper limit.
  return truncate_into(kAccelNumerator / accel * unit + 0.5, kAccelRegisterMin, kAccelRegisterMax);
}

void compute_speed_unit(int axis, double speed) {
  double s = speed;
  if (s > kSpeedCeiling) s = kSpeedCeiling;
  // Written as a negated comparison so that NaN also becomes the smallest speed. This keeps step
  // above zero for the division below.
  if (!(s >= kSmallestUnitSpeed)) s = kSmallestUnitSpeed;
  const double step = s / kSpeedRegisterMax;
  AxisEntry& e = axis_table()[axis];
  // The divisor is a whole number, cut down from the exact quotient: 1000.7 becomes 1000. The unit
  // is then computed from the cut value, which makes it equal to or slightly larger than step, so
  // the fitted speed still stays within the register range.
  e.speed_divisor = static_cast<std::uint32_t>(kUnitNumerator / step);
  e.speed_unit = kUnitNumerator / e.speed_divisor;
}

void compute_conspeed_reg(int axis, double speed, UnitSource unit) {
  derive_unit(axis, speed, unit);
  AxisEntry& e = axis_table()[axis];
  e.conspeed_reg = speed_register(speed, e.speed_unit);
}

void compute_profile_regs(int axis, double low_speed, double high_speed, double accel, double decel,
                          UnitSource unit) {
  derive_unit(axis, high_speed, unit);
  AxisEntry& e = axis_table()[axis];
  e.low_speed_reg = speed_register(low_speed, e.speed_unit);
  e.high_speed_reg = speed_register(high_speed, e.speed_unit);
  e.speed3_reg = e.high_speed_reg;
  e.accel_reg = accel_register(e.accel_reg, accel, e.speed_unit);
  e.decel_reg = accel_register(e.decel_reg, decel, e.speed_unit);
}

int store_conspeed(int axis, double speed) {
  // Negative speeds and NaN become 0, which speed_register later turns into the lowest count.
  if (!(speed >= 0)) speed = 0;
  if (speed > kSpeedCeiling) speed = kSpeedCeiling;
  axis_table()[axis].conspeed = speed;
  // The speed is already stored at this point, so the 1 means only that the registers were not
  // updated. The next constant-speed move picks it up.
  if (!idle(axis)) return 1;
  compute_conspeed_reg(axis, speed, UnitSource::kMaxSpeed);
  return 0;
}

int store_profile(int axis, double low_speed, double high_speed, double accel) {
  if (high_speed > kSpeedCeiling) high_speed = kSpeedCeiling;
  AxisEntry& e = axis_table()[axis];
  e.low_speed = low_speed;
  e.high_speed = high_speed;
  e.accel = accel;
  e.decel = accel;
  // While the axis moves, its unit must stay as it is, because impl_get_rate multiplies the card's
  // count by it. The new profile is stored all the same and is applied at the next accelerated
  // move.
  if (!idle(axis)) return 1;
  compute_profile_regs(axis, low_speed, high_speed, accel, accel, UnitSource::kMaxSpeed);
  return 0;
}

int store_max_speed(int axis, double speed) {
  if (speed > kSpeedCeiling) speed = kSpeedCeiling;
  // Only a moving axis stops it: an unreadable state does not.
  if (impl_check_done(axis) == 1) return 1;
  if (!(speed >= kSmallestUnitSpeed)) speed = kSmallestUnitSpeed;
  AxisEntry& e = axis_table()[axis];
  e.max_speed = speed;
  compute_speed_unit(axis, e.max_speed);
  // The profile registers depend on the new unit and are redone with it. conspeed_reg is not; a
  // constant-speed move computes it when it starts.
  compute_profile_regs(axis, e.low_speed, e.high_speed, e.accel, e.decel, UnitSource::kMaxSpeed);
  return 0;
}

void store_vector_profile(double low_speed, double high_speed, double accel) {
  AxisTable& table = axis_table();
  table.vector_low_speed = low_speed;
  table.vector_high_speed = high_speed;
  table.vector_accel = accel;
}

void store_vector_conspeed(double speed) {
  axis_table().vector_conspeed = speed;
}

// Time of a symmetric ramp up, flat run and ramp down. For speeds 100 to 500 at acceleration 400
// over 1000, each ramp takes 1 and covers 300, leaving 400 at speed 500 for 0.8, so the result is
// 2.8.
double profile_time(int /*axis*/, int distance, double low_speed, double high_speed, double accel) {
  const double l = low_speed, h = high_speed, a = accel, n = distance;
  const double t_ramp = (h - l) / a;
  const double s_ramp = (h - l) * (h + l) / a / 2;
  const double t_flat = (n - 2 * s_ramp) / h;
  if (t_flat > 0) return 2 * t_ramp + t_flat;
  // The distance is too short to reach the running speed, so the move peaks halfway. Over 200 with
  // the same values the peak is sqrt(10000 + 80000) = 300, and the two ramps take (600 - 200) /
  // 400 = 1.
  return (2 * std::sqrt(l * l + n * a) - 2 * l) / a;
}

int impl_set_maxspeed(int axis, double speed) {
  if (validate_axis_call(axis) != 0) return -1;
  // Here -2 means that the axis was moving and the maximum is unchanged; -1 means that the guard
  // refused the call.
  return store_max_speed(axis, speed) == 0 ? 0 : -2;
}

int impl_set_conspeed(int axis, double speed) {
  if (validate_axis_call(axis) != 0) return -1;
  // Here -2 still leaves the new speed stored, to be used by the next move.
  return store_conspeed(axis, speed) == 0 ? 0 : -2;
}

double impl_get_conspeed(int axis) {
  if (validate_axis_call(axis) != 0) return -1.0;
  return axis_table()[axis].conspeed;
}

int impl_set_profile(int axis, double low_speed, double high_speed, double accel) {
  if (validate_axis_call(axis) != 0) return -1;
  if (!valid_profile(low_speed, high_speed, accel)) {
    record_profile_error({static_cast<double>(axis), low_speed, high_speed, accel});
    return -1;
  }
  return store_profile(axis, low_speed, high_speed, accel) == 0 ? 0 : -2;
}

int impl_get_profile(int axis, double* low_speed, double* high_speed, double* accel) {
  if (validate_axis_call(axis) != 0) return -1;
  const AxisEntry& e = axis_table()[axis];
  *low_speed = e.low_speed;
  *high_speed = e.high_speed;
  *accel = e.accel;
  return 0;
}

int impl_set_vector_conspeed(double speed) {
  if (validate_axis_call(kVectorGuardAxis) != 0) return -1;
  store_vector_conspeed(speed);
  return 0;
}

int impl_set_vector_profile(double low_speed, double high_speed, double accel) {
  if (validate_axis_call(kVectorGuardAxis) != 0) return -1;
  if (!valid_profile(low_speed, high_speed, accel)) {
    record_profile_error({low_speed, high_speed, accel});
    return -1;
  }
  store_vector_profile(low_speed, high_speed, accel);
  return 0;
}

double impl_get_vector_conspeed() {
  if (validate_axis_call(kVectorGuardAxis) != 0) return -1.0;
  return axis_table().vector_conspeed;
}

int impl_get_vector_profile(double* low_speed, double* high_speed, double* accel) {
  if (validate_axis_call(kVectorGuardAxis) != 0) return -1;
  const AxisTable& table = axis_table();
  *low_speed = table.vector_low_speed;
  *high_speed = table.vector_high_speed;
  *accel = table.vector_accel;
  return 0;
}

double impl_get_rate(int axis) {
  if (validate_axis_call(axis) != 0) return -1.0;
  std::uint32_t count = 0;
  if (read_axis_register(axis, reg::kCurrentSpeed, &count) != 0) return -1.0;
  // Only the masked bits hold the speed count. A count of 200 at unit 2.5 gives 500.
  return (count & reg::kCurrentSpeedMask) * axis_table()[axis].speed_unit;
}

// One flag serves all axes and is read when a point move is prepared. Velocity and homing moves do
// not look at it.
int impl_set_ramp_flag(int flag) {
  constexpr int kHighestRampFlag = 2;
  if (flag < 0 || flag > kHighestRampFlag) return -1;
  axis_table().ramp_flag = static_cast<std::uint8_t>(flag);
  return 0;
}

}  // namespace vexa36
