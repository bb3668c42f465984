// A library started as an application starts it (auto_set, init_board) on
// one or more simulated cards, with helpers to read back the motion blocks
// and other requests that a call sent.
#pragma once

#include <chrono>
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

  // The newest record of the error log.
  ErrorRecord newest_error() { return lib().card.errors.newest(); }
};

inline bool is_mode_read(const vexa36sim::LoggedRequest& r) {
  return r.is_command(DriverCommand::kReadAxisRegister) && r.word(3) == reg::kMode;
}

}  // namespace vexa36::testing
