// A started library for the tests of stops, changes, configuration and the
// status and I/O queries: cards counted by auto_set and programmed by
// init_board, the request log empty.
#pragma once

#include <cstdint>
#include <vector>

#include "core/library.h"
#include "fixture.h"
#include "vexa36sim/card_model.h"

namespace vexa36::testing {

class ControlTest : public LibraryTest {
 protected:
  // The guard's two exchanges come first in every guarded call.
  static constexpr int kGuardRequests = 2;

  void SetUp() override { start(1); }

  // Fails the n-th request after the guard of the next guarded call.
  void fail_after_guard(int n) { driver->fail_request_in(kGuardRequests + n); }

  // Register writes (driver command 9) of the log: axis, offset, value.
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

  std::uint32_t reg_of(int axis, int offset) { return driver->axis_register(axis, offset); }
};

}  // namespace vexa36::testing
