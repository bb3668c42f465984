#include "core/library.h"

#include <cstdlib>
#include <new>

#include "control/stop_change.h"
#include "core/api.h"
#include "core/trace.h"

namespace vexa36 {
namespace {

Library* g_library = nullptr;

// Asks every axis of the system for an immediate stop; results do not matter
// at this point.
void stop_every_axis() {
  for (int axis = 1; axis <= g_library->startup.axis_count; ++axis) {
    try {
      sudden_stop(axis);
    } catch (...) {
    }
  }
}

}  // namespace

Library::Library(std::unique_ptr<Transport> device_in) : device(std::move(device_in)) {
  axes.motion_block.group_remaining = 1;
}

Library::~Library() = default;

bool library_loaded() {
  return g_library != nullptr;
}

Library& lib() {
  return *g_library;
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
    api::CallScope call;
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
  if (g_library->call_mutex.try_lock()) {
    stop_every_axis();
    g_library->call_mutex.unlock();
  }
  g_library = nullptr;
}

void library_load_from_environment() {
  trace::configure(std::getenv("VEXA36_TRACE"));
  library_load(open_card_device(kDriverInterfaceId, kDriverMember));
}

}  // namespace vexa36
