// SPDX-License-Identifier: MIT
// The DLL's load and unload steps. Only vexa36.dll carries this file: tests
// link the implementation statically and load it themselves.
//
// Both respect the loader's rules. Attach runs under the loader lock, where
// the device installation service must not be called: it only builds the
// library's state, and the first call of an export reads the environment and
// opens the device, outside the loader lock. A library never called opens
// nothing, not even when it is unloaded.
//
// Detach runs under the loader lock too, so it waits for nothing that needs
// that lock: the change tracker's worker runs on the system's thread pool,
// and waiting for its callback to return needs no lock of the loader's (see
// platform/worker_thread.h). At process
// exit the system has already ended every other thread, the worker too,
// perhaps in the middle of a call: the library then waits for nothing and
// frees nothing, and stops the axes only when no call was under way.
#include <windows.h>

#include "api/library.h"
#include "api/trace.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      vexa36::library_load_from_environment();
      break;
    case DLL_PROCESS_DETACH:
      if (reserved != nullptr) {
        vexa36::library_abandon();
        vexa36::trace::abandon();
      } else {
        vexa36::library_unload();
        vexa36::trace::close();
      }
      break;
    default:
      break;
  }
  return TRUE;
}
