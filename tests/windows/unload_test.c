// SPDX-License-Identifier: MIT
/* Unloading vexa36.dll while the change tracker's worker runs and axes move.
 *
 *   unload_test free <rounds>         FreeLibrary while the worker runs, the
 *                                     moment moved a little each round: it
 *                                     must return (bounded), unload the DLL
 *                                     and leave no thread in its code.
 *   unload_test free-check <rounds>   the same on the loopback test driver,
 *                                     whose state outlives the DLL: every
 *                                     axis must have been stopped.
 *   unload_test exit <rounds>         process exit while the worker runs:
 *                                     each child process must end (bounded).
 *   unload_test exit-child            (the child of "exit")
 *   unload_test poll-exit             process exit in the middle of a polling
 *                                     run that the trace folds: its count is
 *                                     still written.
 *
 * The device comes from VEXA36_DEVICE as for any application: the simulated
 * driver, or the installed (loopback) driver when unset. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "vexa36.h"

/* Long enough for a Wine thread pool on a loaded machine (10 s was seen to
 * pass by at a load average of 20); a hang never returns at all. */
enum { kBoundMs = 30000 };

static HMODULE dll;

#define BIND(name) ((__typeof__(&name))(void (*)(void))GetProcAddress(dll, #name))

static int fail(const char* what) {
  fprintf(stderr, "unload_test: %s\n", what);
  return 1;
}

/* Loads the DLL, starts the cards and leaves the worker running: every axis
 * on a long move, and axis 1 with a position change that the worker has to
 * finish. On the simulated cards the axis has passed the new end point and
 * decelerates; on the loopback driver, whose axes stay busy until stopped,
 * the change waits for the axis to come to rest. */
static int start_worker(int loopback) {
  int axis, axes;
  dll = LoadLibraryA("vexa36.dll");
  if (!dll) return fail("LoadLibrary(vexa36.dll) failed");
  axes = BIND(auto_set)();
  if (axes <= 0 || BIND(init_board)() <= 0) return fail("start-up failed");
  for (axis = 1; axis <= axes; ++axis) {
    if (BIND(fast_pmove)(axis, 1000000) != 0) return fail("fast_pmove failed");
  }
  if (!loopback) Sleep(100);
  /* Loopback: the relative position reads 0, so the new end point 0 is where
   * the axis stands: the change stays pending while the axis is busy. */
  if (BIND(change_pos)(1, loopback ? 0 : -1) != 0) return fail("change_pos failed");
  return 0;
}

static DWORD WINAPI free_library(void* unused) {
  (void)unused;
  return FreeLibrary(dll) ? 0 : 1;
}

/* FreeLibrary on a thread of its own, so that a hang is seen, not suffered. */
static int free_bounded(void) {
  DWORD code = 1;
  HANDLE thread = CreateThread(NULL, 0, free_library, NULL, 0, NULL);
  if (!thread) return fail("CreateThread failed");
  if (WaitForSingleObject(thread, kBoundMs) != WAIT_OBJECT_0) {
    fail("FreeLibrary did not return within 30 s");
    TerminateProcess(GetCurrentProcess(), 3);
  }
  GetExitCodeThread(thread, &code);
  CloseHandle(thread);
  if (code != 0) return fail("FreeLibrary failed");
  if (GetModuleHandleA("vexa36.dll") != NULL) return fail("vexa36.dll is still loaded");
  return 0;
}

/* The loopback driver's statistics, read through a fresh load of the DLL. */
static int busy_axes_on_the_driver(int reset) {
  int info[10] = {0};
  int result;
  dll = LoadLibraryA("vexa36.dll");
  if (!dll) return -1;
  result = BIND(DmcGetBoardDBInfo)(reset ? 2 : 1, info);
  FreeLibrary(dll);
  return result == 0 ? info[5] : -1;
}

static int free_rounds(int rounds, int loopback) {
  int round;
  for (round = 0; round < rounds; ++round) {
    if (loopback && busy_axes_on_the_driver(1) != 0) return fail("cannot reset the driver");
    if (start_worker(loopback) != 0) return 1;
    Sleep((DWORD)(round % 8));
    if (free_bounded() != 0) return 1;
    /* A pool thread still in the DLL's code would fault now. */
    Sleep(20);
    if (loopback) {
      const int busy = busy_axes_on_the_driver(0);
      if (busy != 0) {
        fprintf(stderr, "unload_test: round %d: busy axes 0x%x after the unload\n", round, busy);
        return 1;
      }
    }
  }
  printf("unload_test: %d unloads with the worker running%s\n", rounds,
         loopback ? ", every axis stopped" : "");
  return 0;
}

static int exit_rounds(const char* self, int rounds) {
  int round;
  char command[MAX_PATH + 32];
  snprintf(command, sizeof command, "\"%s\" exit-child", self);
  for (round = 0; round < rounds; ++round) {
    STARTUPINFOA startup;
    PROCESS_INFORMATION child;
    DWORD code = 1;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    if (!CreateProcessA(NULL, command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &child)) {
      return fail("CreateProcess failed");
    }
    if (WaitForSingleObject(child.hProcess, kBoundMs) != WAIT_OBJECT_0) {
      TerminateProcess(child.hProcess, 3);
      fprintf(stderr, "unload_test: round %d: the process did not end within 30 s\n", round);
      return 1;
    }
    GetExitCodeProcess(child.hProcess, &code);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    if (code != 0) {
      fprintf(stderr, "unload_test: round %d: the child failed (%lu)\n", round, code);
      return 1;
    }
  }
  printf("unload_test: %d process exits with the worker running\n", rounds);
  return 0;
}

int main(int argc, char** argv) {
  const int rounds = argc > 2 ? atoi(argv[2]) : 1;
  if (argc >= 2 && strcmp(argv[1], "free") == 0) return free_rounds(rounds, 0);
  if (argc >= 2 && strcmp(argv[1], "free-check") == 0) return free_rounds(rounds, 1);
  if (argc >= 2 && strcmp(argv[1], "exit") == 0) return exit_rounds(argv[0], rounds);
  if (argc >= 2 && strcmp(argv[1], "exit-child") == 0) {
    if (start_worker(getenv("VEXA36_DEVICE") == NULL) != 0) return 1;
    Sleep((DWORD)(GetCurrentProcessId() % 5));
    return 0; /* exits the process with the worker running */
  }
  if (argc >= 2 && strcmp(argv[1], "poll-exit") == 0) {
    int i;
    dll = LoadLibraryA("vexa36.dll");
    if (!dll || BIND(auto_set)() <= 0 || BIND(init_board)() <= 0) return fail("start-up failed");
    for (i = 0; i < 5; ++i) BIND(check_done)(1);
    return 0; /* exits the process with the last four calls folded, not yet written */
  }
  fprintf(stderr, "usage: unload_test free|free-check|exit <rounds>|poll-exit\n");
  return 2;
}
