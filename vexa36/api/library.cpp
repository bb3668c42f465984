// SPDX-License-Identifier: MIT
#include "api/library.h"

#include "api/trace.h"
#include "control/stop_change.h"
#include "core/call_scope.h"
#include "core/startup.h"
#include "platform/system_services.h"
#include "platform/thread_id.h"

namespace vexa36 {
namespace {

Library* g_library = nullptr;

// Opens the device through the library's opener, if it has one left, and
// makes it the library's. Under the call lock.
void open_device_once() {
  if (!g_library->open_device) return;
  const DeviceOpener open = std::move(g_library->open_device);
  g_library->open_device = nullptr;
  try {
    cards().device = open();
  } catch (...) {
    // No device: every request fails with error 5, as when none is found.
  }
}

// Asks every axis of the system for an immediate stop; results do not matter
// at this point.
void stop_every_axis() {
  for (int axis = 1; axis <= g_library->card.startup.axis_count; ++axis) {
    try {
      impl_sudden_stop(axis);
    } catch (...) {
    }
  }
}

}  // namespace

namespace detail {
std::atomic<bool> g_started{false};
CardState* g_cards = nullptr;
CallLock* g_call_mutex = nullptr;
}  // namespace detail

namespace {

// Makes `library` the process's library (null: none).
void install(Library* library) {
  g_library = library;
  detail::g_cards = library ? &library->card : nullptr;
  detail::g_call_mutex = library ? &library->call_mutex : nullptr;
}

}  // namespace

Library::Library(std::unique_ptr<Transport> device) : card(std::move(device)) {}

Library::Library(DeviceOpener open) : card(nullptr), open_device(std::move(open)) {}

Library::~Library() = default;

bool library_loaded() {
  return g_library != nullptr;
}

Library& lib() {
  return *g_library;
}

// The layers' views of the state, all under the call lock but the lock itself
// and the tracker, whose worker's lifetime is handled outside it.
AxisTable& axis_table() {
  VEXA36_ASSERT_LOCKED();
  return g_library->axes;
}
ChangeTracker& tracker() {
  return g_library->tracker;
}

namespace {

// A library, or null when it could not be built (no memory): that fails the
// load and leaves the library unloaded.
template <class Device>
Library* make_library(Device device) {
  try {
    return new Library(std::move(device));
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

bool library_load(std::unique_ptr<Transport> device) {
  if (g_library) return false;
  install(make_library(std::move(device)));
  detail::g_started.store(g_library != nullptr, std::memory_order_release);
  return g_library != nullptr;
}

bool library_load_opening_at_first_use(DeviceOpener open) {
  if (g_library) return false;
  install(make_library(std::move(open)));
  return g_library != nullptr;
}

bool library_start() {
  if (!g_library) return false;
  // Threads that make their first calls at once meet here: the first opens
  // the device, the others wait for it and find it open.
  CallScope call;
  open_device_once();
  detail::g_started.store(true, std::memory_order_release);
  return true;
}

void library_unload() {
  if (!g_library) return;
  // A library never used has opened nothing, and nothing is opened now.
  detail::g_started.store(false, std::memory_order_release);
  // The tracker's worker ends first: after it no follow-up move can start, so
  // the stops are the last request every axis gets.
  g_library->tracker.shut_down();
  {
    CallScope call;
    stop_every_axis();
  }
  Library* library = g_library;
  install(nullptr);
  delete library;  // closes the device
}

void library_abandon() {
  if (!g_library) return;
  detail::g_started.store(false, std::memory_order_release);
  g_library->tracker.abandon();
  // A thread ended in the middle of a call holds the call lock for good, and
  // what it was changing is half done: only when no call was under way are
  // the axes stopped. Nothing is freed or waited for; the process is going.
  if (CallScope call(std::try_to_lock); call.owns_lock()) stop_every_axis();
  install(nullptr);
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

// The shared object's device and trace, chosen by the environment at the
// first call. Nothing of this runs at load: on Windows the load step runs
// under the loader lock, where the device installation service must not be
// called, and a host may set the variables after loading the library.
std::unique_ptr<Transport> open_from_environment() {
  trace::configure(environment_variable("VEXA36_TRACE").c_str());
  OpenedDevice device = open_card_device(kDriverInterfaceId, kDriverMember);
  if (trace::enabled()) trace_start(device);
  return std::move(device.transport);
}

}  // namespace

void library_load_from_environment() {
  trace::start_clock();
  // A lambda, not the function itself: the opener's type is then a class of
  // this library's own, not a function pointer type whose run-time type
  // information the shared object would bind from the C++ runtime at load.
  library_load_opening_at_first_use([] { return open_from_environment(); });
}

}  // namespace vexa36
