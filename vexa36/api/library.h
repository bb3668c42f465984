// SPDX-License-Identifier: MIT
// The one owner of all process-wide library state: built when the library is
// loaded (its device opened at the first call), torn down when it is
// unloaded, so that every test can load a fresh library onto a fresh driver.
// The layers below reach their part of it through cards(), axis_table() and
// tracker(), which this layer provides.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "control/tracker.h"
#include "core/call_scope.h"
#include "core/card_state.h"
#include "motion/axis_table.h"
#include "platform/transport.h"

namespace vexa36 {

// Opens the library's device when it is first used; null when it cannot.
using DeviceOpener = std::function<std::unique_ptr<Transport>()>;

class Library {
 public:
  explicit Library(std::unique_ptr<Transport> device);
  explicit Library(DeviceOpener open_device);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // The call lock (core/call_scope.h): every call into the library runs as
  // one unit under it.
  CallLock call_mutex;
  CardState card;
  AxisTable axes;
  // What opens the device at the first call; empty once it has run (or when
  // the device was given at load). Under the call lock.
  DeviceOpener open_device;
  // Last, so that it goes first: its worker uses everything above.
  ChangeTracker tracker;
};

bool library_loaded();
// The loaded library, for the export layer and for tests.
Library& lib();

// Library load and unload: run from the shared object's load and unload, and
// by tests, each onto its own driver. Load replaces nothing: it refuses (false)
// while a library is loaded.
//
// Load onto a device already open (null: none could be opened).
bool library_load(std::unique_ptr<Transport> device);
// Load without opening anything: the first call of any export runs `open`
// under the call lock, before it does its own work. It runs once per load,
// whatever it returns (a device that could not be opened is not tried
// again), and never at unload.
bool library_load_opening_at_first_use(DeviceOpener open);
void library_unload();
// The process is ending and the system has already ended every other thread
// (the change tracker's worker among them, perhaps in the middle of a call):
// stops the axes if that is safe, and waits for nothing.
void library_abandon();

namespace detail {
extern std::atomic<bool> g_started;
}  // namespace detail

// True once a library is loaded and its device opened (or tried): the one
// branch on an export call's way in, predictable after the first call.
inline bool library_started() {
  return detail::g_started.load(std::memory_order_acquire);
}
// The first call's way in: opens the device under the call lock if nobody has
// yet. False when no library is loaded.
bool library_start();

// Load as the shared object runs it: nothing is opened or read until the
// first call, which reads VEXA36_TRACE, then opens the device that
// VEXA36_DEVICE names (open_card_device) and writes the trace's first line.
void library_load_from_environment();

}  // namespace vexa36
