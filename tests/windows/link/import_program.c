// SPDX-License-Identifier: MIT
/* A program that links vexa36.dll as an application does, through an import
 * library: vexa36.lib with Microsoft-style linkers, libvexa36.dll.a with
 * MinGW; built as C and, through import_program.cpp, as C++.
 *
 * It imports every export: each must resolve when it links, and at run time
 * be the DLL's function of that export's ordinal. It then calls a set of them
 * on the simulated cards (VEXA36_DEVICE=sim:cards=2) that covers each kind of
 * argument list the interface has (none, integers, pointers, doubles among
 * integers, a double result), so that on x86 a stdcall caller and the DLL
 * agree on every shape; change_accel among them, which the DLL exports only
 * under its decorated name.
 *
 * It needs no C runtime (Visual C++'s is not on the build machine): it
 * declares the few kernel32 functions it uses and, built in Visual C++ mode,
 * has its own entry point. */
#include "vexa36.h"
#include "vexa36_errors.h"

#ifdef __cplusplus
extern "C" {
#endif
#if defined(_M_IX86) || defined(__i386__)
#define KERNEL32_CALL __stdcall
#else
#define KERNEL32_CALL
#endif
typedef void (*any_function)(void);
__declspec(dllimport) void* KERNEL32_CALL GetStdHandle(unsigned long which);
__declspec(dllimport) int KERNEL32_CALL WriteFile(void* file, const void* data, unsigned long size,
                                                  unsigned long* written, void* overlapped);
__declspec(dllimport) void* KERNEL32_CALL GetModuleHandleA(const char* name);
__declspec(dllimport) any_function KERNEL32_CALL GetProcAddress(void* module, const char* name);
__declspec(dllimport) void KERNEL32_CALL Sleep(unsigned long milliseconds);
__declspec(dllimport) void KERNEL32_CALL ExitProcess(unsigned int code);
#ifdef __cplusplus
}
#endif

#define STD_OUTPUT_HANDLE ((unsigned long)-11)

static void say(const char* text) {
  unsigned long length = 0, written = 0;
  while (text[length] != '\0') ++length;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, length, &written, 0);
}

static void say_number(long value) {
  char digits[24];
  int at = (int)sizeof digits - 1;
  unsigned long magnitude = value < 0 ? 0ul - (unsigned long)value : (unsigned long)value;
  digits[at] = '\0';
  do {
    digits[--at] = (char)('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits[--at] = '-';
  say(digits + at);
}

static int failures = 0;

static void check(int passed, const char* what, long got) {
  if (passed) return;
  say("import_program: ");
  say(what);
  say(" (got ");
  say_number(got);
  say(")\n");
  ++failures;
}

/* An import is the DLL's function of its ordinal. */
static void check_import(void* dll, int ordinal, const char* name, any_function imported) {
  any_function exported = GetProcAddress(dll, (const char*)(__UINTPTR_TYPE__)ordinal);
  if (imported != 0 && imported == exported) return;
  say("import_program: the import of ");
  say(name);
  say(" is not the export of ordinal ");
  say_number(ordinal);
  say("\n");
  ++failures;
}

static int check_every_import(void) {
  int count = 0;
  void* dll = GetModuleHandleA("vexa36.dll");
  check(dll != 0, "vexa36.dll is not loaded", 0);
#define VEXA36_EXPORT_ROW(ordinal, family, naming, result, name, parameters, arguments) \
  check_import(dll, ordinal, #name, (any_function)&name);                               \
  ++count;
#include "api/export_table.h"
#undef VEXA36_EXPORT_ROW
  check(GetProcAddress(dll, "_change_accel@12") == (any_function)&change_accel,
        "change_accel is not the DLL's _change_accel@12", 0);
  return count;
}

static void wait_idle(int axis) {
  int waited = 0;
  while (check_done(axis) == 1 && waited < 5000) {
    Sleep(5);
    waited += 5;
  }
  check(check_done(axis) == 0, "an axis still moves after 5 s", axis);
}

static void drive_the_simulated_cards(void) {
  int major = -1, minor = -1, build = -1, value = -1, code = -1, result;
  double low = 0, high = 0, accel = 0, rate;

  result = auto_set();
  check(result == 8, "auto_set on two cards", result);
  result = init_board();
  check(result == 2, "init_board", result);
  result = get_lib_ver(&major, &minor, &build);
  check(result == 0 && major == 3, "get_lib_ver", major);
  check(get_max_axe() == 8 && get_board_num() == 2, "get_max_axe and get_board_num", 0);

  /* Doubles among integers: set_profile takes 28 bytes of arguments on x86. */
  check(set_maxspeed(1, 20000.0) == 0, "set_maxspeed", get_last_err());
  check(set_profile(1, 500.0, 20000.0, 200000.0) == 0, "set_profile", get_last_err());
  result = get_profile(1, &low, &high, &accel);
  check(result == 0 && low == 500.0 && high == 20000.0 && accel == 200000.0,
        "get_profile gives back what set_profile set", (long)high);
  rate = get_rate(99);
  check(rate == -1.0, "get_rate of axis 99", (long)rate);
  check(change_accel(1, 123456.5) == 0, "change_accel", get_last_err());
  result = get_profile(1, &low, &high, &accel);
  check(result == 0 && accel == 123456.5, "get_profile after change_accel", (long)accel);

  /* A point move and a line, waited for, at their targets. */
  check(fast_pmove(1, 2500) == 0, "fast_pmove", get_last_err());
  wait_idle(1);
  result = get_abs_pos(1, &value);
  check(result == 0 && value == 2500, "axis 1 after fast_pmove", value);
  check(set_vector_profile(1000.0, 20000.0, 200000.0) == 0, "set_vector_profile", get_last_err());
  check(fast_line2(5, 3000, 6, -1500) == 0, "fast_line2", get_last_err());
  wait_idle(5);
  wait_idle(6);
  result = get_abs_pos(5, &value);
  check(result == 0 && value == 3000, "axis 5 after fast_line2", value);
  result = get_abs_pos(6, &value);
  check(result == 0 && value == -1500, "axis 6 after fast_line2", value);

  /* A velocity move, stopped. */
  check(con_vmove(4, 1) == 0, "con_vmove", get_last_err());
  result = check_done(4);
  check(result == 1, "axis 4 moves after con_vmove", result);
  rate = get_rate(4);
  check(rate > 0.0, "get_rate of the moving axis 4", (long)rate);
  check(sudden_stop(4) == 0, "sudden_stop", get_last_err());
  wait_idle(4);

  /* Raw access and the error log. */
  check(write_reg(2, 16, 1234) == 0, "write_reg", get_last_err());
  result = read_reg(2, 16, &value);
  check(result == 0 && value == 1234, "read_reg gives back what write_reg wrote", value);
  result = reset_err();
  check(result == 0 && get_last_err() == 0, "reset_err", get_last_err());
  result = change_accel(99, 1000.0);
  check(result == -1, "change_accel of axis 99 is refused", result);
  result = get_err(1, &code);
  check(result == 0 && code == VEXA36_ERR_AXIS_NUMBER, "get_err(1) after axis 99", code);
}

static int run(void) {
  int imports = check_every_import();
  drive_the_simulated_cards();
  if (failures != 0) return 1;
  say("import_program: ");
  say_number(imports);
  say(" imports, each the DLL's export of its ordinal; calls on the simulated cards passed\n");
  return 0;
}

#if defined(_MSC_VER)
#ifdef __cplusplus
extern "C" {
#endif
/* What the C runtime would define: the compiler refers to it from code that
 * uses floating point. */
int _fltused = 0;
/* The process starts here. */
void program_start(void) {
  ExitProcess((unsigned int)run());
}
#ifdef __cplusplus
}
#endif
#else
int main(void) {
  return run();
}
#endif
