// SPDX-License-Identifier: MIT
/* A Visual C++ application built from the Windows package alone: its headers
 * and vexa36.lib. There is no Visual C++ C runtime here, so the program has
 * its own entry point and reports by its exit status: 0 when the cards start
 * and change_accel (exported under a decorated name only) binds and works,
 * else the number of the step that failed. */
#include <vexa36.h>

__declspec(dllimport) void __stdcall ExitProcess(unsigned int code);

/* What the C runtime would define: the compiler refers to it from code that
 * uses floating point (change_accel takes a double). */
int _fltused = 0;

void program_start(void) {
  int major = 0;
  int minor = 0;
  int build = 0;
  unsigned int failed = 0;
  if (auto_set() != 8) {
    failed = 1;
  } else if (init_board() != 2) {
    failed = 2;
  } else if (get_lib_ver(&major, &minor, &build) != 0 || major != VEXA36_TEST_MAJOR) {
    failed = 3;
  } else if (change_accel(1, 20000) != 0) {
    failed = 4;
  }
  ExitProcess(failed);
}
