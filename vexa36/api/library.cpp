#include "api/library.h"

#include <cstdlib>
#include <new>

#include "api/trace.h"
#include "control/stop_change.h"
#include "core/call_scope.h"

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

void library_load_from_environment() {
  trace::configure(std::getenv("VEXA36_TRACE"));
  library_load(open_card_device(kDriverInterfaceId, kDriverMember));
}

}  // namespace vexa36
