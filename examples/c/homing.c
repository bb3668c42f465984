// SPDX-License-Identifier: MIT
/* homing: runs axis 1 towards its origin switch, checks that it stopped on
 * the switch, and makes that point position 0.
 *
 * On the simulated cards the origin switch sits at +200 pulses, so from the
 * start (position 0) the axis homes in the positive direction. On a machine,
 * home towards the side where the switch is: an axis that starts beyond it
 * runs on until a limit switch stops it.
 *
 *   VEXA36_DEVICE=sim ./homing
 */
#include "example_util.h"

enum { kAxis = 1, kTowardsSwitch = 1 };

/* Slowly, at constant speed: the card stops the axis the moment the switch
 * trips, so it comes to rest on the switch rather than past it. */
static const double kHomingSpeed = 1000; /* pulses per second */

int main(void) {
  if (start_cards() != 0) return 1;

  /* With the origin input enabled, a homing move ends at the switch.
   * Without it, it would run until a limit switch. */
  int r = enable_org(kAxis, 1);
  if (r != 0) return call_failed("enable_org", r);
  r = set_maxspeed(kAxis, kHomingSpeed); /* first, so that the speed is exact */
  if (r != 0) return call_failed("set_maxspeed", r);
  r = set_conspeed(kAxis, kHomingSpeed);
  if (r != 0) return call_failed("set_conspeed", r);

  /* con_hmove runs at the constant speed; fast_hmove would use the profile
   * of set_profile, for a long way to the switch. */
  r = con_hmove(kAxis, kTowardsSwitch);
  if (r != 0) return call_failed("con_hmove", r);
  if (wait_until_stopped(kAxis, 5000) != 0) return 1;

  /* Stopped: on the switch, or at a limit when the switch was not on the way. */
  int found_at = 0;
  r = get_abs_pos(kAxis, &found_at);
  if (r != 0) return call_failed("get_abs_pos", r);
  const int home = check_home(kAxis);
  if (home < 0) return call_failed("check_home", home);
  if (home != 1) {
    return wrong("axis %d stopped at %d off the origin switch (limit state %d)", kAxis, found_at,
                 check_limit(kAxis));
  }

  /* The switch is the machine's zero from now on. */
  r = reset_pos(kAxis);
  if (r != 0) return call_failed("reset_pos", r);
  int now = -1;
  r = get_abs_pos(kAxis, &now);
  if (r != 0) return call_failed("get_abs_pos", r);
  if (now != 0) return wrong("axis %d is at %d after reset_pos, not 0", kAxis, now);
  printf("axis %d found its origin switch at %d; that is now position 0\n", kAxis, found_at);
  return 0;
}
