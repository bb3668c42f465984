// SPDX-License-Identifier: MIT
// The DLL's load and unload steps. Only vexa36.dll carries this file: tests
// link the implementation statically and load it themselves.
//
// Unloading respects the loader's rules. Detach runs under the loader lock,
// so it waits for nothing that needs that lock: the change tracker's worker
// runs on the system's thread pool, and waiting for its callback to return
// needs no lock of the loader's (see platform/worker_thread.h). At process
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
