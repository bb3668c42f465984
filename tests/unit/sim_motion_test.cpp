// SPDX-License-Identifier: MIT
// The simulated card runs motion blocks in time: profiles against their closed
// forms, direction, the registers of a moving axis, groups, positions and the
// encoder.
#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "sim_card.h"

namespace vexa36sim::testing {
namespace {

// The move an accelerated block describes, written out independently of the
// card: ramp up at a, hold, ramp down at d, ending on n pulses at the start
// speed; a triangle when there is no room to reach the running speed.
struct ClosedForm {
  // Start speed, running speed, acceleration, deceleration and pulse count. They must stay
  // declared ahead of the derived values, which are computed from them.
  double vs, vr, a, d, n;
  double peak = 0, t_up = 0, t_hold = 0, t_down = 0, s_up = 0, s_hold = 0;

  // Works out the peak speed first, since the times and distances follow from it. Acceleration and
  // deceleration must not be zero, and neither may the peak, because all three are divisors.
  ClosedForm(double vs_, double vr_, double a_, double d_, double n_)
      : vs(vs_), vr(vr_), a(a_), d(d_), n(n_) {
    // Pulses needed to ramp up to the running speed and back down. For 100 to 1000 at 1000 both
    // ways that is 495 + 495 = 990.
    const double both = (vr * vr - vs * vs) / (2 * a) + (vr * vr - vs * vs) / (2 * d);
    // When the ramps don't fit, the peak is the speed at which both together take exactly n
    // pulses. With 400 pulses and the ramps above, it is the square root of 10000 + 400000, about
    // 640.
    peak = both <= n ? vr : std::sqrt(vs * vs + 2 * n * a * d / (a + d));
    t_up = (peak - vs) / a;
    t_down = (peak - vs) / d;
    s_up = (peak * peak - vs * vs) / (2 * a);
    // What the ramps leave over: 5000 - 990 = 4010 pulses for the trapezoid, and nothing but
    // rounding error for a triangle.
    s_hold = n - s_up - (peak * peak - vs * vs) / (2 * d);
    t_hold = s_hold / peak;
  }
  double duration() const { return t_up + t_hold + t_down; }
  double distance(double t) const {
    if (t <= t_up) return vs * t + a * t * t / 2;
    if (t <= t_up + t_hold) return s_up + peak * (t - t_up);
    // Held at t_down, so that any time after the end gives the full distance instead of running
    // backwards along the parabola.
    const double tau = std::min(t - t_up - t_hold, t_down);
    return s_up + s_hold + peak * tau - d * tau * tau / 2;
  }
  // Not held at the end as distance() is, so it is meaningful only up to duration().
  double speed(double t) const {
    if (t <= t_up) return vs + a * t;
    if (t <= t_up + t_hold) return peak;
    return peak - d * (t - t_up - t_hold);
  }
};

// The card counts whole pulses. The small addition keeps a distance that rounding left just under
// a whole number, such as 499.9999999, from losing a pulse.
std::int64_t pulses_at(double distance) {
  return static_cast<std::int64_t>(std::floor(distance + 1e-6));
}

struct ProfileCase {
  const char* name;
  Ramp ramp;
  std::int32_t pulses;
  // The expected shape, stated in the table so that the test can check it against the computed
  // peak.
  bool triangle;
};

class AcceleratedProfile : public SimCard, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(AcceleratedProfile, FollowsItsClosedFormAndEndsOnItsCount) {
  const ProfileCase& c = GetParam();
  const ClosedForm f(c.ramp.start, c.ramp.running, c.ramp.accel, c.ramp.decel, c.pulses);
  // Guards the table itself: a changed ramp or pulse count that turns one shape into the other
  // fails here, before the card is involved.
  ASSERT_EQ(f.peak < c.ramp.running, c.triangle);
  ASSERT_NE(send(accel_block(1, c.pulses, c.ramp)), 0u);

  // Samples at 1/40 to 39/40 of the move. The end is left out because the loop expects a busy
  // axis; the lines after it cover the end.
  const int steps = 40;
  std::int64_t now_ns = 0;  // the card's clock, in its own nanoseconds
  double t = 0;
  for (int i = 1; i < steps; ++i) {
    // Each sample time is rounded from the start of the move and the clock is advanced by the
    // difference, so rounding errors don't add up over the steps.
    const std::int64_t next = std::llround(f.duration() * i / steps * 1e9);
    advance_ns(next - now_ns);
    now_ns = next;
    // Taken back from the rounded nanoseconds, so the closed form is evaluated at the very time
    // the card has reached.
    t = static_cast<double>(now_ns) * 1e-9;
    SCOPED_TRACE(t);
    EXPECT_EQ(position(1), pulses_at(f.distance(t)));
    EXPECT_EQ(read(1, reg::kRemainingPulses), c.pulses - pulses_at(f.distance(t)));
    // The register holds a whole number, so half a count of rounding is expected; the rest is
    // slack for floating point.
    EXPECT_NEAR(read(1, reg::kCurrentSpeed), f.speed(t), 0.51);
    EXPECT_TRUE(busy(1));
  }
  // Goes to one microsecond before the end, and the next advance to one microsecond after it,
  // which pins the duration down from both sides.
  advance(f.duration() - t - 1e-6);
  EXPECT_TRUE(busy(1));
  advance(2e-6);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(position(1), c.pulses);
  EXPECT_EQ(read(1, reg::kRemainingPulses), 0u);
  EXPECT_EQ(read(1, reg::kCurrentSpeed), 0u);
  EXPECT_EQ(state(1).cause, StopCause::kFinished);
}

// The ramps need 990 pulses in the first two cases, 1072.5 in the steep one and 22048 in the
// asymmetric one, which makes them trapezoid or triangle for their counts. With equal start and
// running speed the ramps vanish, and the move holds 700 for 2 seconds.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AcceleratedProfile,
    ::testing::Values(ProfileCase{"Trapezoid", {100, 1000, 1000, 1000}, 5000, false},
                      ProfileCase{"Triangle", {100, 1000, 1000, 1000}, 400, true},
                      ProfileCase{"SteepRampGentleBrake", {100, 1000, 2000, 600}, 3000, false},
                      ProfileCase{"AsymmetricTriangle", {200, 5000, 10000, 600}, 1500, true},
                      ProfileCase{"StartEqualsRunning", {700, 700, 1000, 1000}, 1400, false},
                      ProfileCase{"OnePulse", {100, 1000, 1000, 1000}, 1, true}),
    [](const auto& p) { return std::string(p.param.name); });

using SimMotion = SimCard;

// 2000 pulses at 2000 per second take one second. The axis is busy up to the last nanosecond, and
// the last pulse falls exactly on the end.
TEST_F(SimMotion, ConstantSpeedMoveIsBusyForExactlyItsDuration) {
  ASSERT_NE(send(constant_block(1, 2000, 2000)), 0u);
  advance(0.25);
  EXPECT_EQ(position(1), 500);
  EXPECT_EQ(read(1, reg::kRemainingPulses), 1500u);
  EXPECT_EQ(read(1, reg::kCurrentSpeed), 2000u);
  EXPECT_EQ(read(1, reg::kEncoder), 500u);
  EXPECT_EQ(read(1, reg::kStatus) & reg::kStatusBusy, reg::kStatusBusy);
  // A quarter of a second has passed, so this stops one nanosecond short of the end.
  advance_ns(750'000'000 - 1);
  EXPECT_TRUE(busy(1));
  EXPECT_EQ(position(1), 1999);
  advance_ns(1);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(position(1), 2000);
  EXPECT_EQ(read(1, reg::kCurrentSpeed), 0u);
}

TEST_F(SimMotion, SpeedFollowsTheBlocksDivisor) {
  // Divisor 82: one count is 1007/82 pulses/s; 163 counts run 2001.7 pulses/s.
  MotionCommand b = constant_block(1, kOpen, 163);
  b.speed_divisor = 82;
  ASSERT_NE(send(b), 0u);
  advance(1.0);
  // 163 * 1007 / 82 is 2001.7, and the cast drops the unfinished pulse.
  EXPECT_EQ(position(1), static_cast<std::int32_t>(163 * 1007.0 / 82));
  // The speed register holds the count from the block, not pulses per second.
  EXPECT_EQ(read(1, reg::kCurrentSpeed), 163u);
}

TEST_F(SimMotion, ModeBit11RunsNegative) {
  ASSERT_NE(send(accel_block(1, 3000, {}, reg::kModeAccelProfile | reg::kModeNegative)), 0u);
  // Half a second into the ramp the distance is 50 + 125 = 175, so the axis stands at -175.
  advance(0.5);
  const ClosedForm f(100, 1000, 1000, 1000, 3000);
  EXPECT_EQ(position(1), -pulses_at(f.distance(0.5)));
  EXPECT_EQ(command(DriverCommand::kReadDirection, 1), -1);
  // Registers are unsigned, so the value must be cast before it can match a negative position.
  EXPECT_EQ(static_cast<std::int32_t>(read(1, reg::kEncoder)), position(1));
  advance(10);
  EXPECT_EQ(position(1), -3000);
  ASSERT_NE(send(constant_block(1, 100, 1000)), 0u);
  // The direction changes as soon as the new move starts, before any time has passed.
  EXPECT_EQ(command(DriverCommand::kReadDirection, 1), 1);
}

TEST_F(SimMotion, OpenEndedMoveRunsUntilStopped) {
  ASSERT_NE(send(accel_block(1, kOpen, {100, 5000, 10000, 10000})), 0u);
  advance(180);  // three minutes, still short of the limit switch
  EXPECT_TRUE(busy(1));
  EXPECT_EQ(read(1, reg::kCurrentSpeed), 5000u);
  // The ramp from 100 to 5000 at 10000 takes 0.49 s and 1249.5 pulses; the rest of the three
  // minutes runs at 5000.
  const double ramp = (5000.0 * 5000 - 100 * 100) / 20000;
  EXPECT_EQ(position(1), pulses_at(ramp + 5000 * (180 - 0.49)));
}

// The block is accepted and its direction taken over, but the axis is not busy at all, so a caller
// waiting to see it busy would wait in vain.
TEST_F(SimMotion, ZeroPulseBlockEndsAtOnce) {
  ASSERT_NE(send(constant_block(1, 0, 1000, reg::kModeNegative)), 0u);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(command(DriverCommand::kReadDirection, 1), -1);
  EXPECT_EQ(position(1), 0);
}

TEST_F(SimMotion, StartingMoveTakesTheBlocksModeWordAndRegisters) {
  const std::uint32_t mode = reg::kModeAccelPointSet | reg::kModeStopRunning |
                             reg::kModeFiniteMove | reg::kModeSlowDownEnable;
  // Written beforehand to show that the block's mode word replaces what is in the register when
  // the move starts.
  write(1, reg::kMode, reg::kModeDefault);
  ASSERT_NE(send(accel_block(1, 5000, {100, 1000, 2000, 600}, mode)), 0u);
  EXPECT_EQ(read(1, reg::kMode), mode);
  EXPECT_EQ(read(1, reg::kRunningSpeed), 1000u);
  // The register holds the converted acceleration rather than pulses per second squared, so the
  // expected value goes through the same conversion.
  EXPECT_EQ(read(1, reg::kAccelRegister), static_cast<std::uint32_t>(accel_register(2000)));
  EXPECT_EQ(read(1, reg::kDecelRegister), static_cast<std::uint32_t>(accel_register(600)));
}

// ---- Blocks the card refuses ----

struct BadBlockCase {
  const char* name;
  // Changes a valid block in place. A plain function pointer suffices because the lambdas in the
  // table capture nothing.
  void (*spoil)(MotionCommand&);
};

class UnusableBlock : public SimCard, public ::testing::WithParamInterface<BadBlockCase> {};

// Starts from a usable block, so the refusal comes from what spoil changed. The second of waiting
// would reveal a move that began despite status 0.
TEST_P(UnusableBlock, IsRefusedAndNothingMoves) {
  MotionCommand b = accel_block(1, 1000, {});
  GetParam().spoil(b);
  EXPECT_EQ(send(b), 0u);
  advance(1);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(position(1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, UnusableBlock,
    ::testing::Values(
        BadBlockCase{"DivisorZero", [](MotionCommand& b) { b.speed_divisor = 0; }},
        BadBlockCase{"DivisorNegative", [](MotionCommand& b) { b.speed_divisor = -5; }},
        BadBlockCase{"DivisorTooLarge", [](MotionCommand& b) { b.speed_divisor = 100701; }},
        BadBlockCase{"UnknownType", [](MotionCommand& b) { b.block_type = 4; }},
        BadBlockCase{"AxisZero", [](MotionCommand& b) { b.axis = 0; }},
        BadBlockCase{"AxisBeyondTheCards", [](MotionCommand& b) { b.axis = 5; }},
        BadBlockCase{"NegativePulses", [](MotionCommand& b) { b.pulse_count = -1; }},
        BadBlockCase{"StartSpeedZero", [](MotionCommand& b) { b.speed_slot1 = 0; }},
        BadBlockCase{"RunningSpeedTooLarge", [](MotionCommand& b) { b.speed_slot2 = 8192; }},
        BadBlockCase{"AccelRegisterZero", [](MotionCommand& b) { b.accel_reg = 0; }},
        BadBlockCase{"DecelRegisterTooLarge", [](MotionCommand& b) { b.decel_reg = 65536; }},
        BadBlockCase{"GroupRemainingZero", [](MotionCommand& b) { b.group_remaining = 0; }},
        BadBlockCase{"ConstantSelectorZero",
                     [](MotionCommand& b) {
                       // Replaces the accelerated block, because the slot selector is tested on a
                       // constant-speed one.
                       b = constant_block(1, 100, 1000);
                       b.speed_slot = 0;
                     }},
        BadBlockCase{"ConstantSlotEmpty",
                     [](MotionCommand& b) {
                       b = constant_block(1, 100, 1000);
                       // Selects a slot that constant_block left without a speed.
                       b.speed_slot = 2;
                     }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SimMotion, ConstantBlockUsesTheSelectedSlot) {
  MotionCommand b = constant_block(1, kOpen, 1000);
  b.speed_slot = 3;
  b.speed_slot3 = 250;
  ASSERT_NE(send(b), 0u);
  advance(2);
  // Slot 3 gives 250 * 2 = 500. The 1000 passed to constant_block would have given 2000.
  EXPECT_EQ(position(1), 500);
}

TEST_F(SimMotion, BlockForABusyAxisIsRefusedAndTheMoveGoesOn) {
  ASSERT_NE(send(constant_block(1, 2000, 1000)), 0u);
  advance(0.5);
  EXPECT_EQ(send(constant_block(1, 50, 1000, reg::kModeNegative)), 0u);
  advance(1.5);
  EXPECT_EQ(position(1), 2000);
  EXPECT_NE(send(constant_block(1, 50, 1000, reg::kModeNegative)), 0u);
}

// ---- Groups ----

TEST_F(SimMotion, GroupIsHeldUntilItsLastBlockThenStartsTogether) {
  // The last argument counts the blocks still to come, this one included, so a group of three goes
  // 3, 2, 1.
  ASSERT_NE(send(in_group(constant_block(1, 5000, 1000), 7, 3)), 0u);
  advance(0.2);
  ASSERT_NE(send(in_group(accel_block(2, 5000, {}), 7, 2)), 0u);
  advance(0.2);
  EXPECT_FALSE(busy(1));
  EXPECT_FALSE(busy(2));
  // Two blocks accepted and held; a nonzero status therefore doesn't mean that the axis is moving
  // yet.
  EXPECT_EQ(driver.model()->pending_blocks(), 2);
  ASSERT_NE(send(in_group(constant_block(3, 5000, 1000, reg::kModeNegative), 7, 1)), 0u);
  EXPECT_TRUE(busy(1) && busy(2) && busy(3));
  advance(1.0);
  // Time counts from the common start, so the 0.4 seconds spent waiting add nothing: 1000 pulses,
  // not 1400.
  EXPECT_EQ(position(1), 1000);
  EXPECT_EQ(position(3), -1000);
  EXPECT_EQ(position(2), pulses_at(ClosedForm(100, 1000, 1000, 1000, 5000).distance(1.0)));
}

// A block with another group number drops what is held. Group 8 has a single block and starts at
// once, while axis 1 of group 7 stays where it is.
TEST_F(SimMotion, NewGroupDiscardsAnIncompleteOne) {
  ASSERT_NE(send(in_group(constant_block(1, 500, 1000), 7, 2)), 0u);
  ASSERT_NE(send(in_group(constant_block(2, 500, 1000), 8, 1)), 0u);
  EXPECT_TRUE(busy(2));
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(driver.model()->pending_blocks(), 0);
  advance(5);
  EXPECT_EQ(position(1), 0);
  // The held block is gone, so the axis is free for a move of its own.
  EXPECT_NE(send(constant_block(1, 10, 1000)), 0u);
}

struct BrokenGroupCase {
  const char* name;
  // Blocks of group 9; from the broken one on, all are refused.
  std::vector<MotionCommand> blocks;
  std::size_t refused;  // index of the first refused block
};

class BrokenGroup : public SimCard, public ::testing::WithParamInterface<BrokenGroupCase> {};

// Once a block breaks the countdown or can't be used, the rest of its group is refused too, and
// the blocks accepted earlier must not start either.
TEST_P(BrokenGroup, NeverStartsAnyOfItsAxes) {
  const BrokenGroupCase& c = GetParam();
  for (std::size_t i = 0; i < c.blocks.size(); ++i) {
    SCOPED_TRACE(i);
    // A nonzero status means accepted, which holds just for the blocks ahead of the first refused
    // one.
    EXPECT_EQ(send(c.blocks[i]) != 0, i < c.refused);
  }
  // Each block would need half a second, so a group that started by mistake would have moved by
  // now.
  advance(2);
  for (int axis = 1; axis <= 3; ++axis) EXPECT_EQ(position(axis), 0) << axis;
}

// Takes its block by value and makes it unusable through the zero divisor that UnusableBlock shows
// being refused.
MotionCommand spoiled(MotionCommand b) {
  b.speed_divisor = 0;
  return b;
}

// In each case the first block is fine and is held, and the second breaks the group: unusable, for
// an axis already in it, or out of step with the countdown. A last block with a count of 1 doesn't
// rescue the group.
INSTANTIATE_TEST_SUITE_P(
    Groups, BrokenGroup,
    ::testing::Values(BrokenGroupCase{"UnusableMiddleBlock",
                                      {in_group(constant_block(1, 500, 1000), 9, 3),
                                       spoiled(in_group(constant_block(2, 500, 1000), 9, 2)),
                                       in_group(constant_block(3, 500, 1000), 9, 1)},
                                      1},
                      BrokenGroupCase{"SameAxisTwice",
                                      {in_group(constant_block(1, 500, 1000), 9, 3),
                                       in_group(constant_block(1, 500, 1000), 9, 2),
                                       in_group(constant_block(3, 500, 1000), 9, 1)},
                                      1},
                      // As when a block was lost on its way to the card.
                      BrokenGroupCase{"CountdownSkipsABlock",
                                      {in_group(constant_block(1, 500, 1000), 9, 3),
                                       in_group(constant_block(2, 500, 1000), 9, 1)},
                                      1},
                      BrokenGroupCase{"CountdownRepeats",
                                      {in_group(constant_block(1, 500, 1000), 9, 3),
                                       in_group(constant_block(2, 500, 1000), 9, 3),
                                       in_group(constant_block(3, 500, 1000), 9, 1)},
                                      1}),
    [](const auto& p) { return std::string(p.param.name); });

// Axis 2 is busy for five seconds. Refusing its block also keeps axis 1 from starting, although
// that block had been accepted.
TEST_F(SimMotion, GroupWithABusyAxisNeverStarts) {
  ASSERT_NE(send(constant_block(2, 5000, 1000)), 0u);
  ASSERT_NE(send(in_group(constant_block(1, 500, 1000), 4, 2)), 0u);
  EXPECT_EQ(send(in_group(constant_block(2, 500, 1000), 4, 1)), 0u);
  advance(1);
  EXPECT_EQ(position(1), 0);
}

TEST_F(SimMotion, DriverRefusalBreaksTheGroupToo) {
  driver.refuse_next_motion();
  EXPECT_EQ(send(in_group(constant_block(1, 500, 1000), 3, 2)), 0u);
  // This block counts 1 and would be complete by itself, but it belongs to the group whose first
  // block was refused. With group number 4 the same block is accepted below.
  EXPECT_EQ(send(in_group(constant_block(2, 500, 1000), 3, 1)), 0u);
  advance(1);
  EXPECT_EQ(position(2), 0);
  // The next group is whole again.
  EXPECT_NE(send(in_group(constant_block(2, 500, 1000), 4, 1)), 0u);
}

TEST_F(SimMotion, SettingTheGroupSequenceDropsHeldBlocks) {
  ASSERT_NE(send(in_group(constant_block(1, 500, 1000), 5, 2)), 0u);
  // Setting the sequence number empties the queue, so it must not be done between the blocks of
  // one group.
  command(DriverCommand::kSetGroupSeq, 0);
  EXPECT_EQ(driver.model()->pending_blocks(), 0);
}

// ---- Positions and encoder ----

TEST_F(SimMotion, EncoderCountsFourPerPulseInTimesFourMode) {
  write(1, reg::kConfig, reg::kConfigEncoderX4);
  ASSERT_NE(send(constant_block(1, kOpen, 1000)), 0u);
  advance(0.5);
  // 500 pulses times four.
  EXPECT_EQ(read(1, reg::kEncoder), 2000u);
  // Switching back mid-move keeps the count and goes on at one per pulse.
  write(1, reg::kConfig, 0);
  advance(0.25);
  // 2000 counts from before the switch plus 250 at one per pulse. The mode applies to new pulses
  // and doesn't rescale the count, and the position is unaffected.
  EXPECT_EQ(read(1, reg::kEncoder), 2250u);
  EXPECT_EQ(position(1), 750);
}

TEST_F(SimMotion, PositionFromTheEncoderWhenBit7IsSet) {
  // The position now follows the encoder and takes over its factor of four, so 100 pulses read as
  // 400.
  write(1, reg::kConfig, reg::kConfigEncoderX4 | reg::kConfigPositionFromEncoder);
  ASSERT_NE(send(constant_block(1, 100, 1000)), 0u);
  advance(1);
  EXPECT_EQ(position(1), 400);
  command(DriverCommand::kEncoderReset, 1);
  EXPECT_EQ(position(1), 0);
  // Sets the encoder along with the command position, whichever of the two the position is read
  // from.
  command(DriverCommand::kSetAbsolutePosition, 1, 1000);
  EXPECT_EQ(read(1, reg::kEncoder), 1000u);
  write(1, reg::kConfig, 0);
  EXPECT_EQ(position(1), 1000);  // the command position was set as well
}

TEST_F(SimMotion, PositionCommandsWhileMoving) {
  ASSERT_NE(send(constant_block(1, 3000, 1000)), 0u);
  advance(1);
  EXPECT_EQ(command(DriverCommand::kReadRelativePosition, 1), 1000);
  // Setting the absolute position in mid-move leaves the relative one alone: after another 500
  // pulses they read -4500 and 1500.
  command(DriverCommand::kSetAbsolutePosition, 1, -5000);
  advance(0.5);
  EXPECT_EQ(position(1), -4500);
  EXPECT_EQ(command(DriverCommand::kReadRelativePosition, 1), 1500);
  // Clears the absolute and the relative position; the encoder needs its own command.
  command(DriverCommand::kResetPosition, 1);
  command(DriverCommand::kEncoderReset, 1);
  advance(0.25);
  EXPECT_EQ(position(1), 250);
  EXPECT_EQ(command(DriverCommand::kReadRelativePosition, 1), 250);
  EXPECT_EQ(read(1, reg::kEncoder), 250u);
  advance(10);
  // Neither command shortens the move: 1500 of the 3000 pulses had run before the reset, so 1500
  // more follow it.
  EXPECT_EQ(position(1), 1500);
  // A new move counts its relative position from where it starts.
  ASSERT_NE(send(constant_block(1, 400, 1000, reg::kModeNegative)), 0u);
  advance(0.1);
  EXPECT_EQ(command(DriverCommand::kReadRelativePosition, 1), -100);
  EXPECT_EQ(position(1), 1400);
  EXPECT_EQ(read(1, reg::kEncoder), 1400u);
}

TEST_F(SimMotion, ResetMovesNoMachine) {
  ASSERT_NE(send(constant_block(1, 150, 1000)), 0u);
  advance(1);
  command(DriverCommand::kResetPosition, 1);
  EXPECT_EQ(position(1), 0);
  // The machine position is where the axis really stands, so it keeps the 150 pulses while the
  // counter goes to 0.
  EXPECT_EQ(state(1).machine, 150);
}

TEST_F(SimMotion, EncoderWrittenThroughItsRegister) {
  // 16 below the wrap, so 32 pulses end on 16.
  write(1, reg::kEncoder, 0xFFFFFFF0u);
  ASSERT_NE(send(constant_block(1, 32, 1000)), 0u);
  advance(1);
  EXPECT_EQ(read(1, reg::kEncoder), 16u);  // wraps as a 32-bit counter
}

// ---- The real clock ----

TEST(SimRealClock, ShortMoveIsBusyForAboutItsDuration) {
  Driver driver;
  std::uint32_t status = 0;
  // Taken before the command is sent, so the measured time can't come out shorter than the move.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(driver.motion_command(constant_block(1, 200, 2000), status));
  ASSERT_NE(status, 0u);
  // Read before the elapsed time is checked, so a check that finds less than 50 ms proves that
  // this look came early enough in the 100 ms move.
  const bool busy_at_once = driver.axis_register(1, reg::kStatus) & reg::kStatusBusy;
  // Only a prompt first look must see it busy: a loaded machine may stall us.
  if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(50)) {
    EXPECT_TRUE(busy_at_once);
  }
  while (driver.axis_register(1, reg::kStatus) & reg::kStatusBusy) {
    // Makes a move that never ends fail the test instead of hanging it.
    ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const auto took = std::chrono::steady_clock::now() - start;
  // 200 pulses at 2000 per second take 100 ms; one millisecond is left as tolerance. There is no
  // tight upper bound, as a loaded machine may be late.
  EXPECT_GE(took, std::chrono::milliseconds(99));
  EXPECT_EQ(driver.model()->move_state(1).machine, 200);
}

TEST(SimRealClock, OpenMoveAdvancesWithTime) {
  Driver driver;
  std::uint32_t status = 0;
  ASSERT_TRUE(driver.motion_command(constant_block(1, kOpen, 1000), status));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::int64_t at = driver.model()->move_state(1).machine;
  // 50 ms at 1000 per second is 50 pulses, less one for tolerance. The upper limit allows for a
  // stall of nearly five seconds.
  EXPECT_GE(at, 49);
  EXPECT_LT(at, 5000);
}

}  // namespace
}  // namespace vexa36sim::testing
