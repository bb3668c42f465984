// SPDX-License-Identifier: MIT
/* velocity_stop: runs axis 1 at a constant speed with no end point (as a
 * conveyor or a jog button would), lets it run for half a second, then stops
 * it and waits until it stands still.
 *
 *   VEXA36_DEVICE=sim ./velocity_stop
 */
#include "example_util.h"

enum { kAxis = 1, kPositive = 1, kRunMs = 500 };

static const double kSpeed = 2000; /* pulses per second */

int main(void) {
  if (start_cards() != 0) return 1;

  int r = set_maxspeed(kAxis, kSpeed); /* first, so that the speed is exact */
  if (r != 0) return call_failed("set_maxspeed", r);
  r = set_conspeed(kAxis, kSpeed);
  if (r != 0) return call_failed("set_conspeed", r);

  int start = 0;
  if ((r = get_abs_pos(kAxis, &start)) != 0) return call_failed("get_abs_pos", r);

  /* con_vmove runs until something stops it: a stop call, a limit switch,
   * an alarm. The direction is 1 (positive) or -1 (negative). */
  r = con_vmove(kAxis, kPositive);
  if (r != 0) return call_failed("con_vmove", r);
  sleep_ms(kRunMs);

  /* Still running, at the speed that was asked. */
  if ((r = check_done(kAxis)) != 1) {
    return wrong("axis %d is not running (check_done %d)", kAxis, r);
  }
  printf("axis %d running at %.0f pulses/s\n", kAxis, get_rate(kAxis));

  /* decel_stop ends the move along the axis's deceleration ramp (at once
   * for a constant-speed move); sudden_stop ends any move at once. Either
   * returns before the axis stands still: wait for that. */
  r = decel_stop(kAxis);
  if (r != 0) return call_failed("decel_stop", r);
  if (wait_until_stopped(kAxis, 2000) != 0) return 1;

  int end = 0;
  if ((r = get_abs_pos(kAxis, &end)) != 0) return call_failed("get_abs_pos", r);
  /* The axis ran for at least kRunMs (a sleep may last longer, never
   * shorter): at least that many pulses, less a tenth for the timing. */
  const int least = (int)(kSpeed * kRunMs / 1000 * 0.9);
  if (end - start < least) {
    return wrong("axis %d moved %d pulses, expected at least %d", kAxis, end - start, least);
  }
  printf("axis %d ran from %d to %d and stopped\n", kAxis, start, end);
  return 0;
}
