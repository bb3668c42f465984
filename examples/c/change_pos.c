// SPDX-License-Identifier: MIT
/* change_pos: starts a 20000-pulse move of axis 1, and while it runs moves
 * its end point to 8000 pulses from where it started. The axis ends there,
 * without stopping first.
 *
 *   VEXA36_DEVICE=sim ./change_pos
 */
#include "example_util.h"

enum { kAxis = 1, kDistance = 20000, kNewDistance = 8000, kChangeAfterMs = 300 };

static const double kStartSpeed = 1000; /* pulses per second */
static const double kRunSpeed = 10000;
static const double kAccel = 50000; /* pulses per second squared */

/* Waits until the axis stands still at `target`. When the axis had already
 * passed the new end point, the library stops it and then, on its own, moves
 * it back to that point: the axis may stand still for a moment on the way. */
static int wait_until_at(int axis, int target, int timeout_ms) {
  for (int waited_ms = 0; waited_ms <= timeout_ms; waited_ms += EXAMPLE_POLL_MS) {
    const int done = check_done(axis);
    if (done < 0) return call_failed("check_done", done);
    int position = 0;
    const int r = get_abs_pos(axis, &position);
    if (r != 0) return call_failed("get_abs_pos", r);
    if (done == 0 && position == target) return 0;
    sleep_ms(EXAMPLE_POLL_MS);
  }
  sudden_stop(axis);
  return wrong("axis %d did not come to rest at %d within %d ms: stopped it", axis, target,
               timeout_ms);
}

int main(void) {
  if (start_cards() != 0) return 1;

  int r = set_maxspeed(kAxis, kRunSpeed);
  if (r != 0) return call_failed("set_maxspeed", r);
  r = set_profile(kAxis, kStartSpeed, kRunSpeed, kAccel);
  if (r != 0) return call_failed("set_profile", r);

  int start = 0;
  if ((r = get_abs_pos(kAxis, &start)) != 0) return call_failed("get_abs_pos", r);
  r = fast_pmove(kAxis, kDistance);
  if (r != 0) return call_failed("fast_pmove", r);

  /* Part of the way there (about 2000 pulses), change the end point. The
   * target counts from where the move started, not from here, and a point
   * move must be running: change_pos refuses an idle axis. */
  sleep_ms(kChangeAfterMs);
  int now = 0;
  if ((r = get_abs_pos(kAxis, &now)) != 0) return call_failed("get_abs_pos", r);
  printf("axis %d at %d: end moved from %d to %d\n", kAxis, now, start + kDistance,
         start + kNewDistance);
  r = change_pos(kAxis, kNewDistance);
  if (r != 0) return call_failed("change_pos", r);

  if (wait_until_at(kAxis, start + kNewDistance, 5000) != 0) return 1;
  printf("axis %d ended at %d\n", kAxis, start + kNewDistance);
  return 0;
}
