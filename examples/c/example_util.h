// SPDX-License-Identifier: MIT
/* example_util.h: the few helpers that every example uses. Copy it beside the
 * example you start from.
 *
 *   sleep_ms(ms)                    sleeps without using the processor, on Linux and Windows
 *   start_cards()                   auto_set, then init_board (startup.c shows the details)
 *   wait_until_stopped(axis, ms)    waits for an axis to stop, with a timeout
 *   call_failed(call, result)       one line on a failed call, with the library's error
 *   wrong(format, ...)              one line on an outcome that is not the expected one
 *
 * call_failed and wrong return 1, so that main can `return call_failed(...)`.
 */
#ifndef VEXA36_EXAMPLE_UTIL_H
#define VEXA36_EXAMPLE_UTIL_H

/* nanosleep is POSIX, not ISO C: ask for it before any system header. */
#if !defined(_WIN32) && !defined(_POSIX_C_SOURCE)
#define _POSIX_C_SOURCE 199309L
#endif

#include <stdarg.h>
#include <stdio.h>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <errno.h>
#include <time.h>
#endif

#include <vexa36.h>
#include <vexa36_errors.h>

/* How often a wait asks the axis whether it is done: often enough to notice
 * the end of a move at once, seldom enough to cost nothing. */
#define EXAMPLE_POLL_MS 10

static inline void sleep_ms(int ms) {
#ifdef _WIN32
  Sleep((DWORD)ms);
#else
  struct timespec left;
  left.tv_sec = ms / 1000;
  left.tv_nsec = (long)(ms % 1000) * 1000000L;
  /* A signal may wake us early: sleep the rest. */
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
#endif
}

/* A library call returned `result`, which means failure: say which call, and
 * what the error log holds, by code, name and meaning. */
static inline int call_failed(const char* call, int result) {
  const int code = get_last_err();
  fprintf(stderr, "FAIL: %s returned %d: error %#x %s: %s\n", call, result, (unsigned)code,
          vexa36_error_name(code), vexa36_error_meaning(code));
  return 1;
}

/* Every call worked, but the machine is not where it should be. */
static inline int wrong(const char* format, ...) {
  va_list args;
  va_start(args, format);
  fputs("FAIL: ", stderr);
  vfprintf(stderr, format, args);
  fputc('\n', stderr);
  va_end(args);
  return 1;
}

/* auto_set counts the cards and axes, init_board programs every axis; no axis
 * or card call works before both. Returns 0 when the cards are ready. */
static inline int start_cards(void) {
  const int axes = auto_set();
  if (axes < 0) return call_failed("auto_set", axes);
  if (axes == 0) return wrong("auto_set found no card");
  const int cards = init_board();
  if (cards < 0) return call_failed("init_board", cards);
  if (cards == 0) return wrong("init_board found no card");
  return 0;
}

/* Waits until the axis stands still, asking every EXAMPLE_POLL_MS and showing
 * its position once a second. A move that is still running after timeout_ms
 * (at least that long) is a fault: the axis is stopped at once and 1 returned.
 * Returns 0 when the axis stopped in time. */
static inline int wait_until_stopped(int axis, int timeout_ms) {
  int waited_ms = 0;
  int done;
  while ((done = check_done(axis)) == 1) {
    if (waited_ms >= timeout_ms) {
      sudden_stop(axis);
      return wrong("axis %d still moving after %d ms: stopped it", axis, timeout_ms);
    }
    sleep_ms(EXAMPLE_POLL_MS);
    waited_ms += EXAMPLE_POLL_MS;
    if (waited_ms % 1000 == 0) {
      int position = 0;
      get_abs_pos(axis, &position);
      printf("  ... axis %d at %d\n", axis, position);
      fflush(stdout); /* show it now, also when the output goes to a file */
    }
  }
  return done == 0 ? 0 : call_failed("check_done", done);
}

#endif /* VEXA36_EXAMPLE_UTIL_H */
