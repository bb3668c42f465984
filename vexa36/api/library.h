// SPDX-License-Identifier: MIT
// The one owner of all process-wide library state: built when the library is
// loaded, torn down when it is unloaded, so that every test can load a fresh
// library onto a fresh driver. The layers below reach their part of it
// through cards(), axis_table() and tracker(), which this layer provides.
#pragma once

#include <memory>
#include <mutex>

#include "control/tracker.h"
#include "core/card_state.h"
#include "motion/axis_table.h"
#include "platform/transport.h"

namespace vexa36 {

class Library {
 public:
  explicit Library(std::unique_ptr<Transport> device);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // The call lock (core/call_scope.h): every call into the library runs as
  // one unit under it.
  std::mutex call_mutex;
  CardState card;
  AxisTable axes;
  // Last, so that it goes first: its worker uses everything above.
  ChangeTracker tracker;
};

bool library_loaded();
// The loaded library, for the export layer and for tests.
Library& lib();

// Library load and unload: run from the shared object's load and unload, and
// by tests, each onto its own driver. Load replaces nothing: it refuses (false)
// while a library is loaded.
bool library_load(std::unique_ptr<Transport> device);
void library_unload();
// The process is ending and the system has already ended every other thread
// (the change tracker's worker among them, perhaps in the middle of a call):
// stops the axes if that is safe, and waits for nothing.
void library_abandon();

// Load as the shared object runs it: the device from open_card_device and the
// trace from VEXA36_TRACE.
void library_load_from_environment();

}  // namespace vexa36
