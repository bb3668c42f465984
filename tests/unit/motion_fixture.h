// SPDX-License-Identifier: MIT
// A library started as an application starts it (auto_set, init_board) on
// one or more simulated cards, with helpers to read back the motion blocks
// and other requests that a call sent.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "api/library.h"
#include "fixture.h"
#include "vexa36contract/register_map.h"

namespace vexa36::testing {

inline constexpr std::uint32_t kBusyBit = reg::kStatusBusy;

class MotionTest : public LibraryTest {
 protected:
  void SetUp() override { start(1); }

  AxisEntry& entry(int axis) { return lib().axes[axis]; }
  AxisTable& table() { return lib().axes; }
  MotionCommand& block() { return lib().card.motion_block; }

  // The motion blocks sent since the log was last cleared, in order.
  std::vector<vexa36sim::LoggedRequest> motion_requests() {
    std::vector<vexa36sim::LoggedRequest> out;
    for (const auto& r : requests()) {
      if (is_motion(r)) out.push_back(r);
    }
    return out;
  }
  std::vector<MotionCommand> blocks() {
    std::vector<MotionCommand> out;
    for (const auto& r : motion_requests()) out.push_back(r.motion());
    return out;
  }

  // 1-based position, among the requests logged since the last clear, of the
  // n-th request that matches; 0 when there is none. Used to aim
  // fail_request_in at one request of a call after a dry run of the same call.
  std::size_t position_of(const std::function<bool(const vexa36sim::LoggedRequest&)>& match,
                          int n = 1) {
    const auto log = requests();
    for (std::size_t i = 0; i < log.size(); ++i) {
      if (match(log[i]) && --n == 0) return i + 1;
    }
    return 0;
  }

  // The distance that the library keeps as an axis's last move, as a change
  // of its end point shows it while the axis moves: a change to 10^9 pulses
  // (in the move's direction) sends the correction 10^9 minus that distance.
  // 0 when the change is refused, as it is without a recorded move.
  std::int64_t recorded_distance(int axis, int direction = 1) {
    const std::int64_t far = direction * 1000000000LL;
    clear_requests();
    if (::change_pos(axis, static_cast<int>(far)) != 0) return 0;
    for (const Write& w : axis_writes()) {
      if (w.axis == axis && w.offset == reg::kEndPointCorrection) {
        return far - direction * static_cast<std::int64_t>(static_cast<std::int32_t>(w.value));
      }
    }
    return 0;
  }

  // The newest record of the error log.
  ErrorRecord newest_error() { return lib().card.errors.newest(); }
};

inline bool is_mode_read(const vexa36sim::LoggedRequest& r) {
  return r.is_command(DriverCommand::kReadAxisRegister) && r.word(3) == reg::kMode;
}

}  // namespace vexa36::testing
