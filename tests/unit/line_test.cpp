// SPDX-License-Identifier: MIT
#include "control/line.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

#include "core/error_codes.h"
#include "motion_fixture.h"

namespace vexa36::testing {
namespace {

// Starts constant-speed and accelerated line moves through the exported functions on simulated
// cards and checks the motion blocks that arrive there. The vector speed is split among the axes
// by each one's share of the path length, and most expected numbers follow from the defaults of
// 2000 pulses/s at the start, 8000 running and 80000 for the acceleration. Some tests call the
// internal profile calculation directly and hold the call lock while they do. Where one test makes
// several moves, settle() stands between them, because a busy axis refuses a move.
constexpr int kIntMin = std::numeric_limits<int>::min();

class LineTest : public MotionTest {
 protected:
  // The speed that a block's speed slot stands for, and one count of it.
  static double speed_of(std::int32_t count, const MotionCommand& b) {
    // One count is worth 1007 / divisor pulses/s. With divisor 6873 that is about 0.1465, so 8190
    // counts stand for about 1200 pulses/s.
    return count * 1007.0 / b.speed_divisor;
  }
  // Serves as the tolerance of the speed checks, since converting a speed to whole counts can
  // shift it by a fraction of a count.
  static double unit_of(const MotionCommand& b) { return 1007.0 / b.speed_divisor; }

  // The divisor of the next point move of an idle axis: 1 when its speeds are
  // converted from its own maximum speed again, as after every line.
  std::int32_t next_point_move_divisor(int axis) {
    settle();
    clear_requests();
    // A refused move and a missing block both give 0, so a caller that expects 1 fails in either
    // case.
    if (::con_pmove(axis, 10) != 0) return 0;
    const auto b = blocks();
    return b.empty() ? 0 : b.back().speed_divisor;
  }
};

// ---- Constant-speed lines ----

TEST_F(LineTest, ComponentSpeedsAreTheVectorSpeedScaledByEachShare) {
  // The path is 5000 pulses long, so the shares are 0.6 and 0.8 and the vector speed of 2000
  // splits into 1200 and 1600.
  ASSERT_EQ(::con_line2(1, 3000, 2, 4000), 0);
  const auto b = blocks();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].axis, 1);
  // The remaining count runs down to 1 in the last block, while the sequence number is shared by
  // the group.
  EXPECT_EQ(b[0].group_remaining, 2);
  EXPECT_EQ(b[1].axis, 2);
  EXPECT_EQ(b[1].group_remaining, 1);
  EXPECT_EQ(b[0].group_seq, b[1].group_seq);
  EXPECT_EQ(b[0].block_type, 2);
  EXPECT_EQ(b[0].pulse_count, 3000);
  EXPECT_EQ(b[1].pulse_count, 4000);
  EXPECT_NEAR(speed_of(b[0].speed_slot1, b[0]), 1200.0, unit_of(b[0]));
  EXPECT_NEAR(speed_of(b[1].speed_slot1, b[1]), 1600.0, unit_of(b[1]));
  // Each axis's unit comes from its own component speed (1007 / (v / 8191)),
  // not from the axis's maximum speed.
  EXPECT_EQ(b[0].speed_divisor, 6873);
  // 1007 * 8191 / 1600 = 5155.2 is cut to 5155, and axis 1 with its 1200 gives 6873.6, cut to
  // 6873.
  EXPECT_EQ(b[1].speed_divisor, 5155);
  // The line counts as one command although it sent two blocks.
  EXPECT_EQ(::get_cmd_counter(), 1);
  EXPECT_EQ(::get_conspeed(1), 2000.0);  // the axis's own setting is untouched
  EXPECT_EQ(recorded_distance(1), 3000);
  EXPECT_EQ(recorded_distance(2), 4000);
  EXPECT_EQ(next_point_move_divisor(1), 1);
}

// A line is the axes' last move for a change of end point: passed, a
// constant-speed line's axis stops at once, an accelerated one's decelerates.
TEST_F(LineTest, ALinesKindDecidesTheStopOfAPassedChange) {
  hold_call_lock();  // the change tracker's worker makes no pass meanwhile
  for (bool accelerated : {false, true}) {
    SCOPED_TRACE(accelerated);
    ASSERT_EQ(accelerated ? ::fast_line2(1, 30000, 2, 40000) : ::con_line2(1, 30000, 2, 40000), 0);
    // At a component speed of 1200 pulses/s the constant-speed axis is well past 100 pulses after
    // a second and far from its end at 30000, so the change below asks for a point already passed.
    driver->advance(std::chrono::seconds(1));
    clear_requests();
    ASSERT_EQ(::change_pos(1, 100), 0);
    const auto writes = axis_writes();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back().offset, reg::kMode);
    EXPECT_EQ(writes.back().value & reg::kModeStopMask,
              accelerated ? reg::kModeStopDecelerate : reg::kModeStopImmediate);
    ::sudden_stop2(1, 2);
    // The second round needs idle axes, or its line would be refused as busy.
    settle();
  }
}

TEST_F(LineTest, AxesWithoutDistanceGetBlocksOfNoPulsesAtTheLowestRegister) {
  // Axis 1 covers the whole path and so gets the full 2000. The other two still need blocks,
  // because the group's countdown includes them.
  ASSERT_EQ(::con_line3(1, -500, 2, 0, 3, 0), 0);
  const auto b = blocks();
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].pulse_count, 500);
  // The pulse count is a magnitude; the direction travels in bit 0x800 of the mode word.
  EXPECT_NE(b[0].mode_word & 0x800, 0);
  EXPECT_NEAR(speed_of(b[0].speed_slot1, b[0]), 2000.0, unit_of(b[0]));
  for (int i : {1, 2}) {
    EXPECT_EQ(b[i].pulse_count, 0);
    EXPECT_EQ(b[i].speed_slot1, 1);
  }
  EXPECT_EQ(b[2].group_remaining, 1);
}

// ---- Accelerated lines ----

TEST_F(LineTest, AcceleratedLineSendsPreparedBlocksAndKeepsTheStoredProfiles) {
  ASSERT_EQ(::fast_line2(1, 1000000, 2, 1), 0);
  const auto b = blocks();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].block_type, 3);
  EXPECT_NEAR(speed_of(b[0].speed_slot2, b[0]), 8000.0, unit_of(b[0]));
  EXPECT_NEAR(speed_of(b[0].speed_slot1, b[0]), 2000.0, unit_of(b[0]));
  // Axis 2's share gives 0.008 pulses/s, raised to 0.02: unit 0.01, 2 counts.
  EXPECT_EQ(b[1].speed_divisor, 100700);
  EXPECT_EQ(b[1].speed_slot2, 2);
  EXPECT_EQ(b[1].pulse_count, 1);
  // An accelerated line writes 0 to this register of both axes, as an accelerated point move does
  // for its axis.
  const std::vector<Write> writes = {{1, reg::kMoveStart, 0}, {2, reg::kMoveStart, 0}};
  EXPECT_EQ(axis_writes(), writes);
  double low = 0, high = 0, accel = 0;
  ASSERT_EQ(::get_profile(2, &low, &high, &accel), 0);
  // Axis 2 ran at 0.02 pulses/s, yet its stored running speed is still 8000: the line's profile is
  // not written back to the axis.
  EXPECT_EQ(high, 8000.0);
  EXPECT_EQ(next_point_move_divisor(2), 1);
}

TEST(LeadAxis, LargestDistanceWinsAndTheFirstOnATie) {
  EXPECT_EQ(lead_axis_index(std::vector<int>{10000, 10000, 5000}), 0u);
  // A later axis takes the lead only with a strictly larger distance, so of the two sevens the
  // first wins.
  EXPECT_EQ(lead_axis_index(std::vector<int>{5, 7, 7}), 1u);
  EXPECT_EQ(lead_axis_index(std::vector<int>{1, 2, 3, 4}), 3u);
  EXPECT_EQ(lead_axis_index(std::vector<int>{0, 0}), 0u);
}

// A trapezoidal move's duration from its distance and profile.
double trapezoid_time(double d, double low, double high, double accel) {
  // Running at high speed throughout would take d / high. Each of the two ramps falls short of
  // that by (high - low)^2 / (2 * accel) pulses, which costs the second term. For 10000 pulses
  // from 2000 to 8000 at 80000 this is 1.25 + 0.05625 = 1.30625 s. It holds for a distance long
  // enough to reach the high speed.
  return d / high + (high - low) * (high - low) / (accel * high);
}

TEST_F(LineTest, ComponentBelowTheLowestRunningSpeedRunsAtIt) {
  hold_call_lock();  // fast_line_profiles is internal
  const std::vector<int> d = {1000000, 1};
  const auto p = fast_line_profiles(d);
  EXPECT_EQ(p[1].low_speed, kLowestComponentSpeed);
  EXPECT_EQ(p[1].high_speed, kLowestComponentSpeed);
  // The share of one millionth turns 80000 into 0.08, while the running speed of 0.008 is lifted
  // to the minimum.
  EXPECT_NEAR(p[1].accel, 0.08, 1e-6);  // the acceleration is not raised
  EXPECT_NEAR(p[0].low_speed, 2000.0, 1e-6);
  EXPECT_NEAR(p[0].high_speed, 8000.0, 1e-6);
}

TEST_F(LineTest, RunningSpeedRuleExcludesTheStartSpeedRule) {
  hold_call_lock();  // fast_line_profiles is internal
  ASSERT_EQ(::set_vector_profile(0.0, 8000.0, 80000.0), 0);
  const auto p = fast_line_profiles(std::vector<int>{1000000, 1});
  EXPECT_EQ(p[0].low_speed, 0.0);
  // The average-speed rule would give about 1 / 125.1 + 0.01 = 0.018 here, so the minimum of 0.02
  // shows that the running-speed rule was applied instead.
  EXPECT_EQ(p[1].low_speed, kLowestComponentSpeed);
}

TEST_F(LineTest, ComponentBelowTheLowestStartSpeedRunsAtItsAverageSpeed) {
  hold_call_lock();  // fast_line_profiles is internal
  ASSERT_EQ(::set_vector_profile(1.0, 8000.0, 80000.0), 0);
  const std::vector<int> d = {1000, 10};
  const auto p = fast_line_profiles(d);
  // Axis 2 has a share of about 0.01, so its running speed of 80 is high enough but its start
  // speed of about 0.01 is not.
  const double c1 = 1000 / std::hypot(1000.0, 10.0);
  const double duration = trapezoid_time(1000, c1, 8000 * c1, 80000 * c1);
  // The lead axis needs about 0.225 s, so 10 pulses in that time give about 44.46 pulses/s with
  // the 0.01 added. Equal start and running speeds mean that this axis has no ramp.
  EXPECT_NEAR(p[1].low_speed, 10 / duration + 0.01, 1e-9);
  EXPECT_EQ(p[1].high_speed, p[1].low_speed);
  EXPECT_NEAR(p[0].low_speed, c1, 1e-12);
  EXPECT_NEAR(p[0].high_speed, 8000 * c1, 1e-9);
}

TEST_F(LineTest, SharesOfThreeAndFourAxesFollowThePathLength) {
  hold_call_lock();  // fast_line_profiles is internal
  // The path length is 500, hence the shares 0.6 and 0.8. An axis without distance has share 0 and
  // is lifted to the lowest speed.
  const auto p = fast_line_profiles(std::vector<int>{300, 0, 400, 0});
  EXPECT_NEAR(p[0].high_speed, 8000 * 0.6, 1e-9);
  EXPECT_NEAR(p[2].high_speed, 8000 * 0.8, 1e-9);
  EXPECT_NEAR(p[2].accel, 80000 * 0.8, 1e-9);
  EXPECT_EQ(p[1].high_speed, kLowestComponentSpeed);
}

// ---- Every prepared distance 0 (the compensation can cancel a distance) ----

class CancelledDistances : public LineTest {
 protected:
  // A compensation of -10 turns a requested distance of 10 into 0. The first accepted move uses up
  // the armed state, so this has to be called again before the next line.
  void cancel(int axes) {
    for (int axis = 1; axis <= axes; ++axis) {
      entry(axis).backlash_state = kBacklashArmed;
      entry(axis).backlash_amount = -10;
    }
  }
};

TEST_F(CancelledDistances, TwoAxisLinesSendBlocksAtTheLowestSpeeds) {
  cancel(2);
  ASSERT_EQ(::con_line2(1, 10, 2, 10), 0);
  settle();
  cancel(2);
  ASSERT_EQ(::fast_line2(1, 10, 2, 10), 0);
  const auto b = blocks();
  ASSERT_EQ(b.size(), 4u);
  for (int i : {0, 1}) {
    EXPECT_EQ(b[i].pulse_count, 0);
    EXPECT_EQ(b[i].speed_slot1, 1);
  }
  // Blocks 2 and 3 belong to the accelerated line; 0.02 pulses/s in units of 0.01 makes 2 counts.
  for (int i : {2, 3}) {
    EXPECT_EQ(b[i].pulse_count, 0);
    EXPECT_EQ(b[i].speed_divisor, 100700);  // unit from 0.02 pulses/s
    EXPECT_EQ(b[i].speed_slot1, 2);
    EXPECT_EQ(b[i].speed_slot2, 2);
  }
  EXPECT_EQ(::get_cmd_counter(), 2);
}

TEST_F(CancelledDistances, ThreeAxisAcceleratedLineSendsTheLowestSpeeds) {
  cancel(3);
  ASSERT_EQ(::fast_line3(1, 10, 2, 10, 3, 10), 0);
  for (const MotionCommand& b : blocks()) EXPECT_EQ(b.speed_slot2, 2);
}

TEST_F(CancelledDistances, FourAxisLinesSendNothing) {
  cancel(4);
  ASSERT_EQ(::con_line4(1, 10, 2, 10, 3, 10, 4, 10), 0);
  cancel(4);
  ASSERT_EQ(::fast_line4(1, 10, 2, 10, 3, 10, 4, 10), 0);
  EXPECT_TRUE(blocks().empty());
  // Both lines took a sequence number although nothing was sent, while the command counter below
  // stayed at 0.
  EXPECT_EQ(block().group_seq, 2);
  EXPECT_EQ(::get_cmd_counter(), 0);
}

// ---- Checks ----

struct LineRefusal {
  const char* name;
  std::function<int()> call;
  // Axes that are made busy before the call.
  std::vector<int> busy;
  int error;
};

class LineRefusalTable : public MotionTest, public ::testing::WithParamInterface<LineRefusal> {};

TEST_P(LineRefusalTable, RefusedWithNothingSent) {
  const LineRefusal& c = GetParam();
  for (int axis : c.busy) set_busy(axis);
  // Counting the records made shows that a refusal is recorded exactly once, even when three axes
  // are busy.
  const std::uint32_t records = lib().card.errors.records_made();
  EXPECT_EQ(c.call(), -1);
  EXPECT_EQ(::get_last_err(), c.error);
  EXPECT_EQ(lib().card.errors.records_made(), records + 1);
  EXPECT_TRUE(blocks().empty());
  // A refused line uses up no sequence number.
  EXPECT_EQ(block().group_seq, 0);
}

// The calls are wrapped in lambdas so that they run inside the test, after the library has
// started. The last case also has a busy axis, which shows that the argument check comes before
// the busy test.
const LineRefusal kLineRefusals[] = {
    {"Guard", [] { return ::con_line2(1, 10, 5, 10); }, {}, err::kAxisNumber},
    {"SameAxis", [] { return ::fast_line2(1, 100, 1, 200); }, {}, err::kSameAxis},
    {"SameAxisOfFour", [] { return ::con_line4(1, 1, 2, 1, 3, 1, 2, 1); }, {}, err::kSameAxis},
    {"Busy", [] { return ::con_line2(1, 10, 2, 10); }, {2}, err::kBusy},
    {"AllBusyRecordedOnce",
     [] { return ::fast_line3(1, 10, 2, 10, 3, 10); },
     {1, 2, 3},
     err::kBusy},
    {"IntMin", [] { return ::fast_line2(1, 10, 2, kIntMin); }, {2}, err::kBadArgument},
};

INSTANTIATE_TEST_SUITE_P(Cases, LineRefusalTable, ::testing::ValuesIn(kLineRefusals),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LibraryTest, AllZeroLinesReturnBeforeAnyCheck) {
  EXPECT_EQ(::con_line2(1, 0, 2, 0), 0);
  // The repeated axis 1 and the axis number 9 would be refused with any distance other than 0.
  EXPECT_EQ(::con_line3(1, 0, 1, 0, 9, 0), 0);
  EXPECT_EQ(::con_line4(1, 0, 2, 0, 3, 0, 4, 0), 0);
  EXPECT_EQ(::fast_line2(1, 0, 2, 0), 0);
  EXPECT_EQ(::fast_line3(1, 0, 2, 0, 3, 0), 0);
  EXPECT_EQ(::fast_line4(1, 0, 2, 0, 3, 0, 4, 0), 0);
  EXPECT_EQ(request_count(), 0u);
  EXPECT_EQ(::get_last_err(), 0);
}

TEST_F(LineTest, RefusedBlockStillSendsTheOthersAndLeavesCounterAndRecord) {
  driver->refuse_next_motion(1);
  EXPECT_EQ(::fast_line3(1, 10, 2, 20, 3, 30), -1);
  EXPECT_EQ(blocks().size(), 3u);
  EXPECT_EQ(::get_last_err(), err::kBlockRejected);
  EXPECT_EQ(::get_cmd_counter(), 0);
  EXPECT_EQ(blocks()[2].pulse_count, 30);
  // The sequence number stays used although the line failed and was not counted.
  EXPECT_EQ(block().group_seq, 1);
  set_busy(3);  // the change then gets past the busy test to the recorded move
  EXPECT_EQ(recorded_distance(3), 0) << "no move recorded: a change is refused";
  set_busy(3, false);
  EXPECT_EQ(next_point_move_divisor(3), 1);
}

TEST_F(LineTest, BacklashEnlargesTheAxisShare) {
  entry(1).backlash_state = kBacklashArmed;
  entry(1).backlash_amount = 1000;
  // 3000 and 4000 give axis 1 the share 0.6 and so 1200 pulses/s. Shares taken from the requested
  // 2000 and 4000 would give about 894.
  ASSERT_EQ(::con_line2(1, 2000, 2, 4000), 0);  // prepared 3000 and 4000
  const auto b = blocks();
  EXPECT_EQ(b[0].pulse_count, 3000);
  EXPECT_NEAR(speed_of(b[0].speed_slot1, b[0]), 1200.0, unit_of(b[0]));
  EXPECT_EQ(recorded_distance(1), 2000) << "without the compensation";
}

}  // namespace
}  // namespace vexa36::testing
