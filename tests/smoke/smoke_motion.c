// SPDX-License-Identifier: MIT
/* Starts the library on two simulated cards, moves axis 1 by 5000 pulses
 * through its accelerated profile and follows the move to its end: busy while
 * it runs, idle within five seconds, and at position 5000 afterwards. */
#define _POSIX_C_SOURCE 199309L

#include <stdio.h>
#include <time.h>

#include "vexa36.h"

enum { kDistance = 5000, kPollMs = 10, kGiveUpMs = 5000 };

static int fail(const char* step, int got) {
  printf("%s: got %d (last error %d)\n", step, got, get_last_err());
  return 1;
}

static void sleep_ms(long ms) {
  struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&t, NULL);
}

/* Polls check_done until the axis is idle; its last answer. */
static int wait_until_idle(int axis) {
  int done = check_done(axis);
  for (int waited = 0; done == 1 && waited < kGiveUpMs; waited += kPollMs) {
    sleep_ms(kPollMs);
    done = check_done(axis);
  }
  return done;
}

int main(void) {
  int r, position = -1;
  if ((r = auto_set()) != 8) return fail("auto_set", r);
  if ((r = init_board()) != 2) return fail("init_board", r);
  if ((r = fast_pmove(1, kDistance)) != 0) return fail("fast_pmove", r);
  if ((r = get_abs_pos(1, &position)) != 0) return fail("get_abs_pos", r);
  if ((r = check_done(1)) != 1) return fail("check_done while moving", r);
  if ((r = wait_until_idle(1)) != 0) return fail("check_done after the move", r);
  if ((r = get_abs_pos(1, &position)) != 0) return fail("get_abs_pos after the move", r);
  if (position != kDistance) return fail("position after the move", position);
  printf("moved to %d\n", position);
  return 0;
}
