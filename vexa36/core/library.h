// The one owner of all process-wide library state: built when the library is
// loaded, torn down when it is unloaded, so that every test can load a fresh
// library onto a fresh driver.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "control/tracker.h"
#include "core/error_log.h"
#include "motion/axis_table.h"
#include "platform/transport.h"

namespace vexa36 {

// What auto_set and init_board learn about the cards.
struct StartupState {
  std::uint8_t init_state = 0;  // 0 nothing, 1 auto_set ran, 2 init_board ran
  std::uint8_t axes_ready = 0;  // 1 once init_board matched the cards
  std::int8_t board_count = 0;
  std::int32_t axis_count = 0;
  std::array<std::int8_t, kMaxCards> card_axes{};
  std::array<std::int32_t, 3> driver_version{};  // last triple read
  std::int32_t card_type = 0;                    // card 1's type as last read
};

class Library {
 public:
  explicit Library(std::unique_ptr<Transport> device);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // device_handle: null when no driver could be reached at load.
  std::unique_ptr<Transport> device;
  // Why the last failed request failed, for the trace and diagnostics.
  RequestResult last_request_failure;
  ErrorLog errors;
  StartupState startup;
  AxisTable axes;
  // Every call into the library (an application's export call, a pass of the
  // change tracker's worker, the unload step) runs as one unit under this
  // lock, so that threads never see each other's half-done work on the
  // shared state. Taken first; nobody waits for a thread while holding it.
  std::mutex call_mutex;
  // The three locks exist from load, so no caller is ever without its lock.
  std::mutex motion_mutex;
  std::mutex output_mutex;
  std::mutex profile_mutex;
  std::array<double, 10> dll_info_table{};
  // Last, so that it goes first: its worker uses everything above.
  ChangeTracker tracker;
};

bool library_loaded();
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

// Load and unload as the shared object runs them: the device from
// open_card_device and the trace from VEXA36_TRACE.
void library_load_from_environment();

}  // namespace vexa36
