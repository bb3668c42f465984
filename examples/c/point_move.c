// SPDX-License-Identifier: MIT
/* point_move: moves axis 1 by 4000 pulses with an accelerated profile (start
 * speed, ramp up, run, ramp down) and waits until it arrives.
 *
 *   VEXA36_DEVICE=sim ./point_move
 */
#include <vexa36_speed.h>

#include "example_util.h"

enum { kAxis = 1, kDistance = 4000 };

/* Speeds in pulses per second, acceleration in pulses per second squared. */
static const double kStartSpeed = 500;
static const double kRunSpeed = 8000;
static const double kAccel = 40000;

int main(void) {
  if (start_cards() != 0) return 1;

  /* The card runs whole steps of max_speed / 8191. The default maximum speed
   * is high, so its steps are coarse: set the maximum speed first, to the
   * highest speed this axis will run, then the speeds themselves. */
  const double max_speed = vexa36_max_speed_for(kRunSpeed);
  int r = set_maxspeed(kAxis, max_speed);
  if (r != 0) return call_failed("set_maxspeed", r);
  r = set_profile(kAxis, kStartSpeed, kRunSpeed, kAccel);
  if (r != 0) return call_failed("set_profile", r);
  printf("running speed %.0f pulses/s; the card runs %.1f\n", kRunSpeed,
         vexa36_speed_as_run(max_speed, kRunSpeed));

  int start = 0;
  r = get_abs_pos(kAxis, &start);
  if (r != 0) return call_failed("get_abs_pos", r);

  /* fast_ moves use the profile above; con_ moves run at set_conspeed. The
   * distance is relative to where the axis stands. The call returns at once:
   * the card runs the move on its own. */
  r = fast_pmove(kAxis, kDistance);
  if (r != 0) return call_failed("fast_pmove", r);

  /* About 0.7 s: 4000 pulses at 8000 pulses/s, and the ramps. Give it more,
   * but not forever: a move that does not end is a fault. */
  if (wait_until_stopped(kAxis, 3000) != 0) return 1;

  int end = 0;
  r = get_abs_pos(kAxis, &end);
  if (r != 0) return call_failed("get_abs_pos", r);
  if (end != start + kDistance) {
    return wrong("axis %d stopped at %d, not at %d", kAxis, end, start + kDistance);
  }
  printf("axis %d moved from %d to %d\n", kAxis, start, end);
  return 0;
}
