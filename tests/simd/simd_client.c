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
 *   speed A    sets the speeds of axis A for pmove                   -> ok
 *   pmove A D  con_pmove of axis A by D pulses alone                 -> moving
 *   cw C O V   write_card_reg(C, O, V)                               -> ok
 *   cr C O     read_card_reg(C, O)                                   -> value V
 *   fork A     forks; the child reads the position of axis A and
 *              ends with _exit     -> "child at P" (or its error), then
 *              the parent reads it too                               -> at P
 *
 * A call that fails answers "error <result> <last error code>". It ends at
 * the end of its input. */
#define _POSIX_C_SOURCE 200809L

#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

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

static void fork_and_read(int axis) {
  fflush(stdout);
  pid_t child = fork();
  if (child == 0) {
    int position = 0;
    int r = get_abs_pos(axis, &position);
    if (r != 0) {
      printf("child error %d %d\n", r, get_last_err());
    } else {
      printf("child at %d\n", position);
    }
    fflush(stdout);
    _exit(0); /* the library's unload would stop every axis */
  }
  waitpid(child, NULL, 0);
  say_position(axis);
}

static void run(const char* command, int axis, int value, int third) {
  int r = 0;
  if (strcmp(command, "speed") == 0) {
    r = set_maxspeed(axis, kSpeed);
    if (r == 0) r = set_conspeed(axis, kSpeed);
    r != 0 ? say_error(r) : (void)printf("ok\n");
  } else if (strcmp(command, "pmove") == 0) {
    r = con_pmove(axis, value);
    r != 0 ? say_error(r) : (void)printf("moving\n");
  } else if (strcmp(command, "cw") == 0) {
    r = write_card_reg(axis, value, third);
    r != 0 ? say_error(r) : (void)printf("ok\n");
  } else if (strcmp(command, "cr") == 0) {
    int read = 0;
    r = read_card_reg(axis, value, &read);
    r != 0 ? say_error(r) : (void)printf("value %d\n", read);
  } else if (strcmp(command, "fork") == 0) {
    fork_and_read(axis);
  } else if (strcmp(command, "move") == 0) {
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
  int axis = 0, value = 0, third = 0;
  int axes = auto_set();
  int cards = axes > 0 ? init_board() : axes;
  if (axes <= 0 || cards <= 0) {
    say_error(axes <= 0 ? axes : cards);
  } else {
    printf("ready %d %d\n", axes, cards);
  }
  fflush(stdout);
  while (fgets(line, sizeof line, stdin) != NULL) {
    if (sscanf(line, "%15s %d %d %d", command, &axis, &value, &third) < 2) continue;
    run(command, axis, value, third);
    fflush(stdout);
  }
  return 0;
}
