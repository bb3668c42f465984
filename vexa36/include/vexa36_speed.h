/* SPDX-License-Identifier: MIT */
/**
 * @file vexa36_speed.h
 * @brief How the cards represent speeds and accelerations, so that a program
 * can choose an axis's maximum speed for the speeds it means.
 *
 * The card runs an axis at a whole number of speed units, 1..8191 of them.
 * The unit follows the axis's maximum speed (set_maxspeed()): about
 * max_speed / 8191, exactly 1007 / trunc(1007 / (max_speed / 8191)). The
 * default maximum speed is high, so low speeds come out far too fast (100
 * pulses/s runs at 1007) until set_maxspeed() chooses a finer unit; it must
 * come before set_conspeed() and set_profile(). Accelerations become a
 * register of 2..65535 counts of 33000000 / acceleration x unit. See
 * @ref speed_resolution.
 *
 * These functions are static inline: they add nothing to the library's
 * exports and call nothing in it.
 *
 * @code
 * double top = vexa36_max_speed_for(5000);    // from the running speed
 * double run = vexa36_speed_as_run(top, 100);  // 100.15: 164 units of 0.61
 * if (!vexa36_speed_represented(100, run)) warn("100 pulses/s cannot be run");
 * set_maxspeed(axis, top);
 * set_profile(axis, 100, 5000, 20000);
 * @endcode
 */
#ifndef VEXA36_SPEED_H
#define VEXA36_SPEED_H

/** @cond */
/* static inline where the language has it (C99 and later, C++); C89 has no
 * inline, and the compilers that build C89 code know __inline. */
#ifndef VEXA36_INLINE
#if defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)
#define VEXA36_INLINE static inline
#else
#define VEXA36_INLINE static __inline
#endif
#endif
/** @endcond */

/**
 * @brief The lowest maximum speed that set_maxspeed() takes, in pulses/s: a
 * unit of 0.01 pulses/s.
 */
#define VEXA36_MAX_SPEED_LOWEST 81.91
/**
 * @brief The highest maximum speed that set_maxspeed() takes, in pulses/s: a
 * unit of 1007 pulses/s.
 */
#define VEXA36_MAX_SPEED_HIGHEST 8200000.0
/**
 * @brief The fraction of a speed or acceleration within which the card must
 * run it for vexa36_speed_represented() to count it as represented: 1 %.
 */
#define VEXA36_SPEED_TOLERANCE 0.01

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @brief Returns the speed unit that set_maxspeed(axis, max_speed) gives: the
 * pulses/s of one speed count.
 *
 * @param max_speed the maximum speed in pulses/s; kept within
 *        VEXA36_MAX_SPEED_LOWEST..VEXA36_MAX_SPEED_HIGHEST as set_maxspeed()
 *        keeps it (NaN counts as the lowest).
 * @return the unit in pulses/s, 0.01..1007: 1007 / trunc(1007 / (max_speed /
 *         8191)).
 */
VEXA36_INLINE double vexa36_speed_unit(double max_speed) {
  double s = max_speed;
  int divisor;
  if (s > VEXA36_MAX_SPEED_HIGHEST) s = VEXA36_MAX_SPEED_HIGHEST;
  if (!(s >= VEXA36_MAX_SPEED_LOWEST)) s = VEXA36_MAX_SPEED_LOWEST;
  divisor = (int)(1007.0 / (s / 8191.0));
  return 1007.0 / divisor;
}

/**
 * @brief Returns the speed at which the card runs an axis asked for a speed
 * under a maximum speed.
 *
 * The speed becomes trunc(speed / unit + 0.5) counts, at least 1 and at most
 * 8191, of the unit that vexa36_speed_unit() gives.
 *
 * @param max_speed the axis's maximum speed in pulses/s (set_maxspeed()).
 * @param speed the speed asked for in pulses/s.
 * @return the speed that the card runs, in pulses/s: a whole number of units,
 *         1..8191 of them.
 */
VEXA36_INLINE double vexa36_speed_as_run(double max_speed, double speed) {
  const double unit = vexa36_speed_unit(max_speed);
  double counts = speed / unit + 0.5;
  if (!(counts >= 1.0)) counts = 1.0;
  if (counts > 8191.0) counts = 8191.0;
  return (double)(int)counts * unit;
}

/**
 * @brief Returns the acceleration that the card runs when asked for one under
 * a maximum speed.
 *
 * The acceleration becomes a register of trunc(33000000 / accel x unit + 0.5)
 * counts, 2..65535, which the card runs as 33000000 / counts x unit.
 *
 * @param max_speed the axis's maximum speed in pulses/s (set_maxspeed()).
 * @param accel the acceleration asked for in pulses/s^2.
 * @return the acceleration that the card runs, in pulses/s^2; 0 for an
 *         acceleration of 0, which keeps the axis's previous one.
 */
VEXA36_INLINE double vexa36_accel_as_run(double max_speed, double accel) {
  const double unit = vexa36_speed_unit(max_speed);
  double counts;
  if (accel == 0) return 0;
  counts = 33000000.0 / accel * unit + 0.5;
  if (!(counts >= 2.0)) counts = 2.0;
  if (counts > 65535.0) counts = 65535.0;
  return 33000000.0 / (double)(int)counts * unit;
}

/**
 * @brief Returns the maximum speed that represents every speed up to a
 * highest one most finely.
 *
 * Choose it from the highest speed the axis will be asked for (running speed,
 * constant speed, start speed), call set_maxspeed() with it, then set the
 * speeds.
 *
 * @param highest the highest speed the axis will run, in pulses/s.
 * @return @p highest itself, kept within
 *         VEXA36_MAX_SPEED_LOWEST..VEXA36_MAX_SPEED_HIGHEST (NaN gives the
 *         lowest).
 */
VEXA36_INLINE double vexa36_max_speed_for(double highest) {
  if (!(highest >= VEXA36_MAX_SPEED_LOWEST)) return VEXA36_MAX_SPEED_LOWEST;
  if (highest > VEXA36_MAX_SPEED_HIGHEST) return VEXA36_MAX_SPEED_HIGHEST;
  return highest;
}

/**
 * @brief Tells whether the card runs a speed or acceleration close enough to
 * what was asked: within VEXA36_SPEED_TOLERANCE (1 %).
 *
 * @param asked the speed (or acceleration) asked for.
 * @param as_run what the card runs: vexa36_speed_as_run() or
 *        vexa36_accel_as_run().
 * @return 1 when @p as_run lies within 1 % of @p asked, else 0.
 */
VEXA36_INLINE int vexa36_speed_represented(double asked, double as_run) {
  double error = as_run - asked;
  double magnitude = asked < 0 ? -asked : asked;
  if (error < 0) error = -error;
  return error <= VEXA36_SPEED_TOLERANCE * magnitude;
}

#ifdef __cplusplus
}
#endif

#endif /* VEXA36_SPEED_H */
