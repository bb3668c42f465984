// SPDX-License-Identifier: MIT
// Sensors of the simulated card: the origin switch, the limit switches, the
// slow-down zones and the alarm, their logic levels, the dedicated-input
// word, and the general inputs and outputs.
#include "fixture.h"
#include "sim_card.h"

namespace vexa36sim::testing {
namespace {

// Origin at 500, limits at +-3000, slow-down zones from +-2000 outwards.
Options sensor_options(int cards = 1) {
  Options o;
  o.cards = cards;
  o.origin = 500;
  o.limit = 3000;
  // The width of the zone, counted back from the limit: 3000 - 1000 puts its edge at 2000 on
  // either side.
  o.slowdown = 1000;
  return o;
}

class SimSensors : public SimCard {
 protected:
  explicit SimSensors(int cards = 1) : SimCard(sensor_options(cards)) {}

  // Runs axis 1 to a machine position with a quick constant-speed move.
  void go_to(std::int32_t target) {
    const std::int64_t from = state(1).machine;
    // Taken from the machine position in 64 bits; the block itself carries only a magnitude, with
    // the sign moved to the direction bit. From 1000 to -1, d is -1001 and the block asks for 1001
    // pulses in the negative direction.
    const std::int64_t d = target - from;
    ASSERT_NE(send(constant_block(1, static_cast<std::int32_t>(d < 0 ? -d : d), 1000,
                                  d < 0 ? reg::kModeNegative : 0)),
              0u);
    // Ten seconds at 1000 pulses/s allow 10000 pulses, more than the 6000 between the two limits.
    // The origin does not interrupt the run, because the block leaves the origin-stop bit out.
    advance(10);
    // A failed ASSERT returns from this helper only, so the calling test goes on and reports its
    // own failures as well.
    ASSERT_EQ(state(1).machine, target);
  }
};

constexpr std::uint32_t kHoming = reg::kModeOriginStop;
constexpr std::uint32_t kNegative = reg::kModeNegative;

// ---- Origin ----

struct HomingCase {
  const char* name;
  bool accelerated;
  std::int32_t from;
  std::uint32_t direction;
};

class Homing : public SimSensors, public ::testing::WithParamInterface<HomingCase> {};

TEST_P(Homing, StopsOnTheOrigin) {
  const HomingCase& c = GetParam();
  // The axis starts at 0, so only the cases that approach from above need a first move; that move
  // crosses nothing that stops it.
  if (c.from != 0) go_to(c.from);
  const std::uint32_t mode = kHoming | c.direction;
  ASSERT_NE(send(c.accelerated ? accel_block(1, kOpen, {}, mode | reg::kModeAccelProfile)
                               : constant_block(1, kOpen, 100, mode)),
            0u);
  // Read before the clock advances, to show that the origin bit comes from reaching the switch and
  // not from starting a homing move.
  EXPECT_EQ(read(1, reg::kStatus) & reg::kStatusOrigin, 0u);
  advance(30);
  EXPECT_FALSE(busy(1));
  // The stop is exact even at speed. From 0 the accelerated case has already run its 495-pulse
  // ramp to 1000 pulses/s, so a braked stop would end well past 500.
  EXPECT_EQ(state(1).machine, 500);
  EXPECT_EQ(state(1).cause, StopCause::kOrigin);
  EXPECT_EQ(read(1, reg::kStatus) & reg::kStatusOrigin, reg::kStatusOrigin);
  // The distance as a magnitude for either direction: 500 from 0, 700 from 1200. The move made by
  // go_to does not count, since the homing block loads a new pulse count.
  const std::int64_t travelled = c.from > 500 ? c.from - 500 : 500 - c.from;
  EXPECT_EQ(read(1, reg::kRemainingPulses), static_cast<std::uint32_t>(kOpen - travelled));
}

INSTANTIATE_TEST_SUITE_P(Moves, Homing,
                         ::testing::Values(HomingCase{"ConstantFromZero", false, 0, 0},
                                           HomingCase{"AcceleratedFromZero", true, 0, 0},
                                           HomingCase{"NegativeFromAbove", false, 1200, kNegative},
                                           HomingCase{"AcceleratedNegative", true, 1200,
                                                      kNegative}),
                         [](const auto& p) { return std::string(p.param.name); });

// Uses a bare driver instead of the fixture, because the fixture would replace the default origin
// that is under test.
TEST(SimDefaults, HomingAtTheDemoSpeedArrivesInSeconds) {
  Driver driver;  // the option defaults, as the demo runs
  driver.use_manual_clock();
  std::uint32_t status = 0;
  ASSERT_TRUE(driver.motion_command(constant_block(1, kOpen, 100, kHoming), status));
  ASSERT_NE(status, 0u);
  // At 100 pulses/s this covers 500 pulses, so a default origin placed further from the start than
  // that fails the test.
  driver.advance(std::chrono::seconds(5));
  EXPECT_EQ(driver.model()->move_state(1).cause, StopCause::kOrigin);
}

TEST(SimDefaults, LimitsLeaveMinutesOfFastVelocityMove) {
  Driver driver;
  driver.use_manual_clock();
  std::uint32_t status = 0;
  ASSERT_TRUE(driver.motion_command(constant_block(1, kOpen, 5000), status));
  // Three minutes at 5000 pulses/s make 900000 pulses and the fourth brings 1200000, so the
  // default limit has to lie between these two distances.
  driver.advance(std::chrono::minutes(3));
  EXPECT_TRUE(driver.model()->move_state(1).moving);
  driver.advance(std::chrono::minutes(1));
  EXPECT_EQ(driver.model()->move_state(1).cause, StopCause::kLimit);
}

TEST_F(SimSensors, VelocityAndPointMovesIgnoreTheOrigin) {
  ASSERT_NE(send(constant_block(1, kOpen, 1000)), 0u);
  // 0.8 s at 1000 pulses/s ends at 800, beyond the switch at 500, and the axis must still be
  // moving there.
  advance(0.8);
  EXPECT_TRUE(busy(1));
  EXPECT_EQ(position(1), 800);
}

TEST_F(SimSensors, HomingStartedOnTheOriginStopsAtOnce) {
  go_to(500);
  // The status is nonzero, so the card takes the block, yet the axis is idle before the clock has
  // moved: an origin that is already active ends the move without a pulse.
  ASSERT_NE(send(constant_block(1, kOpen, 100, kHoming)), 0u);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(state(1).machine, 500);
}

TEST_F(SimSensors, OriginStopSwitchedOnDuringTheMove) {
  ASSERT_NE(send(constant_block(1, kOpen, 100, reg::kModeStopRunning)), 0u);
  // 200 pulses at 100 pulses/s, still short of the origin at 500.
  advance(2);
  // The write replaces the whole mode word, so the bit the move started with is repeated and the
  // origin stop is the only change.
  write(1, reg::kMode, reg::kModeStopRunning | kHoming);
  advance(10);
  EXPECT_EQ(state(1).machine, 500);
  EXPECT_EQ(state(1).cause, StopCause::kOrigin);
}

// ---- Limits ----

struct LimitCase {
  const char* name;
  std::uint32_t direction;
  // Machine position of the switch, with its sign.
  std::int64_t at;
  std::uint32_t status;
};

class Limits : public SimSensors, public ::testing::WithParamInterface<LimitCase> {};

// Three moves in a row on one axis: onto the limit, further into it, and back off it. Each relies
// on where the one before ended.
TEST_P(Limits, VelocityMoveStopsOnTheLimitAndCannotGoFurther) {
  const LimitCase& c = GetParam();
  ASSERT_NE(send(constant_block(1, kOpen, 1000, c.direction)), 0u);
  // Enough time for 3500 pulses, so only the limit can account for a stop at 3000.
  advance(3.5);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(state(1).machine, c.at);
  EXPECT_EQ(state(1).cause, StopCause::kLimit);
  // Both limit bits are masked in, so the opposite switch reading active would fail the check too.
  EXPECT_EQ(read(1, reg::kStatus) & (reg::kStatusLimitPlus | reg::kStatusLimitMinus), c.status);

  // Into the active limit: taken, but stopped before a single pulse.
  ASSERT_NE(send(accel_block(1, 100, {}, reg::kModeAccelProfile | c.direction)), 0u);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(state(1).machine, c.at);
  // The full count is left, which proves that no pulse went out before the stop.
  EXPECT_EQ(read(1, reg::kRemainingPulses), 100u);

  // Away from it: free.
  ASSERT_NE(send(constant_block(1, 100, 1000, c.direction ^ kNegative)), 0u);
  advance(1);
  // 100 pulses back towards zero, so 3000 becomes 2900 and -3000 becomes -2900.
  EXPECT_EQ(state(1).machine, c.at > 0 ? c.at - 100 : c.at + 100);
  EXPECT_EQ(read(1, reg::kStatus) & (reg::kStatusLimitPlus | reg::kStatusLimitMinus), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sides, Limits,
                         ::testing::Values(LimitCase{"Positive", 0, 3000, reg::kStatusLimitPlus},
                                           LimitCase{"Negative", kNegative, -3000,
                                                     reg::kStatusLimitMinus}),
                         [](const auto& p) { return std::string(p.param.name); });

struct LimitEnableCase {
  const char* name;
  std::uint32_t config;
  bool stops;
};

class LimitEnable : public SimSensors, public ::testing::WithParamInterface<LimitEnableCase> {};

// Each of the two bits alone must leave the limits working; only the value with both set lets the
// axis through.
TEST_P(LimitEnable, OnlyBothBitsDisableTheLimits) {
  write(1, reg::kConfig, GetParam().config);
  // A counted move, so that with the limits off it ends by itself at 4000 after 4 s, within the 5
  // s allowed.
  ASSERT_NE(send(constant_block(1, 4000, 1000)), 0u);
  advance(5);
  EXPECT_EQ(state(1).machine, GetParam().stops ? 3000 : 4000);
  // The switch still shows, whether it acts or not.
  EXPECT_EQ(read(1, reg::kStatus) & reg::kStatusLimitPlus, reg::kStatusLimitPlus);
}

INSTANTIATE_TEST_SUITE_P(Config, LimitEnable,
                         ::testing::Values(LimitEnableCase{"Enabled", 0, true},
                                           LimitEnableCase{"Bit21Only", 1u << 21, true},
                                           LimitEnableCase{"Bit22Only", 1u << 22, true},
                                           LimitEnableCase{"BothDisable",
                                                           reg::kConfigLimitsDisabled, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SimSensors, LimitsReenabledBeyondTheSwitchStopAtOnce) {
  write(1, reg::kConfig, reg::kConfigLimitsDisabled);
  ASSERT_NE(send(constant_block(1, kOpen, 1000)), 0u);
  // 3200 pulses, which is 200 beyond the switch that is being ignored.
  advance(3.2);
  EXPECT_TRUE(busy(1));
  write(1, reg::kConfig, 0);
  // No time passes between the write and this check: changing the register alone must re-examine
  // the limits.
  EXPECT_FALSE(busy(1));
  // The axis stays where it was caught and is not taken back to 3000.
  EXPECT_EQ(state(1).machine, 3200);
}

// ---- Slow-down zone ----

struct SlowDownCase {
  const char* name;
  Ramp ramp;
  std::uint32_t mode;
  double zone_at;   // seconds until the axis enters the zone
  double at_limit;  // seconds until it stops on the limit
  // Whether the zone acts on the move; the status bit shows the zone in either case.
  bool slowed;
};

class SlowDown : public SimSensors, public ::testing::WithParamInterface<SlowDownCase> {};

// Samples the move at four instants: 0.1 s before and after the edge of the zone, then 1 ms before
// and after the limit.
TEST_P(SlowDown, AxisBrakesToItsStartSpeedInsideTheZone) {
  const SlowDownCase& c = GetParam();
  ASSERT_NE(send(accel_block(1, kOpen, c.ramp, reg::kModeAccelProfile | c.mode)), 0u);
  advance(c.zone_at - 0.1);
  EXPECT_EQ(read(1, reg::kStatus) & reg::kStatusSlowDown, 0u);
  advance(0.2);
  EXPECT_EQ(read(1, reg::kStatus) & reg::kStatusSlowDown, reg::kStatusSlowDown);
  EXPECT_EQ(state(1).slowed, c.slowed);
  // Speed lost in the 0.1 s since the edge: 1000 pulses/s² gives 100, so the register should read
  // 900. The case that ramps up at 2000 also expects 900, and would read 800 if braking used the
  // acceleration.
  const double braked = c.slowed ? c.ramp.decel * 0.1 : 0.0;
  EXPECT_NEAR(read(1, reg::kCurrentSpeed), c.ramp.running - braked, 0.51);
  // The clock stands at zone_at + 0.1, so this step leads to 1 ms before the limit and the next
  // one to 1 ms after it.
  advance(c.at_limit - c.zone_at - 0.1 - 1e-3);
  EXPECT_TRUE(busy(1));
  // A slowed axis settles at its start speed of 100 and keeps moving; it does not stop inside the
  // zone.
  EXPECT_EQ(read(1, reg::kCurrentSpeed), c.slowed ? 100u : 1000u);
  advance(2e-3);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(state(1).machine, c.mode & kNegative ? -3000 : 3000);
}

// 100 -> 1000 pulses/s at 1000 pulses/s²: full speed after 0.9 s and 495
// pulses, at the zone (2000) after 2.405 s. Slowed, the axis is back at 100
// pulses/s 495 pulses later (3.305 s) and crawls the last 505 pulses (5.05 s).
// Ramping up at 2000 pulses/s² it reaches the zone at 2.2025 s.
INSTANTIATE_TEST_SUITE_P(
    Modes, SlowDown,
    ::testing::Values(
        SlowDownCase{"Enabled", {}, reg::kModeSlowDownEnable, 2.405, 8.355, true},
        SlowDownCase{
            "EnabledNegative", {}, reg::kModeSlowDownEnable | kNegative, 2.405, 8.355, true},
        SlowDownCase{"BrakesAtTheDeceleration",
                     {100, 1000, 2000, 1000},
                     reg::kModeSlowDownEnable,
                     2.2025,
                     8.1525,
                     true},
        SlowDownCase{"Disabled", {}, 0, 2.405, 3.405, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The enable bit is set, but a move without the acceleration profile has no lower speed to brake
// to. After 2.5 s it is at 2500, well inside the zone.
TEST_F(SimSensors, ConstantSpeedMoveKeepsItsSpeedInTheZone) {
  ASSERT_NE(send(constant_block(1, kOpen, 1000, reg::kModeSlowDownEnable)), 0u);
  advance(2.5);
  EXPECT_EQ(read(1, reg::kCurrentSpeed), 1000u);
  EXPECT_EQ(read(1, reg::kStatus) & reg::kStatusSlowDown, reg::kStatusSlowDown);
}

TEST_F(SimSensors, LeavingTheZoneAwayFromTheLimitIsNotSlowed) {
  go_to(2500);
  ASSERT_NE(
      send(accel_block(1, 1000, {}, reg::kModeAccelProfile | reg::kModeSlowDownEnable | kNegative)),
      0u);
  // 100 + 1000 x 0.5 gives 600 pulses/s after 175 pulses. The axis is then at 2325, still in the
  // zone, so it is the direction of travel that spares it.
  advance(0.5);
  EXPECT_FALSE(state(1).slowed);
  EXPECT_EQ(read(1, reg::kCurrentSpeed), 600u);
}

// ---- Alarm ----

TEST_F(SimSensors, AlarmStopsTheAxisAndRefusesItsBlocks) {
  ASSERT_NE(send(constant_block(1, kOpen, 1000)), 0u);
  advance(0.25);
  // Takes effect at once: the checks below follow without the clock advancing.
  driver.model()->raise_alarm(1, true);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(state(1).machine, 250);
  EXPECT_EQ(state(1).cause, StopCause::kAlarm);
  EXPECT_EQ(read(1, reg::kStatus) & reg::kStatusAlarm, reg::kStatusAlarm);
  EXPECT_EQ(read_card(1, reg::kDedicatedInputs) & reg::kDedicatedAlarm, reg::kDedicatedAlarm);
  // A zero status means refusal, unlike a block sent into an active limit, which is taken and then
  // stopped.
  EXPECT_EQ(send(constant_block(1, 100, 1000)), 0u);
  EXPECT_NE(send(constant_block(2, 100, 1000)), 0u);  // other axes are free

  driver.model()->raise_alarm(1, false);
  EXPECT_EQ(read(1, reg::kStatus) & reg::kStatusAlarm, 0u);
  EXPECT_NE(send(constant_block(1, 100, 1000)), 0u);
}

// ---- Logic levels ----

struct LogicCase {
  const char* name;
  std::uint32_t config;   // register 48
  // Compared for equality over the five sensor bits, so a sensor that should be quiet fails the
  // case as well.
  std::uint32_t at_rest;  // status bits that read active at position 0
  MotionCommand block;
  bool taken;  // the card accepts the block
  bool runs;   // and it moves
};

class Logic : public SimSensors, public ::testing::WithParamInterface<LogicCase> {};

TEST_P(Logic, InvertedLevelReadsTheSensorBackwards) {
  const LogicCase& c = GetParam();
  // Written before the block is sent, since the levels decide whether the card takes it at all.
  write(1, reg::kConfig, c.config);
  const std::uint32_t sensors = reg::kStatusSlowDown | reg::kStatusAlarm | reg::kStatusLimitMinus |
                                reg::kStatusLimitPlus | reg::kStatusOrigin;
  EXPECT_EQ(read(1, reg::kStatus) & sensors, c.at_rest);
  EXPECT_EQ(send(c.block) != 0, c.taken);
  // Ten pulses at 100 pulses/s: enough to tell a running axis from a held one and far from every
  // real switch.
  advance(0.1);
  EXPECT_EQ(state(1).machine != 0, c.runs);
}

// Inverting a level makes an idle switch read active. Limits and origin then hold a block that was
// taken, the alarm refuses it, and the origin and slow-down switches leave a plain velocity move
// running.
INSTANTIATE_TEST_SUITE_P(
    Levels, Logic,
    ::testing::Values(LogicCase{"Normal", 0, 0, constant_block(1, kOpen, 100, kHoming), true, true},
                      LogicCase{"Limits", reg::kConfigLimitLogic,
                                reg::kStatusLimitMinus | reg::kStatusLimitPlus,
                                constant_block(1, kOpen, 100, kNegative), true, false},
                      LogicCase{"OriginStopsHoming", reg::kConfigOriginLogic, reg::kStatusOrigin,
                                constant_block(1, kOpen, 100, kHoming), true, false},
                      LogicCase{"OriginIgnoredByVelocity", reg::kConfigOriginLogic,
                                reg::kStatusOrigin, constant_block(1, kOpen, 100), true, true},
                      LogicCase{"Alarm", reg::kConfigAlarmLogic, reg::kStatusAlarm,
                                constant_block(1, kOpen, 100), false, false},
                      LogicCase{"SlowDown", reg::kConfigSlowDownLogic, reg::kStatusSlowDown,
                                constant_block(1, kOpen, 100), true, true}),
    [](const auto& p) { return std::string(p.param.name); });

// At position 0 the inverted switch already reads active, so the axis never ramps up: one second
// at the start speed of 100 gives 100 pulses.
TEST_F(SimSensors, InvertedSlowDownKeepsAnAcceleratedMoveAtItsStartSpeed) {
  write(1, reg::kConfig, reg::kConfigSlowDownLogic);
  ASSERT_NE(send(accel_block(1, kOpen, {}, reg::kModeAccelProfile | reg::kModeSlowDownEnable)), 0u);
  advance(1);
  EXPECT_EQ(read(1, reg::kCurrentSpeed), 100u);
  EXPECT_EQ(state(1).machine, 100);
}

TEST_F(SimSensors, InvertingTheLimitLogicMidMoveStopsTheAxis) {
  ASSERT_NE(send(constant_block(1, kOpen, 1000)), 0u);
  advance(0.5);
  // At 500 both limit switches are idle, and inverted they read active, which stops the axis with
  // no clock step.
  write(1, reg::kConfig, reg::kConfigLimitLogic);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(state(1).cause, StopCause::kLimit);
}

// ---- Forced inputs ----

TEST_F(SimSensors, ForcedInputsActOnTheMove) {
  ASSERT_NE(send(constant_block(1, kOpen, 1000, kHoming)), 0u);
  advance(0.1);
  driver.model()->force_input(1, Input::kOrigin, false);  // a broken origin switch
  // Brings the axis to 1100, past the switch at 500 that would otherwise have ended the homing
  // move.
  advance(1);
  EXPECT_TRUE(busy(1));
  driver.model()->force_input(1, Input::kLimitPlus, true);
  EXPECT_FALSE(busy(1));
  EXPECT_EQ(state(1).cause, StopCause::kLimit);
  EXPECT_EQ(state(1).machine, 1100);
  // An empty value hands the input back to the simulated position. 1100 is short of 3000, so the
  // bit clears.
  driver.model()->force_input(1, Input::kLimitPlus, std::nullopt);
  EXPECT_EQ(read(1, reg::kStatus) & reg::kStatusLimitPlus, 0u);
}

// ---- The dedicated-input word ----

class DedicatedInputs : public SimSensors {
 protected:
  // Two cards give axes 1 to 8, so axes 5 to 8 are j = 0 to 3 on card 2.
  DedicatedInputs() : SimSensors(2) {}
};

TEST_F(DedicatedInputs, EachAxisHasItsFourBitsAndTheCardOneAlarm) {
  auto model = driver.model();
  model->force_input(7, Input::kSlowDown, true);  // card 2, axis j = 2
  model->force_input(7, Input::kLimitMinus, true);
  model->force_input(8, Input::kLimitPlus, true);  // j = 3
  model->force_input(6, Input::kOrigin, true);     // j = 1
  model->raise_alarm(8, true);
  const std::uint32_t word = model->read_card(2, reg::kDedicatedInputs);
  // Bits 17 to 28 hold the encoder phases. They are masked out because the index phase is on at
  // position 0, where all these axes stand.
  const std::uint32_t encoders = 0xFFFu << 17;
  EXPECT_EQ(word & ~encoders, reg::dedicated_slow_down(2) | reg::dedicated_limit_minus(2) |
                                  reg::dedicated_limit_plus(3) | reg::dedicated_origin(1) |
                                  reg::kDedicatedAlarm);
  // Nothing forced on card 2, the alarm included, may show in the word of card 1.
  EXPECT_EQ(model->read_card(1, reg::kDedicatedInputs) & ~encoders, 0u);
}

TEST_F(DedicatedInputs, EncoderPhasesStepOncePerPulseAndIndexOncePerRevolution) {
  struct Expect {
    std::int32_t at;
    bool a, b, z;
  };
  // A leads B by one pulse in a cycle of four, and Z is on at 0 and again at 1000. Position -1
  // must match position 3, so the phase has to wrap downwards below zero; a plain signed remainder
  // would give -1.
  const Expect table[] = {{0, false, false, true},  {1, true, false, false},
                          {2, true, true, false},   {3, false, true, false},
                          {4, false, false, false}, {1000, false, false, true},
                          {-1, false, true, false}};
  for (const Expect& e : table) {
    SCOPED_TRACE(e.at);
    // The first row moves from 0 to 0, so this also sends a block of no pulses, which the card
    // must take.
    go_to(e.at);
    const std::uint32_t word = read_card(1, reg::kDedicatedInputs);
    EXPECT_EQ((word & reg::dedicated_encoder_a(0)) != 0, e.a);
    EXPECT_EQ((word & reg::dedicated_encoder_b(0)) != 0, e.b);
    EXPECT_EQ((word & reg::dedicated_encoder_z(0)) != 0, e.z);
  }
}

TEST_F(DedicatedInputs, Bit31IsNeverSet) {
  auto model = driver.model();
  for (int axis = 1; axis <= 8; ++axis) {
    for (Input input :
         {Input::kOrigin, Input::kLimitPlus, Input::kLimitMinus, Input::kSlowDown, Input::kAlarm}) {
      model->force_input(axis, input, true);
    }
  }
  EXPECT_EQ(model->read_card(1, reg::kDedicatedInputs) & 0x80000000u, 0u);
  // Guards the check above: if forcing had no effect, bit 31 would be clear for the wrong reason.
  EXPECT_NE(model->read_card(1, reg::kDedicatedInputs) & 0xFFFFu, 0u);
}

// ---- General inputs and outputs ----

TEST_F(SimSensors, OutputsDoNotReachTheInputsWithoutLoopback) {
  write_card(1, reg::kGeneralOutputs, 0x00F0);
  EXPECT_EQ(read_card(1, reg::kGeneralOutputs), 0x00F0u);
  // Idle inputs read as ones, so 0xFFFF means that none is on.
  EXPECT_EQ(read_card(1, reg::kGeneralInputs), 0xFFFFu);
  driver.model()->set_general_input(1, 16, true);
  // Inputs count from 1 and an active one reads 0: input 16 clears bit 15, leaving 0x7FFF.
  EXPECT_EQ(read_card(1, reg::kGeneralInputs), 0x7FFFu);
}

class Loopback : public SimCard {
 protected:
  // Static because its result feeds the base class constructor, before this object exists.
  static Options wired() {
    Options o = sensor_options(2);
    o.loopback = true;
    return o;
  }
  Loopback() : SimCard(wired()) {}
};

TEST_F(Loopback, EachOutputDrivesItsInputOnItsOwnCard) {
  write_card(2, reg::kGeneralOutputs, 0x8001);
  // Outputs 1 and 16 are on, and their inputs read 0: 0xFFFF without 0x8001 is 0x7FFE.
  EXPECT_EQ(read_card(2, reg::kGeneralInputs), 0x7FFEu);
  EXPECT_EQ(read_card(1, reg::kGeneralInputs), 0xFFFFu);
  driver.model()->set_general_input(2, 2, true);  // an input driven from outside as well
  // The wire and the outside signal add up: input 2 clears bit 1 as well, and inputs 1 and 16 stay
  // on.
  EXPECT_EQ(read_card(2, reg::kGeneralInputs), 0x7FFCu);
}

class LoopbackThroughTheLibrary : public vexa36::testing::LibraryTest {};

TEST_F(LoopbackThroughTheLibrary, InputsReturnTheOutputs) {
  Options o;
  o.loopback = true;
  load(o);
  ASSERT_EQ(::auto_set(), 4);
  mark_axes_ready();
  ASSERT_EQ(::outport_byte(1, 0x1234), 0);
  // On the card an output that is on reads back as 0, so getting the same word here shows that the
  // library inverts it once on the way.
  EXPECT_EQ(::checkin_byte(1), 0x1234);
  // Bits count from 1: 0x1234 has bit 2 set, which is input 3, and bit 0 clear, which is input 1.
  EXPECT_EQ(::checkin_bit(1, 3), 1);
  EXPECT_EQ(::checkin_bit(1, 1), 0);
}

}  // namespace
}  // namespace vexa36sim::testing
