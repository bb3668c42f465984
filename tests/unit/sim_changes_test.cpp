// SPDX-License-Identifier: MIT
// Requests that reach a moving axis on the simulated card: stops through the
// mode word, changes of speed, acceleration and length, and lines whose axes
// must finish together.
#include <algorithm>
#include <cmath>
#include <vector>

#include "sim_card.h"

namespace vexa36sim::testing {
namespace {

// The standard trapezoid: 100 -> 1000 pulses/s at 1000 pulses/s² both ways.
// Full speed after 0.9 s and 495 pulses; at 2.0 s the axis is at 1595 pulses;
// braking to 100 pulses/s takes 0.9 s and 495 pulses.
const Ramp kRamp{100, 1000, 1000, 1000};

constexpr std::uint32_t kRunning = reg::kModeAccelProfile | reg::kModeStopRunning;

struct StopCase {
  const char* name;
  MotionCommand block;
  double at;             // seconds into the move when the stop is written
  std::uint32_t bits;    // stop bits written into register 56
  std::int64_t stopped;  // final position
  double ends;           // seconds into the move when the axis is idle
  StopCause cause;
};

class Stop : public SimCard, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stop, EndsWhereAndWhenTheRequestSays) {
  const StopCase& c = GetParam();
  ASSERT_NE(send(c.block), 0u);
  advance(c.at);
  const std::uint32_t written = (read(1, reg::kMode) & ~reg::kModeStopMask) | c.bits;
  write(1, reg::kMode, written);
  EXPECT_EQ(read(1, reg::kMode), written);  // the card keeps what was written
  advance(c.ends - c.at - 1e-4);
  EXPECT_EQ(busy(1), c.ends > c.at);
  advance(2e-4);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(position(1), c.stopped);
  EXPECT_EQ(read(1, reg::kRemainingPulses),
            static_cast<std::uint32_t>(c.block.pulse_count - c.stopped));
  EXPECT_EQ(state(1).cause, c.cause);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, Stop,
    ::testing::Values(
        StopCase{"SuddenConstant", constant_block(1, 2000, 1000, reg::kModeStopRunning), 0.5,
                 reg::kModeStopImmediate, 500, 0.5, StopCause::kSuddenStop},
        StopCase{"SuddenAccelerated", accel_block(1, 5000, kRamp, kRunning), 2.0,
                 reg::kModeStopImmediate, 1595, 2.0, StopCause::kSuddenStop},
        // A constant-speed move has no ramp to brake along.
        StopCase{"DecelConstant", constant_block(1, 2000, 1000, reg::kModeStopRunning), 0.5,
                 reg::kModeStopDecelerate, 500, 0.5, StopCause::kDecelStop},
        StopCase{"DecelAtFullSpeed", accel_block(1, 5000, kRamp, kRunning), 2.0,
                 reg::kModeStopDecelerate, 1595 + 495, 2.9, StopCause::kDecelStop},
        // At 0.5 s: 600 pulses/s after 175 pulses; braking to 100 takes 0.5 s, 175 pulses.
        StopCase{"DecelWhileRampingUp", accel_block(1, 5000, kRamp, kRunning), 0.5,
                 reg::kModeStopDecelerate, 350, 1.0, StopCause::kDecelStop},
        // Already braking for the end (from 4.91 s on): the end comes as planned.
        StopCase{"DecelWhileBrakingForTheEnd", accel_block(1, 5000, kRamp, kRunning), 5.5,
                 reg::kModeStopDecelerate, 5000, 5.81, StopCause::kDecelStop},
        StopCase{"DecelOpenEnded", accel_block(1, kOpen, kRamp, kRunning), 2.0,
                 reg::kModeStopDecelerate, 1595 + 495, 2.9, StopCause::kDecelStop},
        StopCase{"RunningBitsStopNothing", accel_block(1, 5000, kRamp, kRunning), 2.0,
                 reg::kModeStopRunning, 5000, 5.81, StopCause::kFinished}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SimCard, StopBitsOnAnIdleAxisAreOnlyStored) {
  write(1, reg::kMode, reg::kModeDefault);  // bit 3 set, as after board programming
  EXPECT_EQ(read(1, reg::kMode), reg::kModeDefault);
  ASSERT_NE(send(constant_block(1, 100, 1000, reg::kModeStopRunning)), 0u);
  EXPECT_EQ(read(1, reg::kMode), reg::kModeStopRunning);
  advance(1);
  EXPECT_EQ(position(1), 100);
}

// ---- Changes of speed, acceleration and deceleration ----

struct ChangeCase {
  const char* name;
  std::int32_t pulses;
  double at;
  int offset;  // register written at `at`
  std::uint32_t value;
  double probe;         // an instant at which the speed is known...
  std::uint32_t speed;  // ...to be this
  double ends;
};

class Change : public SimCard, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(Change, ReshapesTheMoveWhichStillEndsOnItsCount) {
  const ChangeCase& c = GetParam();
  ASSERT_NE(send(accel_block(1, c.pulses, kRamp, kRunning)), 0u);
  advance(c.at);
  write(1, c.offset, c.value);
  advance(c.probe - c.at);
  EXPECT_EQ(read(1, reg::kCurrentSpeed), c.speed);
  advance(c.ends - c.probe - 1e-4);
  EXPECT_TRUE(busy(1));
  advance(2e-4);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(position(1), c.pulses);
  EXPECT_EQ(state(1).cause, StopCause::kFinished);
}

INSTANTIATE_TEST_SUITE_P(
    Registers, Change,
    ::testing::Values(
        // 1000 -> 2000 in 1 s (1500 pulses), 2000 -> 100 in 1.9 s (1995 pulses),
        // 4910 pulses held at 2000: ends at 2 + 1 + 2.455 + 1.9.
        ChangeCase{"FasterRunningSpeed", 10000, 2.0, reg::kRunningSpeed, 2000, 3.5, 2000, 7.355},
        // 1000 -> 400 in 0.6 s (420 pulses), 400 -> 100 in 0.3 s (75 pulses),
        // 7910 pulses held at 400: ends at 2 + 0.6 + 19.775 + 0.3.
        ChangeCase{"SlowerRunningSpeed", 10000, 2.0, reg::kRunningSpeed, 400, 3.0, 400, 22.675},
        // No room left for 5000 pulses/s: a triangle peaking at sqrt(1910000).
        ChangeCase{"FasterWithoutRoom", 3000, 2.0, reg::kRunningSpeed, 5000, 2.3, 1300, 3.66406},
        // 2000 pulses/s² from 600 pulses/s at 0.5 s: full speed 0.2 s (160
        // pulses) later; 9170 pulses held: ends at 0.5 + 0.2 + 9.17 + 0.9.
        ChangeCase{"Acceleration", 10000, 0.5, reg::kAccelRegister, 16500, 0.6, 800, 10.77},
        // Braking at 600 pulses/s² takes 1.5 s and 825 pulses: 7580 held
        // until 9.58 s, so at 10 s the axis has braked for 0.42 s.
        ChangeCase{"Deceleration", 10000, 2.0, reg::kDecelRegister, 55000, 10.0, 748, 11.08}),
    [](const auto& p) { return std::string(p.param.name); });

struct IgnoredWriteCase {
  const char* name;
  bool accelerated;
  int offset;
  std::uint32_t value;
};

class IgnoredChange : public SimCard, public ::testing::WithParamInterface<IgnoredWriteCase> {};

TEST_P(IgnoredChange, LeavesTheMoveAsItWas) {
  const IgnoredWriteCase& c = GetParam();
  ASSERT_NE(send(c.accelerated ? accel_block(1, 5000, kRamp, kRunning)
                               : constant_block(1, 5000, 1000, reg::kModeStopRunning)),
            0u);
  advance(2.0);
  write(1, c.offset, c.value);
  EXPECT_EQ(read(1, c.offset), c.value);
  advance(c.accelerated ? 3.8 : 2.9999);
  EXPECT_TRUE(busy(1));
  advance(0.02);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(position(1), 5000);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, IgnoredChange,
    ::testing::Values(IgnoredWriteCase{"SpeedOfConstantMove", false, reg::kRunningSpeed, 3000},
                      IgnoredWriteCase{"AccelOfConstantMove", false, reg::kAccelRegister, 100},
                      IgnoredWriteCase{"SpeedZero", true, reg::kRunningSpeed, 0},
                      IgnoredWriteCase{"SpeedBeyond13Bits", true, reg::kRunningSpeed, 8192},
                      IgnoredWriteCase{"AccelZero", true, reg::kAccelRegister, 0},
                      IgnoredWriteCase{"DecelBeyond16Bits", true, reg::kDecelRegister, 70000}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SimCard, DecelStopIsNotUndoneByALaterSpeedChange) {
  ASSERT_NE(send(accel_block(1, kOpen, kRamp, kRunning)), 0u);
  advance(2.0);
  write(1, reg::kMode, kRunning | reg::kModeStopDecelerate);
  write(1, reg::kRunningSpeed, 4000);
  advance(1);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(position(1), 2090);
}

// ---- Position change ----

struct PositionChangeCase {
  const char* name;
  MotionCommand block;
  double at;
  std::int32_t distance;  // signed change of length sent with command 21
  std::uint32_t config;   // register 48
  std::int64_t stopped;
  double ends;
  std::uint32_t remaining;
};

class PositionChange : public SimCard, public ::testing::WithParamInterface<PositionChangeCase> {};

TEST_P(PositionChange, MovesTheEndOrBrakesWhenItIsPassed) {
  const PositionChangeCase& c = GetParam();
  write(1, reg::kConfig, c.config);
  ASSERT_NE(send(c.block), 0u);
  advance(c.at);
  write(1, reg::kEndPointCorrection, static_cast<std::uint32_t>(c.distance));
  command(DriverCommand::kPositionChange, 1, c.distance);
  advance(c.ends - c.at - 1e-4);
  EXPECT_EQ(busy(1), c.ends > c.at);
  advance(2e-4);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(position(1), c.stopped);
  EXPECT_EQ(read(1, reg::kRemainingPulses), c.remaining);
}

constexpr std::uint32_t kChangeOn = reg::kConfigPositionChange;

INSTANTIATE_TEST_SUITE_P(
    Requests, PositionChange,
    ::testing::Values(
        PositionChangeCase{"LengthenConstant", constant_block(1, 2000, 1000), 0.5, 1000, kChangeOn,
                           3000, 3.0, 0},
        PositionChangeCase{"ShortenConstant", constant_block(1, 2000, 1000), 0.5, -1000, kChangeOn,
                           1000, 1.0, 0},
        PositionChangeCase{"PassedConstant", constant_block(1, 2000, 1000), 0.5, -1600, kChangeOn,
                           500, 0.5, 1500},
        PositionChangeCase{"LengthenAccelerated", accel_block(1, 5000, kRamp, kRunning), 2.0, 2000,
                           kChangeOn, 7000, 7.81, 0},
        // 1405 pulses left: 910 held at full speed, then the usual 0.9 s brake.
        PositionChangeCase{"ShortenAccelerated", accel_block(1, 5000, kRamp, kRunning), 2.0, -2000,
                           kChangeOn, 3000, 3.81, 0},
        // 100 pulses left but 495 needed to brake: the card brakes harder,
        // at 4950 pulses/s², and lands on the new end after 0.1818 s.
        PositionChangeCase{"ShortenWithinBrakingDistance", accel_block(1, 5000, kRamp, kRunning),
                           2.0, -3305, kChangeOn, 1695, 2.1818, 0},
        PositionChangeCase{"PassedAccelerated", accel_block(1, 5000, kRamp, kRunning), 2.0, -3500,
                           kChangeOn, 2090, 2.9, 2910},
        PositionChangeCase{"WithoutBit8", accel_block(1, 5000, kRamp, kRunning), 2.0, -2000, 0,
                           5000, 5.81, 0},
        // Nothing to shorten: it runs on until the limit switch at 1000000.
        PositionChangeCase{"OpenEndedHasNoEnd", constant_block(1, kOpen, 1000), 0.5, -400,
                           kChangeOn, 1000000, 1000.0, kOpen - 1000000}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- Lines ----

// How the library turns a component speed of a constant-speed line into a
// speed divisor and a count: the unit is derived from the speed itself.
struct SpeedRegisters {
  std::int32_t divisor;
  std::int32_t count;
};

SpeedRegisters line_registers(double v) {
  const double top = std::clamp(v, 81.91, 8200000.0);
  const auto divisor = static_cast<std::int32_t>(1007.0 / (top / 8191.0));
  const double unit = 1007.0 / divisor;
  const auto count = std::clamp(static_cast<std::int32_t>(v / unit + 0.5), 1, 8191);
  return {divisor, count};
}

struct LineCase {
  const char* name;
  std::vector<std::int32_t> distances;  // axes 1, 2, ...
  double vector_speed;
};

class Line : public SimCard, public ::testing::WithParamInterface<LineCase> {};

TEST_P(Line, AxesFinishWithinOneSpeedStepOfEachOther) {
  const LineCase& c = GetParam();
  double sum = 0;
  for (std::int32_t d : c.distances) sum += static_cast<double>(d) * d;
  const double length = std::sqrt(sum);
  const double duration = length / c.vector_speed;
  const int n = static_cast<int>(c.distances.size());
  int coarsest = 8191;
  for (int i = 0; i < n; ++i) {
    const std::int32_t d = c.distances[i];
    const std::int32_t magnitude = d < 0 ? -d : d;
    const SpeedRegisters r = line_registers(c.vector_speed * magnitude / length);
    coarsest = std::min(coarsest, r.count);
    MotionCommand b = constant_block(i + 1, magnitude, r.count, d < 0 ? reg::kModeNegative : 0);
    b.speed_divisor = r.divisor;
    ASSERT_NE(send(in_group(b, 21, n - i)), 0u);
  }
  // Every axis is off its exact speed by at most half a count.
  const double half_step = duration / (2 * coarsest);
  advance(duration - half_step - 1e-6);
  for (int axis = 1; axis <= n; ++axis) EXPECT_TRUE(busy(axis)) << axis;
  advance(2 * half_step + 2e-6);
  for (int axis = 1; axis <= n; ++axis) {
    EXPECT_FALSE(busy(axis)) << axis;
    EXPECT_EQ(position(axis), c.distances[axis - 1]) << axis;
  }
}

INSTANTIATE_TEST_SUITE_P(Vectors, Line,
                         ::testing::Values(LineCase{"TwoAxes", {3000, 4000}, 2000},
                                           LineCase{"ThreeAxes", {1000, -2000, 2000}, 3000},
                                           LineCase{"FourAxes", {500, -800, 1200, 300}, 1500},
                                           LineCase{"Steep", {50, 9000}, 6000}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vexa36sim::testing
