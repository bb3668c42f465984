// SPDX-License-Identifier: MIT
/* A host that chooses the device and the trace at run time, as a Python or
 * C# program does: it sets VEXA36_DEVICE and VEXA36_TRACE with
 * SetEnvironmentVariableA (which the C runtime's getenv does not see) and
 * loads vexa36.dll. The DLL reads both at its first call, so that they may
 * also be set after LoadLibrary.
 *
 *   environment_test before-load   set, then LoadLibrary: the simulator is used
 *   environment_test after-load    LoadLibrary, then set: the same
 *   environment_test trace         the trace goes to the file that VEXA36_TRACE names
 *   environment_test debug         VEXA36_TRACE=debug: OutputDebugStringA
 *   environment_test unused        LoadLibrary and FreeLibrary without a call
 *   environment_test used          LoadLibrary, auto_set, FreeLibrary (no device set)
 */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "vexa36.h"

static HMODULE dll;

#define BIND(name) ((__typeof__(&name))(void (*)(void))GetProcAddress(dll, #name))

static const char kTraceFile[] = "environment_test_trace.log";

static int fail(const char* what) {
  fprintf(stderr, "environment_test: %s\n", what);
  return 1;
}

static int load(void) {
  dll = LoadLibraryA("vexa36.dll");
  return dll != NULL;
}

/* auto_set on one simulated card gives its four axes. */
static int expect_simulator(void) {
  const int axes = BIND(auto_set)();
  if (axes != 4) {
    fprintf(stderr, "environment_test: auto_set returned %d, not 4 (sim:cards=1)\n", axes);
    return 1;
  }
  return 0;
}

static int file_contains(const char* path, const char* text) {
  static char content[8192];
  size_t n;
  FILE* file = fopen(path, "r");
  if (!file) return 0;
  n = fread(content, 1, sizeof content - 1, file);
  fclose(file);
  content[n] = '\0';
  return strstr(content, text) != NULL;
}

static int trace_to_file(void) {
  DeleteFileA(kTraceFile);
  SetEnvironmentVariableA("VEXA36_DEVICE", "sim:cards=1");
  SetEnvironmentVariableA("VEXA36_TRACE", kTraceFile);
  if (!load()) return fail("LoadLibrary(vexa36.dll) failed");
  if (expect_simulator() != 0) return 1;
  FreeLibrary(dll);
  if (!file_contains(kTraceFile, "device sim:cards=1 (simulated)\n")) {
    return fail("the trace file does not name the simulated device");
  }
  if (!file_contains(kTraceFile, "auto_set() = 4\n")) {
    return fail("the trace file does not show auto_set");
  }
  DeleteFileA(kTraceFile);
  printf("environment_test: trace written to %s\n", kTraceFile);
  return 0;
}

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "";
  if (strcmp(mode, "before-load") == 0 || strcmp(mode, "debug") == 0) {
    SetEnvironmentVariableA("VEXA36_DEVICE", "sim:cards=1");
    if (strcmp(mode, "debug") == 0) SetEnvironmentVariableA("VEXA36_TRACE", "debug");
    if (!load()) return fail("LoadLibrary(vexa36.dll) failed");
    if (expect_simulator() != 0) return 1;
  } else if (strcmp(mode, "after-load") == 0) {
    if (!load()) return fail("LoadLibrary(vexa36.dll) failed");
    SetEnvironmentVariableA("VEXA36_DEVICE", "sim:cards=1");
    if (expect_simulator() != 0) return 1;
  } else if (strcmp(mode, "trace") == 0) {
    return trace_to_file();
  } else if (strcmp(mode, "unused") == 0 || strcmp(mode, "used") == 0) {
    if (!load()) return fail("LoadLibrary(vexa36.dll) failed");
    fprintf(stderr, "environment_test: loaded\n");
    if (strcmp(mode, "used") == 0) BIND(auto_set)();
  } else {
    fprintf(stderr, "usage: environment_test before-load|after-load|trace|debug|unused|used\n");
    return 2;
  }
  if (!FreeLibrary(dll)) return fail("FreeLibrary failed");
  printf("environment_test: %s passed\n", mode);
  return 0;
}
