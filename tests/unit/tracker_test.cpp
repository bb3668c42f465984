// SPDX-License-Identifier: MIT
// The change of end point on the moving simulated card, and the change
// tracker's worker that finishes what the card cannot. Most tests hold the
// call lock for their whole run, so that the worker, once asked for, never
// gets a pass of its own: they make its passes themselves (tracker_poll, on
// the manual clock), each exactly where the test needs it. Two tests let the
// worker run by itself in real time: a change arriving just as it ends, and
// the unload while it runs.
#include "control/tracker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "control_fixture.h"
#include "core/call_scope.h"
#include "core/error_codes.h"
#include "forwarding_transport.h"
#include "vexa36contract/register_map.h"

namespace vexa36::testing {
namespace {

using DC = vexa36::DriverCommand;

class TrackerTest : public ControlTest {
 protected:
  void advance(double seconds) {
    driver->advance(std::chrono::nanoseconds(std::llround(seconds * 1e9)));
  }

  // The rest of the test runs as one call: the worker, once started, waits
  // for the lock until the library is unloaded, and the test makes the passes.
  void make_passes_by_hand() { hold_call_lock(); }
  // One pass of the worker; true when a change was still pending.
  static bool pass() {
    CallScope call;
    return tracker_poll();
  }

  // For the tests that let the worker run by itself: waits, bounded, for it
  // to do its part in real time.
  static bool eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 10000; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Read under the call lock, as the worker may be in a pass.
  static bool pending(int axis) {
    CallScope call;
    return lib().tracker.pending(axis, lib().axes);
  }
  static bool worker_running() {
    CallScope call;
    return lib().tracker.worker_running();
  }
  static bool worker_ended() {
    return eventually([] { return !worker_running(); });
  }
  static bool applied(int axis) {
    return eventually([axis] { return !pending(axis); });
  }

  int position(int axis) { return driver->model()->absolute_position(axis); }
  int relative(int axis) { return driver->model()->relative_position(axis); }
  bool moving(int axis) { return driver->model()->move_state(axis).moving; }

  int motion_blocks_for(int axis) {
    int n = 0;
    for (const auto& r : requests()) {
      n += r.kind == vexa36sim::RequestKind::kMotionCommand && r.motion().axis == axis;
    }
    return n;
  }

  // The end-point correction that a change of the running move to `target`
  // writes to the card (register 12); none when the change was refused or
  // had to stop the axis.
  std::optional<std::int32_t> correction_for(int axis, int target) {
    clear_requests();
    if (::change_pos(axis, target) != 0) return std::nullopt;
    for (const Write& w : axis_writes()) {
      if (w.axis == axis && w.offset == reg::kEndPointCorrection) {
        return static_cast<std::int32_t>(w.value);
      }
    }
    return std::nullopt;
  }

  // A move of `distance` pulses that has run for a while: about 4000 pulses
  // done either way (accelerated moves run at 8056 pulses/s, constant-speed
  // ones at 2014).
  void start_move(int axis, bool accelerated, int distance) {
    ASSERT_EQ(accelerated ? ::fast_pmove(axis, distance) : ::con_pmove(axis, distance), 0);
    advance(accelerated ? 0.5 : 2.0);
    ASSERT_GT(std::abs(relative(axis)), 3000);
    ASSERT_LT(std::abs(relative(axis)), 6000);
    clear_requests();
  }
};

// ---- The worked figures, on the card ----

struct ChangeCase {
  const char* name;
  int cards;
  int axis;
  bool accelerated;
  int distance;
  int target;
  std::optional<int> correction;  // written to register 12; none: the axis is stopped
};

class ChangeOnTheCard : public TrackerTest, public ::testing::WithParamInterface<ChangeCase> {
 protected:
  void SetUp() override {
    start(GetParam().cards);
    make_passes_by_hand();
    start_move(GetParam().axis, GetParam().accelerated, GetParam().distance);
  }
};

TEST_P(ChangeOnTheCard, EndsAtTheNewEndPoint) {
  const ChangeCase& c = GetParam();
  ASSERT_EQ(::change_pos(c.axis, c.target), 0);
  if (c.correction) {
    EXPECT_EQ(axis_writes(), (std::vector<Write>{{c.axis, reg::kConfig, reg::kConfigPositionChange},
                                                 {c.axis, reg::kEndPointCorrection,
                                                  static_cast<std::uint32_t>(*c.correction)}}));
    const auto log = requests();
    ASSERT_TRUE(log.back().is_command(DC::kPositionChange));
    EXPECT_EQ(log.back().word(2), c.axis);
    EXPECT_EQ(log.back().word(3), *c.correction);
    EXPECT_FALSE(pending(c.axis));
    EXPECT_FALSE(worker_running());
  } else {
    // Position changes enabled, then the stop: nothing else moves the axis
    // until a pass.
    const std::uint32_t request =
        c.accelerated ? reg::kModeStopDecelerate : reg::kModeStopImmediate;
    const auto writes = axis_writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0], (Write{c.axis, reg::kConfig, reg::kConfigPositionChange}));
    EXPECT_EQ(writes[1].axis, c.axis);
    EXPECT_EQ(writes[1].offset, reg::kMode);
    EXPECT_EQ(writes[1].value & reg::kModeStopMask, request);
    EXPECT_EQ(motion_blocks_for(c.axis), 0);
    EXPECT_TRUE(pending(c.axis));
    EXPECT_TRUE(worker_running());
    advance(1.0);  // the axis comes to rest; the next pass starts the rest of the way
    EXPECT_TRUE(pass());
    EXPECT_FALSE(pending(c.axis));
    EXPECT_EQ(motion_blocks_for(c.axis), 1);
  }
  advance(10.0);
  EXPECT_FALSE(pass()) << "nothing left for the worker";
  EXPECT_FALSE(moving(c.axis));
  EXPECT_EQ(position(c.axis), c.target);
}

// A second change of the same move counts from where the first one put the
// end point.
TEST_F(TrackerTest, ASecondChangeCountsFromTheFirstOnesEndPoint) {
  start_move(1, true, 10000);
  ASSERT_EQ(correction_for(1, 15000), 5000);
  EXPECT_EQ(correction_for(1, 14000), -1000);
  advance(10.0);
  EXPECT_EQ(position(1), 14000);
}

const ChangeCase kChanges[] = {
    {"Longer", 1, 1, true, 10000, 15000, 5000},
    {"Shorter", 1, 1, true, 10000, 6000, -4000},
    {"NegativeLonger", 1, 2, true, -10000, -15000, 5000},
    {"NegativeShorter", 1, 2, true, -10000, -6000, -4000},
    {"ConstantSpeedShorter", 1, 3, false, 10000, 6000, -4000},
    {"PassedDecelerating", 1, 1, true, 10000, 3000, std::nullopt},
    {"PassedSudden", 1, 4, false, 10000, 3000, std::nullopt},
    {"PassedNegative", 1, 2, true, -10000, -3000, std::nullopt},
    {"PassedBackBeyondTheStart", 1, 1, true, 10000, -500, std::nullopt},
    {"Axis20OfSixCards", 6, 20, true, 10000, 3000, std::nullopt},
    {"Axis24Longer", 6, 24, true, 10000, 15000, 5000},
};

INSTANTIATE_TEST_SUITE_P(TrackerFigures, ChangeOnTheCard, ::testing::ValuesIn(kChanges),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TrackerTest, AtTheNewEndPointTheAxisIsBroughtBackAfterItsMove) {
  make_passes_by_hand();
  start_move(1, true, 10000);
  const int here = relative(1);
  ASSERT_EQ(::change_pos(1, here), 0);
  EXPECT_TRUE(moving(1));  // not stopped
  EXPECT_TRUE(pass());     // busy: the way back waits for the move's end
  EXPECT_TRUE(pending(1));
  EXPECT_EQ(motion_blocks_for(1), 0);
  advance(2.0);  // the move ends at 10000
  EXPECT_TRUE(pass());
  EXPECT_FALSE(pending(1));
  advance(3.0);
  EXPECT_FALSE(pass());
  EXPECT_EQ(position(1), here);
}

// ---- The states of a change ----

const char* name_of(ChangeState s) {
  switch (s) {
    case ChangeState::kNone:
      return "none";
    case ChangeState::kApplied:
      return "applied";
    case ChangeState::kPending:
      return "pending";
    case ChangeState::kDropped:
      return "dropped";
    case ChangeState::kCancelled:
      return "cancelled";
    case ChangeState::kSuperseded:
      return "superseded";
  }
  return "?";
}

// A scene on axis 1, from a move of 10000 pulses about 4000 done, then the
// state of its change; then the axis comes to rest, a pass of the worker, and
// the state again.
class ChangeStates;
struct StateCase {
  const char* name;
  std::function<void(ChangeStates&)> scene;
  ChangeState after_scene;
  ChangeState after_pass;
  int follow_up_blocks;  // motion blocks of the worker's pass
};

class ChangeStates : public TrackerTest, public ::testing::WithParamInterface<StateCase> {
 public:
  // For the scenes.
  void wait(double seconds) { advance(seconds); }
  vexa36sim::Driver& card() { return *driver; }
  static bool one_pass() { return pass(); }

 protected:
  void SetUp() override {
    TrackerTest::SetUp();
    make_passes_by_hand();
    start_move(1, true, 10000);
  }
  static ChangeState state() { return lib().tracker.state(1, lib().axes); }
};

TEST_P(ChangeStates, FollowTheChangesWay) {
  const StateCase& c = GetParam();
  c.scene(*this);
  EXPECT_STREQ(name_of(state()), name_of(c.after_scene));
  advance(3.0);
  clear_requests();
  pass();
  EXPECT_STREQ(name_of(state()), name_of(c.after_pass));
  EXPECT_EQ(motion_blocks_for(1), c.follow_up_blocks);
}

const StateCase kStateCases[] = {
    {"NoneAsked", [](ChangeStates&) {}, ChangeState::kNone, ChangeState::kNone, 0},
    {"CorrectionOnTheCard", [](ChangeStates&) { ASSERT_EQ(::change_pos(1, 15000), 0); },
     ChangeState::kApplied, ChangeState::kApplied, 0},
    {"PassedThenFollowUp", [](ChangeStates&) { ASSERT_EQ(::change_pos(1, 3000), 0); },
     ChangeState::kPending, ChangeState::kApplied, 1},
    {"AtTheEndPointWaitsForTheMove",
     [](ChangeStates& t) {
       const int here = t.card().model()->relative_position(1);
       ASSERT_EQ(::change_pos(1, here), 0);
       EXPECT_TRUE(ChangeStates::one_pass());  // still moving: left for a later pass
     },
     ChangeState::kPending, ChangeState::kApplied, 1},
    {"UnreadablePosition",
     [](ChangeStates& t) {
       t.card().fail_next_command(DC::kReadRelativePosition);
       ASSERT_EQ(::change_pos(1, 3000), -1);
     },
     ChangeState::kDropped, ChangeState::kDropped, 0},
    {"CorrectionNotAnnounced",
     [](ChangeStates& t) {
       t.card().fail_next_command(DC::kPositionChange);
       ASSERT_EQ(::change_pos(1, 15000), -1);
     },
     ChangeState::kDropped, ChangeState::kDropped, 0},
    {"StoppedByTheApplication",
     [](ChangeStates&) {
       ASSERT_EQ(::change_pos(1, 3000), 0);
       ASSERT_EQ(::sudden_stop(1), 0);
     },
     ChangeState::kCancelled, ChangeState::kCancelled, 0},
    {"ANewPointMove",
     [](ChangeStates& t) {
       ASSERT_EQ(::change_pos(1, 3000), 0);
       t.wait(1.0);
       ASSERT_EQ(::con_pmove(1, 100), 0);
     },
     ChangeState::kSuperseded, ChangeState::kSuperseded, 0},
    {"AVelocityMove",
     [](ChangeStates& t) {
       ASSERT_EQ(::change_pos(1, 3000), 0);
       t.wait(1.0);
       ASSERT_EQ(::con_vmove(1, 1), 0);
       ASSERT_EQ(::sudden_stop(1), 0);
     },
     ChangeState::kSuperseded, ChangeState::kSuperseded, 0},
    {"ARefusedMoveLeavesItPending",
     [](ChangeStates&) {
       ASSERT_EQ(::change_pos(1, 3000), 0);
       ASSERT_EQ(::con_pmove(1, 100), -1);  // still decelerating: busy
     },
     ChangeState::kPending, ChangeState::kApplied, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, ChangeStates, ::testing::ValuesIn(kStateCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The record alone: what each step does to it and to the last move's record.
TEST(PositionChangeRecord, StepsOfTheRecord) {
  AxisTable table;
  table[2].last_distance = 10000;
  ChangeTracker t;
  EXPECT_EQ(t.state(2, table), ChangeState::kNone);
  t.cancel(2, table);
  EXPECT_EQ(t.state(2, table), ChangeState::kNone) << "nothing pending to cancel";

  t.ask(2, 3000, table);
  EXPECT_EQ(t.change(2), (PositionChange{ChangeState::kPending, 3000, 0}));
  t.settle(2, ChangeState::kPending, table);
  EXPECT_TRUE(t.pending(2, table));
  t.settle(2, ChangeState::kApplied, table);
  EXPECT_EQ(t.state(2, table), ChangeState::kApplied);
  EXPECT_EQ(table[2].last_distance, 3000);
  t.cancel(2, table);
  EXPECT_EQ(t.state(2, table), ChangeState::kApplied) << "an applied change stays applied";

  t.ask(2, 5000, table);
  t.settle(2, ChangeState::kDropped, table);
  EXPECT_EQ(t.state(2, table), ChangeState::kDropped);
  EXPECT_EQ(table[2].last_distance, 3000) << "a dropped change keeps the last move's record";

  t.ask(2, 6000, table);
  ++table.moves_started[1];  // a new move of axis 2
  EXPECT_EQ(t.state(2, table), ChangeState::kSuperseded);
  EXPECT_FALSE(t.pending(2, table));
  t.ask(2, 7000, table);
  EXPECT_TRUE(t.pending(2, table)) << "a change of the new move";
  t.cancel(2, table);
  EXPECT_EQ(t.state(2, table), ChangeState::kCancelled);
  EXPECT_EQ(t.state(1, table), ChangeState::kNone) << "other axes untouched";
}

// ---- Requests that cannot be carried out ----

TEST_F(TrackerTest, WithoutARecordedPointMoveTheChangeIsRefused) {
  ASSERT_EQ(::fast_vmove(1, 1), 0);
  advance(0.5);
  clear_requests();
  EXPECT_EQ(::change_pos(1, 3000), -1);
  EXPECT_EQ(::get_last_err(), err::kAxisNumber);
  EXPECT_FALSE(pending(1));
  EXPECT_FALSE(worker_running());
  EXPECT_EQ(reg_of(1, reg::kMode) & reg::kModeStopMask, reg::kModeStopRunning);
}

TEST_F(TrackerTest, UnreadableRelativePositionRefusesTheChange) {
  start_move(1, true, 10000);
  driver->fail_next_command(DC::kReadRelativePosition);
  EXPECT_EQ(::change_pos(1, 3000), -1);
  EXPECT_EQ(::get_last_err(), err::kTransfer);
  EXPECT_FALSE(pending(1));
  EXPECT_TRUE(moving(1));
  EXPECT_EQ(correction_for(1, 12000), 2000) << "the move's end point is still 10000";
}

TEST_F(TrackerTest, CorrectionThatDoesNotReachTheCardIsReported) {
  start_move(1, true, 10000);
  for (DC failing : {DC::kWriteAxisRegister, DC::kPositionChange}) {
    // After the checks (guards, status, version, configuration word read and
    // write) and the relative position read: the correction's write.
    if (failing == DC::kWriteAxisRegister) {
      driver->fail_request_in(2 * kGuardRequests + 6);
    } else {
      driver->fail_next_command(failing);
    }
    EXPECT_EQ(::change_pos(1, 15000), -1) << static_cast<int>(failing);
    EXPECT_FALSE(pending(1));
  }
  EXPECT_EQ(correction_for(1, 12000), 2000) << "the move's end point is still 10000";
}

// ---- The worker ----

TEST_F(TrackerTest, TheApplicationsStopCancelsThePendingChange) {
  make_passes_by_hand();
  start_move(1, true, 10000);
  ASSERT_EQ(::change_pos(1, 3000), 0);
  ASSERT_TRUE(pending(1));
  EXPECT_EQ(::decel_stop(1), 0);
  EXPECT_FALSE(pending(1));
  advance(1.0);
  EXPECT_FALSE(pass());
  EXPECT_EQ(motion_blocks_for(1), 0);
  EXPECT_GT(position(1), 3000);
}

// A transport on which reads of the pulses still to output fail on demand.
class RemainingPulsesFail : public ForwardingTransport {
 public:
  using ForwardingTransport::ForwardingTransport;
  RequestResult device_command(DeviceCommand& block) override {
    if (failing && block.word[0] == static_cast<std::int32_t>(DC::kReadAxisRegister) &&
        block.word[3] == reg::kRemainingPulses) {
      ++failures;
      return RequestResult::refused();
    }
    return ForwardingTransport::device_command(block);
  }
  std::atomic<bool> failing{false};
  std::atomic<int> failures{0};
};

class TrackerFaultTest : public TrackerTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    auto transport = std::make_unique<RemainingPulsesFail>(make_sim_transport(driver));
    faults = transport.get();
    library_unload();
    ASSERT_TRUE(library_load(std::move(transport)));
    make_passes_by_hand();
    ASSERT_EQ(::auto_set(), 4);
    ASSERT_EQ(::init_board(), 1);
    start_move(1, true, 10000);
    faults->failing = true;
    ASSERT_EQ(::change_pos(1, 3000), 0);
    advance(1.0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pass());
    ASSERT_EQ(faults->failures, 3);
  }
  RemainingPulsesFail* faults = nullptr;
};

TEST_F(TrackerFaultTest, UnreadableRemainderKeepsTheChangePending) {
  EXPECT_TRUE(pending(1));
  EXPECT_EQ(motion_blocks_for(1), 0);
  faults->failing = false;
  EXPECT_TRUE(pass());
  EXPECT_FALSE(pending(1));
  advance(3.0);
  EXPECT_FALSE(pass());
  EXPECT_EQ(position(1), 3000);
}

TEST_F(TrackerFaultTest, ANewMoveSupersedesThePendingChange) {
  const int stopped_at = position(1);
  ASSERT_EQ(::fast_pmove(1, 500), 0);
  EXPECT_FALSE(pending(1));
  faults->failing = false;
  EXPECT_FALSE(pass());
  advance(3.0);
  EXPECT_EQ(position(1), stopped_at + 500);
  EXPECT_EQ(motion_blocks_for(1), 1);
}

// Velocity and homing moves supersede a pending change as point moves do:
// once they end, the worker must not move the axis on its own.
struct ContinuousMoveCase {
  const char* name;
  int(VEXA36_CALL* start)(int axis, int dir);
};

class TrackerSupersede : public TrackerFaultTest,
                         public ::testing::WithParamInterface<ContinuousMoveCase> {};

TEST_P(TrackerSupersede, ContinuousMoveCancelsThePendingChange) {
  ASSERT_EQ(GetParam().start(1, 1), 0);
  EXPECT_FALSE(pending(1));
  ASSERT_EQ(::sudden_stop(1), 0);
  faults->failing = false;
  EXPECT_FALSE(pass());
  advance(3.0);
  EXPECT_EQ(motion_blocks_for(1), 1);
}

INSTANTIATE_TEST_SUITE_P(Moves, TrackerSupersede,
                         ::testing::Values(ContinuousMoveCase{"ConVmove", ::con_vmove},
                                           ContinuousMoveCase{"FastVmove", ::fast_vmove},
                                           ContinuousMoveCase{"ConHmove", ::con_hmove},
                                           ContinuousMoveCase{"FastHmove", ::fast_hmove}),
                         [](const auto& p) { return std::string(p.param.name); });

// The worker by itself, in real time. A change that arrives just as the
// worker is about to end is never lost: either the running worker takes it
// or a new one starts.
TEST_F(TrackerTest, ChangeArrivingAsTheWorkerEndsIsNotLost) {
  for (int round = 0; round < 20; ++round) {
    const int start1 = position(1), start2 = position(2);
    ASSERT_EQ(::fast_pmove(1, 10000), 0);
    ASSERT_EQ(::fast_pmove(2, 10000), 0);
    advance(0.5);
    ASSERT_EQ(::change_pos(1, 3000), 0);
    advance(0.2);
    ASSERT_TRUE(applied(1));
    ASSERT_EQ(::change_pos(2, 3000), 0);
    advance(0.2);
    ASSERT_TRUE(applied(2)) << round;
    advance(3.0);
    ASSERT_TRUE(worker_ended());
    ASSERT_EQ(position(1), start1 + 3000) << round;
    ASSERT_EQ(position(2), start2 + 3000) << round;
  }
}

// ---- Unload ----

TEST_F(TrackerTest, UnloadEndsTheWorkerAndStopsEveryAxis) {
  ASSERT_EQ(::fast_pmove(2, 100000), 0);
  start_move(1, true, 100000);
  ASSERT_EQ(::change_pos(1, 1000), 0);  // decelerating; the clock stands still
  ASSERT_TRUE(worker_running());
  library_unload();  // returns only once the worker has ended
  for (int axis : {1, 2}) {
    EXPECT_EQ(reg_of(axis, reg::kMode) & reg::kModeStopMask, reg::kModeStopImmediate);
    EXPECT_FALSE(moving(axis));
  }
  advance(1.0);
  EXPECT_EQ(motion_blocks_for(1), 0);
}

}  // namespace
}  // namespace vexa36::testing
