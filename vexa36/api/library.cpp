// SPDX-License-Identifier: MIT
#include "api/library.h"

#include <cstdlib>
#include <new>

#include "api/trace.h"
#include "control/stop_change.h"
#include "core/call_scope.h"
#include "core/startup.h"
#include "platform/thread_id.h"

namespace vexa36 {
namespace {

Library* g_library = nullptr;

// Asks every axis of the system for an immediate stop; results do not matter
// at this point.
void stop_every_axis() {
  for (int axis = 1; axis <= g_library->card.startup.axis_count; ++axis) {
    try {
      sudden_stop(axis);
    } catch (...) {
    }
  }
}

}  // namespace

Library::Library(std::unique_ptr<Transport> device) : card(std::move(device)) {}

Library::~Library() = default;

bool library_loaded() {
  return g_library != nullptr;
}

Library& lib() {
  return *g_library;
}

// The layers' views of the state, all under the call lock but the lock itself
// and the tracker, whose worker's lifetime is handled outside it.
std::mutex& call_mutex() {
  return g_library->call_mutex;
}
CardState& cards() {
  VEXA36_ASSERT_LOCKED();
  return g_library->card;
}
AxisTable& axis_table() {
  VEXA36_ASSERT_LOCKED();
  return g_library->axes;
}
ChangeTracker& tracker() {
  return g_library->tracker;
}

bool library_load(std::unique_ptr<Transport> device) {
  if (g_library) return false;
  // A failed allocation fails the load and leaves the library unloaded.
  g_library = new (std::nothrow) Library(std::move(device));
  return g_library != nullptr;
}

void library_unload() {
  if (!g_library) return;
  // The tracker's worker ends first: after it no follow-up move can start, so
  // the stops are the last request every axis gets.
  g_library->tracker.shut_down();
  {
    CallScope call;
    stop_every_axis();
  }
  Library* library = g_library;
  g_library = nullptr;
  delete library;  // closes the device
}

void library_abandon() {
  if (!g_library) return;
  g_library->tracker.abandon();
  // A thread ended in the middle of a call holds the call lock for good, and
  // what it was changing is half done: only when no call was under way are
  // the axes stopped. Nothing is freed or waited for; the process is going.
  if (CallScope call(std::try_to_lock); call.owns_lock()) stop_every_axis();
  g_library = nullptr;
}

namespace {

// The first line of a process's trace: which library, which process, which
// device, and why that device could not be opened, if it could not.
void trace_start(const OpenedDevice& device) {
  trace::Line line;
  line.text("library ");
  for (int i = 0; i < 3; ++i) {
    if (i) line.text(".");
    line.integer(kLibraryVersion[i]);
  }
  line.text(", process ");
  line.integer(static_cast<long long>(current_process_id()));
  line.text(", device ");
  line.text(device.name.empty() ? "(none)" : device.name);
  line.text(device.simulated ? " (simulated)" : " (card driver)");
  if (!device.transport) {
    line.text(": not opened: ");
    line.text(device.failure);
  }
  trace::emit(line.view());
}

}  // namespace

void library_load_from_environment() {
  trace::configure(std::getenv("VEXA36_TRACE"));
  OpenedDevice device = open_card_device(kDriverInterfaceId, kDriverMember);
  if (trace::enabled()) trace_start(device);
  library_load(std::move(device.transport));
}

}  // namespace vexa36
