/* vexa36_speed: how the cards represent speeds and accelerations, so that a
 * program can choose an axis's maximum speed for the speeds it means.
 *
 * The card runs an axis at a whole number of speed units, 1..8191 of them.
 * The unit follows the axis's maximum speed (set_maxspeed): about
 * max_speed / 8191, exactly 1007 / trunc(1007 / (max_speed / 8191)). The
 * default maximum speed is high, so low speeds come out far too fast (100
 * pulses/s runs at 1007) until set_maxspeed chooses a finer unit; it must
 * come before set_conspeed and set_profile. Accelerations become a register
 * of 2..65535 counts of 33000000 / acceleration x unit.
 *
 * These functions are static inline: they add nothing to the library's
 * exports and call nothing in it.
 */
#ifndef VEXA36_SPEED_H
#define VEXA36_SPEED_H

/* The range of maximum speeds that the library takes, in pulses/s. */
#define VEXA36_MAX_SPEED_LOWEST 81.91
#define VEXA36_MAX_SPEED_HIGHEST 8200000.0
/* A speed or acceleration counts as represented when the card runs it within
 * this fraction of what was asked. */
#define VEXA36_SPEED_TOLERANCE 0.01

#ifdef __cplusplus
extern "C" {
#endif

/* The speed unit, in pulses/s a count, that set_maxspeed(axis, max_speed) gives. */
static inline double vexa36_speed_unit(double max_speed) {
  double s = max_speed;
  int divisor;
  if (s > VEXA36_MAX_SPEED_HIGHEST) s = VEXA36_MAX_SPEED_HIGHEST;
  if (!(s >= VEXA36_MAX_SPEED_LOWEST)) s = VEXA36_MAX_SPEED_LOWEST;
  divisor = (int)(1007.0 / (s / 8191.0));
  return 1007.0 / divisor;
}

/* The speed at which the card runs an axis asked for `speed` (pulses/s) under
 * the maximum speed `max_speed`. */
static inline double vexa36_speed_as_run(double max_speed, double speed) {
  const double unit = vexa36_speed_unit(max_speed);
  double counts = speed / unit + 0.5;
  if (!(counts >= 1.0)) counts = 1.0;
  if (counts > 8191.0) counts = 8191.0;
  return (double)(int)counts * unit;
}

/* The acceleration (pulses/s^2) that the card runs when asked for `accel`
 * under the maximum speed `max_speed`; 0 for an acceleration of 0, which
 * keeps the axis's previous one. */
static inline double vexa36_accel_as_run(double max_speed, double accel) {
  const double unit = vexa36_speed_unit(max_speed);
  double counts;
  if (accel == 0) return 0;
  counts = 33000000.0 / accel * unit + 0.5;
  if (!(counts >= 2.0)) counts = 2.0;
  if (counts > 65535.0) counts = 65535.0;
  return 33000000.0 / (double)(int)counts * unit;
}

/* The maximum speed that represents every speed up to `highest` (pulses/s)
 * most finely: the highest speed itself, kept inside the range the library
 * takes. Choose it from the highest speed the axis will be asked for (running
 * speed, constant speed, start speed), call set_maxspeed with it, then set
 * the speeds. */
static inline double vexa36_max_speed_for(double highest) {
  if (!(highest >= VEXA36_MAX_SPEED_LOWEST)) return VEXA36_MAX_SPEED_LOWEST;
  if (highest > VEXA36_MAX_SPEED_HIGHEST) return VEXA36_MAX_SPEED_HIGHEST;
  return highest;
}

/* 1 when `as_run` lies within VEXA36_SPEED_TOLERANCE of `asked`, else 0. */
static inline int vexa36_speed_represented(double asked, double as_run) {
  double error = as_run - asked;
  double magnitude = asked < 0 ? -asked : asked;
  if (error < 0) error = -error;
  return error <= VEXA36_SPEED_TOLERANCE * magnitude;
}

#ifdef __cplusplus
}
#endif

#endif /* VEXA36_SPEED_H */
