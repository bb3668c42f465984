// SPDX-License-Identifier: MIT
/* Starts a long accelerated move on axis 1 of the simulated card, stops it
 * along its ramp after 100 ms and checks that the axis comes to rest within
 * its deceleration time, short of the move's end. */
#define _POSIX_C_SOURCE 199309L

#include <stdio.h>
#include <time.h>

#include "vexa36.h"

enum { kDistance = 100000 };

static void sleep_ms(long ms) {
  struct timespec t;
  t.tv_sec = ms / 1000;
  t.tv_nsec = (ms % 1000) * 1000000L;
  nanosleep(&t, NULL);
}

int main(void) {
  double low = 0, high = 0, accel = 0;
  int position = 0;
  long waited = 0, limit = 0;

  if (auto_set() <= 0 || init_board() <= 0) {
    fprintf(stderr, "start-up failed: error %d\n", get_last_err());
    return 1;
  }
  if (get_profile(1, &low, &high, &accel) != 0 || accel <= 0) return 1;
  /* The deceleration from the running speed, and room for the scheduler. */
  limit = (long)(1000.0 * high / accel) + 500;

  if (fast_pmove(1, kDistance) != 0) return 1;
  sleep_ms(100);
  if (decel_stop(1) != 0) return 1;
  while (check_done(1) == 1 && waited < limit) {
    sleep_ms(2);
    waited += 2;
  }
  if (check_done(1) != 0) {
    fprintf(stderr, "axis 1 still moving after %ld ms\n", waited);
    return 1;
  }
  if (get_abs_pos(1, &position) != 0) return 1;
  printf("stopped at %d after %ld ms\n", position, waited);
  return position > 0 && position < kDistance ? 0 : 1;
}
