// SPDX-License-Identifier: MIT
/* line: moves axes 1 and 2 together along a straight line, 3000 pulses on
 * axis 1 and -2000 on axis 2, so that both start and arrive at the same time.
 *
 *   VEXA36_DEVICE=sim ./line
 */
#include "example_util.h"

enum { kAxisX = 1, kAxisY = 2, kDistanceX = 3000, kDistanceY = -2000 };

/* The path's speeds (pulses per second along the line) and acceleration. */
static const double kStartSpeed = 500;
static const double kRunSpeed = 6000;
static const double kAccel = 30000;

int main(void) {
  if (start_cards() != 0) return 1;

  /* A line has one profile along its path; the library shares it out
   * between the axes by their distances and chooses their speed units
   * itself, so no set_maxspeed is needed here. */
  int r = set_vector_profile(kStartSpeed, kRunSpeed, kAccel);
  if (r != 0) return call_failed("set_vector_profile", r);

  int start_x = 0, start_y = 0;
  if ((r = get_abs_pos(kAxisX, &start_x)) != 0) return call_failed("get_abs_pos", r);
  if ((r = get_abs_pos(kAxisY, &start_y)) != 0) return call_failed("get_abs_pos", r);

  /* Distances are relative; both axes must be idle. */
  r = fast_line2(kAxisX, kDistanceX, kAxisY, kDistanceY);
  if (r != 0) return call_failed("fast_line2", r);

  /* The line is done when both axes are: about 0.8 s for its 3606 pulses. */
  if (wait_until_stopped(kAxisX, 3000) != 0) return 1;
  if (wait_until_stopped(kAxisY, 3000) != 0) return 1;

  int end_x = 0, end_y = 0;
  if ((r = get_abs_pos(kAxisX, &end_x)) != 0) return call_failed("get_abs_pos", r);
  if ((r = get_abs_pos(kAxisY, &end_y)) != 0) return call_failed("get_abs_pos", r);
  if (end_x != start_x + kDistanceX || end_y != start_y + kDistanceY) {
    return wrong("the line ended at (%d, %d), not at (%d, %d)", end_x, end_y, start_x + kDistanceX,
                 start_y + kDistanceY);
  }
  printf("line from (%d, %d) to (%d, %d)\n", start_x, start_y, end_x, end_y);
  return 0;
}
