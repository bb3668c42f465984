// SPDX-License-Identifier: MIT
/* An application's view of vexa36.dll: loads it with LoadLibrary, binds every
 * export of the module definition by name and by ordinal (both must give the
 * same function), and drives start-up, a point move, a line, change_accel and
 * a stop through the bound pointers, as the header types them (stdcall on
 * x86).
 *
 *   dll_binding <module definition> sim        the simulated driver (VEXA36_DEVICE=sim:cards=2)
 *   dll_binding <module definition> no-driver  no driver installed: auto_set -1, error 5
 */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "vexa36.h"
#include "vexa36_errors.h"

#define EXPORT_COUNT 112

static int failures = 0;

#define CHECK(condition, ...)                            \
  do {                                                   \
    if (!(condition)) {                                  \
      fprintf(stderr, "dll_binding: " __VA_ARGS__);      \
      fprintf(stderr, " (%s, line %d)\n", #condition, __LINE__); \
      ++failures;                                        \
    }                                                    \
  } while (0)

static HMODULE dll;

/* A pointer of the header's type for an export bound by name. */
#define BIND(name) ((__typeof__(&name))(void (*)(void))GetProcAddress(dll, #name))

/* Binds every "name @ordinal" line of the module definition both ways. */
static int bind_all(const char* module_definition) {
  char line[256];
  int bound = 0;
  FILE* def = fopen(module_definition, "r");
  if (!def) {
    fprintf(stderr, "dll_binding: cannot read %s\n", module_definition);
    return -1;
  }
  while (fgets(line, sizeof line, def)) {
    char name[128];
    int ordinal = 0;
    FARPROC by_name, by_ordinal;
    if (sscanf(line, " %127s @%d", name, &ordinal) != 2) continue;
    by_name = GetProcAddress(dll, name);
    by_ordinal = GetProcAddress(dll, MAKEINTRESOURCEA(ordinal));
    CHECK(by_name != NULL, "%s is not exported by name", name);
    CHECK(by_ordinal != NULL, "ordinal %d (%s) is not exported", ordinal, name);
    CHECK(by_name == by_ordinal, "%s and ordinal %d are different functions", name, ordinal);
    ++bound;
  }
  fclose(def);
  CHECK(bound == EXPORT_COUNT, "the module definition lists %d exports", bound);
  return bound;
}

static void wait_idle(int axis) {
  int waited = 0;
  while (BIND(check_done)(axis) == 1 && waited < 5000) {
    Sleep(5);
    waited += 5;
  }
  CHECK(BIND(check_done)(axis) == 0, "axis %d still moves after %d ms", axis, waited);
}

static void drive_the_simulated_cards(void) {
  int position = -1, second = -1;
  CHECK(BIND(auto_set)() == 8, "auto_set");
  CHECK(BIND(init_board)() == 2, "init_board");
  /* A point move, the way the demo binds it: by ordinal 1100. */
  {
    __typeof__(&con_pmove) by_ordinal =
        (__typeof__(&con_pmove))(void (*)(void))GetProcAddress(dll, MAKEINTRESOURCEA(1100));
    CHECK(BIND(set_maxspeed)(1, 20000.0) == 0, "set_maxspeed");
    CHECK(BIND(set_conspeed)(1, 20000.0) == 0, "set_conspeed");
    CHECK(by_ordinal(1, 2000) == 0, "con_pmove by ordinal");
  }
  wait_idle(1);
  CHECK(BIND(get_abs_pos)(1, &position) == 0 && position == 2000, "axis 1 at %d", position);

  /* A line of two axes through the vector profile. */
  CHECK(BIND(set_vector_profile)(1000.0, 20000.0, 200000.0) == 0, "set_vector_profile");
  CHECK(BIND(fast_line2)(2, 3000, 3, -1500) == 0, "fast_line2");
  wait_idle(2);
  wait_idle(3);
  CHECK(BIND(get_abs_pos)(2, &position) == 0 && position == 3000, "axis 2 at %d", position);
  CHECK(BIND(get_abs_pos)(3, &second) == 0 && second == -1500, "axis 3 at %d", second);

  /* change_accel under its decorated name: double arguments across stdcall. */
  {
    __typeof__(&change_accel) set_accel =
        (__typeof__(&change_accel))(void (*)(void))GetProcAddress(dll, "_change_accel@12");
    double low = 0, high = 0, accel = 0;
    CHECK(set_accel != NULL, "_change_accel@12 is not exported");
    if (set_accel) CHECK(set_accel(4, 12345.5) == 0, "change_accel");
    CHECK(BIND(get_profile)(4, &low, &high, &accel) == 0 && accel == 12345.5,
          "change_accel stored %g", accel);
  }

  /* A velocity move, stopped. */
  CHECK(BIND(con_vmove)(4, 1) == 0, "con_vmove");
  Sleep(50);
  CHECK(BIND(check_done)(4) == 1, "axis 4 does not move");
  CHECK(BIND(sudden_stop)(4) == 0, "sudden_stop");
  wait_idle(4);
  CHECK(BIND(get_last_err)() == 0, "error %d recorded", BIND(get_last_err)());
}

static void without_a_driver(void) {
  CHECK(BIND(auto_set)() == -1, "auto_set without a driver");
  CHECK(BIND(get_last_err)() == VEXA36_ERR_NO_DEVICE, "error %d, not NO_DEVICE",
        BIND(get_last_err)());
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: dll_binding <module definition> sim|no-driver\n");
    return 2;
  }
  dll = LoadLibraryA("vexa36.dll");
  if (!dll) {
    fprintf(stderr, "dll_binding: LoadLibrary(vexa36.dll) failed: %lu\n", GetLastError());
    return 1;
  }
  if (bind_all(argv[1]) == EXPORT_COUNT) {
    if (strcmp(argv[2], "sim") == 0) {
      drive_the_simulated_cards();
    } else {
      without_a_driver();
    }
  }
  CHECK(FreeLibrary(dll), "FreeLibrary");
  if (failures == 0) printf("dll_binding: %d exports bound by name and ordinal; %s passed\n",
                            EXPORT_COUNT, argv[2]);
  return failures == 0 ? 0 : 1;
}
