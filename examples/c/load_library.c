/* SPDX-License-Identifier: MIT */
/* load_library (Windows): binds the library at run time, without its import
 * library: vexa36.dll found with LoadLibrary, functions by name and by their
 * fixed ordinals.
 *
 * A program that must start where no card library is installed, or that
 * chooses between the x86 and x64 DLL itself, binds this way. The pointer
 * types carry VEXA36_CALL, the library's calling convention (stdcall in the
 * 32-bit DLL): a pointer without it would call the 32-bit DLL wrongly.
 * GetProcAddress's result is cast through void (*)(void), the one function
 * pointer type that converts to any other without a warning (-Wextra's
 * -Wcast-function-type).
 *
 *   set VEXA36_DEVICE=sim:cards=2
 *   load_library.exe
 */
#define WIN32_LEAN_AND_MEAN
#include <stdio.h>
#include <vexa36.h>
#include <vexa36_errors.h>
#include <windows.h>

/* The function types, from the header's own declarations. */
typedef int(VEXA36_CALL* start_fn)(void);
typedef int(VEXA36_CALL* move_fn)(int axis, int distance);
typedef int(VEXA36_CALL* axis_fn)(int axis);
typedef int(VEXA36_CALL* position_fn)(int axis, int* position);
typedef int(VEXA36_CALL* speed_fn)(int axis, double speed);

#define BIND(dll, type, name) ((type)(void (*)(void))GetProcAddress(dll, name))
/* By ordinal: the number in the low word of the name pointer. */
#define BIND_ORDINAL(dll, type, ordinal) \
  ((type)(void (*)(void))GetProcAddress(dll, MAKEINTRESOURCEA(ordinal)))

int main(void) {
  HMODULE dll = LoadLibraryA("vexa36.dll");
  if (dll == NULL) {
    fprintf(stderr, "FAIL: vexa36.dll not found (error %lu): put it beside the program\n",
            (unsigned long)GetLastError());
    return 1;
  }
  {
    start_fn start = BIND(dll, start_fn, "auto_set");
    start_fn init = BIND(dll, start_fn, "init_board");
    speed_fn set_maxspeed_p = BIND(dll, speed_fn, "set_maxspeed");
    speed_fn set_conspeed_p = BIND(dll, speed_fn, "set_conspeed");
    move_fn con_pmove_p = BIND_ORDINAL(dll, move_fn, 1100); /* con_pmove */
    axis_fn check_done_p = BIND(dll, axis_fn, "check_done");
    position_fn get_abs_pos_p = BIND_ORDINAL(dll, position_fn, 1400); /* get_abs_pos */
    start_fn last_error = BIND(dll, start_fn, "get_last_err");
    int position = 0;
    int waited = 0;
    if (!start || !init || !set_maxspeed_p || !set_conspeed_p || !con_pmove_p || !check_done_p ||
        !get_abs_pos_p || !last_error) {
      fprintf(stderr, "FAIL: vexa36.dll lacks a function: not this library's DLL?\n");
      return 1;
    }
    if (start() <= 0 || init() <= 0) {
      const int code = last_error();
      fprintf(stderr, "FAIL: the cards did not start: error %s: %s\n", vexa36_error_name(code),
              vexa36_error_meaning(code));
      return 1;
    }
    /* 1000 pulses at 5000 pulses/s: a fifth of a second. */
    if (set_maxspeed_p(1, 5000.0) != 0 || set_conspeed_p(1, 5000.0) != 0 ||
        con_pmove_p(1, 1000) != 0) {
      fprintf(stderr, "FAIL: the move was refused: error %s\n", vexa36_error_name(last_error()));
      return 1;
    }
    while (check_done_p(1) == 1 && waited < 5000) {
      Sleep(10);
      waited += 10;
    }
    if (get_abs_pos_p(1, &position) != 0 || position != 1000) {
      fprintf(stderr, "FAIL: axis 1 is at %d, not 1000\n", position);
      return 1;
    }
    printf("axis 1 moved to %d through functions bound at run time\n", position);
  }
  FreeLibrary(dll);
  return 0;
}
