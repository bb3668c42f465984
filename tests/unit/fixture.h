// SPDX-License-Identifier: MIT
// A freshly loaded library on a simulated driver of the test's own, with the
// manual clock, the request log on and the call trace captured.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/library.h"
#include "api/trace.h"
#include "core/call_scope.h"
#include "platform/sim_transport.h"
#include "vexa36.h"
#include "vexa36contract/register_map.h"
#include "vexa36sim/driver.h"

namespace vexa36::testing {

inline bool is_motion(const vexa36sim::LoggedRequest& r) {
  return r.kind == vexa36sim::RequestKind::kMotionCommand;
}

class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { load(vexa36sim::Options{}); }
  void TearDown() override { unload(); }

  // A test that holds the call lock (hold_call_lock) holds it on the newly
  // loaded library too.
  void load(const vexa36sim::Options& options) {
    const bool held = inside_call_.has_value();
    unload();
    driver = std::make_shared<vexa36sim::Driver>(options);
    driver->use_manual_clock();
    driver->enable_log();
    ASSERT_TRUE(library_load(make_sim_transport(driver)));
    if (held) hold_call_lock();
  }

  // Loads with a device handle that is null, as when no driver was found.
  void load_without_device() {
    const bool held = inside_call_.has_value();
    unload();
    driver.reset();
    ASSERT_TRUE(library_load(nullptr));
    if (held) hold_call_lock();
  }

  void unload() {
    inside_call_.reset();
    library_unload();
    trace::set_sink({});
  }

  void load_cards(int cards, int axes_per_card = 4) {
    vexa36sim::Options options;
    options.cards = cards;
    options.axes.fill(axes_per_card);
    load(options);
  }

  // Loads `cards` cards of four axes and starts them as an application does
  // (auto_set, then init_board); the request log is then empty.
  void start(int cards) {
    load_cards(cards);
    ASSERT_EQ(::auto_set(), 4 * cards);
    ASSERT_EQ(::init_board(), cards);
    clear_requests();
  }

  // Ends every move as a sudden stop does (the default mode word carries the
  // immediate-stop request) and lets the card settle, so that the next move
  // of an axis is not refused as busy. Sends nothing through the library.
  void settle() {
    for (int axis = 1; axis <= driver->options().total_axes(); ++axis) {
      driver->set_axis_register(axis, reg::kMode, reg::kModeDefault);
    }
    driver->advance(std::chrono::seconds(1));
  }

  // Holds an axis busy (or lets it go) whatever the card model says.
  void set_busy(int axis, bool busy = true) {
    driver->force_status_bits(axis, busy ? reg::kStatusBusy : 0u);
  }

  // The mode word that the library keeps for an axis (the card's word as last
  // read or written), as the driver sees it: a sudden stop of the axis, busy
  // for the moment, whose read of the card's mode word fails writes the kept
  // word with its own stop request. Bits 3 and 4 (the stop request) are
  // returned cleared. Ends the driver's injected faults and clears the
  // request log.
  std::uint32_t kept_mode_word(int axis) {
    driver->clear_faults();
    set_busy(axis);
    clear_requests();
    driver->fail_request_in(4);  // the guard's two exchanges, the status word, the mode word
    ::sudden_stop(axis);
    set_busy(axis, false);
    std::uint32_t kept = 0xFFFFFFFF;  // no write: nothing kept that a stop would use
    for (const Write& w : axis_writes()) {
      if (w.axis == axis && w.offset == reg::kMode) kept = w.value & ~reg::kModeStopMask;
    }
    clear_requests();
    return kept;
  }

  // Marks the cards matched, as a successful init_board does, for tests of the
  // guard alone.
  void mark_axes_ready() {
    StartupState& s = lib().card.startup;
    s.axes_ready = 1;
  }

  // Register writes (driver command 9) logged since the last clear: axis, offset, value.
  struct Write {
    int axis;
    int offset;
    std::uint32_t value;
    bool operator==(const Write&) const = default;
  };
  std::vector<Write> axis_writes() {
    std::vector<Write> out;
    for (const auto& r : requests()) {
      if (r.is_command(DriverCommand::kWriteAxisRegister)) {
        out.push_back({r.word(2), r.word(3), static_cast<std::uint32_t>(r.word(4))});
      }
    }
    return out;
  }

  std::vector<vexa36sim::LoggedRequest> requests() { return driver->log(); }
  std::size_t request_count() { return driver->log().size(); }
  void clear_requests() { driver->clear_log(); }

  // For tests that call the library's internal functions directly, or make
  // the change tracker's passes themselves: the rest of the test runs as one
  // call, under the call lock, as an export's body would. A worker started
  // meanwhile waits for the lock until the fixture unloads the library; such
  // a test must not unload it itself, which would wait for the worker.
  void hold_call_lock() { inside_call_.emplace(); }

  std::shared_ptr<vexa36sim::Driver> driver;

 private:
  std::optional<CallScope> inside_call_;
};

}  // namespace vexa36::testing
