// SPDX-License-Identifier: MIT
/* A program on the shared simulated machine, through the public interface,
 * driven line by line from its standard input so that a test can make several
 * of them act at chosen moments. At start it runs auto_set and init_board and
 * says "ready <axes> <cards>". Then, one answer line per command:
 *
 *   move A D   starts a move of axis A by D pulses at 20000 pulses/s  -> moving
 *   wait A     waits (at most 20 s) until axis A is idle             -> at P
 *   pos A      reads the position of axis A                          -> at P
 *   done A     check_done of axis A                                  -> done R
 *
 * A call that fails answers "error <result> <last error code>". It ends at
 * the end of its input. */
#define _POSIX_C_SOURCE 199309L

#include <stdio.h>
#include <string.h>
#include <time.h>

#include "vexa36.h"

enum { kSpeed = 20000, kPollMs = 5, kGiveUpMs = 20000 };

static void sleep_ms(long ms) {
  struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&t, NULL);
}

static void say_error(int result) {
  printf("error %d %d\n", result, get_last_err());
}

static void say_position(int axis) {
  int position = 0;
  int r = get_abs_pos(axis, &position);
  if (r != 0) {
    say_error(r);
  } else {
    printf("at %d\n", position);
  }
}

static void move(int axis, int distance) {
  int r = set_maxspeed(axis, kSpeed);
  if (r == 0) r = set_conspeed(axis, kSpeed);
  if (r == 0) r = con_pmove(axis, distance);
  if (r != 0) {
    say_error(r);
  } else {
    printf("moving\n");
  }
}

static void wait_idle(int axis) {
  int done = check_done(axis);
  for (int waited = 0; done == 1 && waited < kGiveUpMs; waited += kPollMs) {
    sleep_ms(kPollMs);
    done = check_done(axis);
  }
  if (done != 0) {
    say_error(done);
  } else {
    say_position(axis);
  }
}

static void run(const char* command, int axis, int value) {
  if (strcmp(command, "move") == 0) {
    move(axis, value);
  } else if (strcmp(command, "wait") == 0) {
    wait_idle(axis);
  } else if (strcmp(command, "pos") == 0) {
    say_position(axis);
  } else if (strcmp(command, "done") == 0) {
    printf("done %d\n", check_done(axis));
  } else {
    printf("unknown command %s\n", command);
  }
}

int main(void) {
  char line[128], command[16];
  int axis = 0, value = 0;
  int axes = auto_set();
  int cards = axes > 0 ? init_board() : axes;
  if (axes <= 0 || cards <= 0) {
    say_error(axes <= 0 ? axes : cards);
  } else {
    printf("ready %d %d\n", axes, cards);
  }
  fflush(stdout);
  while (fgets(line, sizeof line, stdin) != NULL) {
    if (sscanf(line, "%15s %d %d", command, &axis, &value) < 2) continue;
    run(command, axis, value);
    fflush(stdout);
  }
  return 0;
}
