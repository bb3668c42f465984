// SPDX-License-Identifier: MIT
// The call lock: every export runs as one unit under it, whatever way the
// call ends, and a call waits while another thread holds it. This is what
// keeps two motion calls from interleaving in the one motion block, an output
// bit from being lost and a profile from being half written.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/call_scope.h"
#include "motion_fixture.h"

namespace vexa36::testing {
namespace {

using namespace std::chrono_literals;

// Whether another thread can take the call lock now (it is not left held).
bool lock_free() {
  bool taken = false;
  std::thread([&] {
    taken = call_mutex().try_lock();
    if (taken) call_mutex().unlock();
  }).join();
  return taken;
}

struct LockCase {
  const char* name;
  std::function<void(vexa36sim::Driver&)> prepare;  // what makes the call end this way
  std::function<int()> call;
};

class CallLock : public MotionTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(CallLock, IsReleasedHoweverTheCallEnds) {
  GetParam().prepare(*driver);
  GetParam().call();
  EXPECT_TRUE(lock_free());
}

const LockCase kEndings[] = {
    {"GuardRefusal", [](vexa36sim::Driver&) {}, [] { return ::fast_pmove(0, 10); }},
    {"NullOutParameter", [](vexa36sim::Driver&) {}, [] { return ::get_abs_pos(1, nullptr); }},
    {"ProfileError", [](vexa36sim::Driver&) {}, [] { return ::set_profile(1, 5, 4, 3); }},
    {"Busy", [](vexa36sim::Driver& d) { d.force_status_bits(1, kBusyBit); },
     [] { return ::fast_vmove2(1, 1, 2, 1); }},
    {"BlockRefused", [](vexa36sim::Driver& d) { d.refuse_next_motion(1); },
     [] { return ::fast_pmove(1, 10); }},
    {"FailedRequest", [](vexa36sim::Driver& d) { d.fail_request_in(3); },
     [] { return ::outport_bit(1, 3, 1); }},
    {"Success", [](vexa36sim::Driver&) {}, [] { return ::fast_line2(1, 100, 2, 50); }},
};

INSTANTIATE_TEST_SUITE_P(Endings, CallLock, ::testing::ValuesIn(kEndings),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MotionTest, AnExportWaitsWhileAnotherThreadHoldsTheCallLock) {
  std::unique_lock held(call_mutex());
  std::thread mover([] { ::fast_pmove(1, 10); });
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(request_count(), 0u);
  held.unlock();
  mover.join();
  EXPECT_EQ(blocks().size(), 1u);
}

}  // namespace
}  // namespace vexa36::testing
