// SPDX-License-Identifier: MIT
// A started library for the tests of stops, changes, configuration and the
// status and I/O queries: cards counted by auto_set and programmed by
// init_board, the request log empty.
#pragma once

#include <cstdint>
#include <vector>

#include "api/library.h"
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

  std::uint32_t reg_of(int axis, int offset) { return driver->axis_register(axis, offset); }
};

}  // namespace vexa36::testing
