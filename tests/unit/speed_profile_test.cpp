// SPDX-License-Identifier: MIT
#include "motion/speed_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/error_codes.h"
#include "forwarding_transport.h"
#include "motion_fixture.h"
#include "vexa36_speed.h"

namespace vexa36::testing {
namespace {

using DC = vexa36::DriverCommand;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The registers that a profile comes to reach the card in the blocks of the
// axis's next moves, on an idle axis.
class SpeedProfileTest : public MotionTest {
 protected:
  // Registers are not read back directly; a short move of 10 pulses is made and the block it sends
  // is returned. The axis must be idle, so it settles first, and older requests are dropped so
  // that they cannot be mistaken for the new one.
  MotionCommand next_block(int axis, bool accelerated) {
    settle();
    clear_requests();
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(accelerated ? ::fast_pmove(axis, 10) : ::con_pmove(axis, 10), 0);
    const auto b = blocks();
    // With no block sent, a default one goes back, so the caller's comparisons fail instead of
    // reading the end of an empty list.
    return b.empty() ? MotionCommand{} : b.back();
  }
  MotionCommand next_accelerated_block(int axis) { return next_block(axis, true); }
  MotionCommand next_constant_block(int axis) { return next_block(axis, false); }
};

// ---- Conversions through set_maxspeed and set_profile ----

struct ConversionCase {
  const char* name;
  std::optional<double> max_speed;  // none: the default
  double low, high, accel;
  // The maximum after clamping: requests below 81.91, or NaN, become 81.91, and requests above
  // 8200000 become 8200000.
  double stored_max;
  std::uint32_t divisor;
  double unit;
  // Values as converted, before an accelerated block raises them to at least 2.
  int low_reg, high_reg, accel_reg;
};

class ConversionTable : public SpeedProfileTest,
                        public ::testing::WithParamInterface<ConversionCase> {};

// The block carries the divisor (1007 / unit) and the unit's integer part.
TEST_P(ConversionTable, RegistersFromTheProfile) {
  const ConversionCase& c = GetParam();
  if (c.max_speed) {
    ASSERT_EQ(::set_maxspeed(1, *c.max_speed), 0);
  }
  ASSERT_EQ(::set_profile(1, c.low, c.high, c.accel), 0);
  // The public helper gives the same unit for the maximum speed stored.
  EXPECT_DOUBLE_EQ(vexa36_speed_unit(c.stored_max), c.unit);
  const MotionCommand b = next_accelerated_block(1);
  EXPECT_EQ(b.speed_divisor, static_cast<std::int32_t>(c.divisor));
  EXPECT_DOUBLE_EQ(1007.0 / b.speed_divisor, c.unit);
  // The fraction is cut off, not rounded: 1007 / 82 = 12.28 gives 12, and a unit of 0.01 gives 0.
  EXPECT_EQ(b.speed_unit_int, static_cast<std::int32_t>(c.unit));
  // Accelerated blocks raise a register of 1 to 2.
  EXPECT_EQ(b.speed_slot1, std::max(c.low_reg, 2));
  EXPECT_EQ(b.speed_slot2, std::max(c.high_reg, 2));
  EXPECT_EQ(b.speed_slot3, std::max(c.high_reg, 2));
  EXPECT_EQ(b.accel_reg, c.accel_reg);
  // The profile has one acceleration, so the deceleration register takes the same value.
  EXPECT_EQ(b.decel_reg, c.accel_reg);
}

// For a maximum of 100000: 100000 / 8191 = 12.21 and 1007 / 12.21 = 82.5, cut to a divisor of 82
// and a unit of 12.28. Speeds are divided by the unit and rounded, 8000 / 12.28 = 651, and the
// acceleration register is 33000000 x 12.28 / 80000 = 5066, held between 2 and 65535. With
// infinite speeds the high one is first capped at 8200000, giving 8143, while the low one runs to
// the register's top, 8191.
const ConversionCase kConversionCases[] = {
    {"Default", std::nullopt, 2000, 8000, 80000, 8200000.0, 1, 1007.0, 2, 8, 65535},
    {"MaxSpeed100000", 100000.0, 2000, 8000, 80000, 100000.0, 82, 1007.0 / 82, 163, 651, 5066},
    // 1007 / (50000 / 8191) = 164.97: the divisor is truncated, so 8191
    // counts still reach the maximum speed.
    {"DivisorTruncated", 50000.0, 2000, 8000, 80000, 50000.0, 164, 1007.0 / 164, 326, 1303, 2533},
    {"MaxSpeedBelowSmallest", 10.0, 2000, 8000, 80000, 81.91, 100700, 0.01, 8191, 8191, 4},
    {"MaxSpeedAboveCeiling", 1e9, 2000, 8000, 80000, 8200000.0, 1, 1007.0, 2, 8, 65535},
    {"MaxSpeedNaN", kNaN, 2000, 8000, 80000, 81.91, 100700, 0.01, 8191, 8191, 4},
    {"MaxSpeedInfinite", kInf, 2000, 8000, 80000, 8200000.0, 1, 1007.0, 2, 8, 65535},
    {"MaxSpeedMinusInfinite", -kInf, 2000, 8000, 80000, 81.91, 100700, 0.01, 8191, 8191, 4},
    // Speeds below half a count still give the lowest register, 1.
    {"SpeedsBelowOneCount", std::nullopt, 100, 100, 80000, 8200000.0, 1, 1007.0, 1, 1, 65535},
    {"ZeroSpeeds", std::nullopt, 0, 0, 80000, 8200000.0, 1, 1007.0, 1, 1, 65535},
    {"InfiniteSpeeds", std::nullopt, kInf, kInf, 80000, 8200000.0, 1, 1007.0, 8191, 8143, 65535},
    {"HugeAccelerationGivesTwo", std::nullopt, 2000, 8000, 1e300, 8200000.0, 1, 1007.0, 2, 8, 2},
    {"InfiniteAcceleration", std::nullopt, 2000, 8000, kInf, 8200000.0, 1, 1007.0, 2, 8, 2},
    {"TinyAccelerationSaturates", 100000.0, 2000, 8000, 1e-300, 100000.0, 82, 1007.0 / 82, 163, 651,
     65535},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConversionTable, ::testing::ValuesIn(kConversionCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Only the maximum is set here. The default speeds of 8000 and 2000 must be converted again with
// the new unit, or the next move would run at the wrong speed.
TEST_F(SpeedProfileTest, SetMaxspeedConvertsTheStoredSpeeds) {
  ASSERT_EQ(::set_maxspeed(1, 100000.0), 0);
  EXPECT_EQ(next_accelerated_block(1).speed_slot2, 651);
  EXPECT_EQ(next_constant_block(1).speed_slot1, 163);
}

// ---- Constant speed ----

struct ConspeedCase {
  const char* name;
  double max_speed;
  double speed;
  // The speed as get_conspeed returns it, which can differ from what the register is able to
  // express.
  double stored;
  int reg;
};

class ConspeedTable : public SpeedProfileTest,
                      public ::testing::WithParamInterface<ConspeedCase> {};

TEST_P(ConspeedTable, StoredAndConverted) {
  const ConspeedCase& c = GetParam();
  ASSERT_EQ(::set_maxspeed(1, c.max_speed), 0);
  ASSERT_EQ(::set_conspeed(1, c.speed), 0);
  EXPECT_DOUBLE_EQ(::get_conspeed(1), c.stored);
  EXPECT_EQ(next_constant_block(1).speed_slot1, c.reg);
}

// Negative speeds and NaN are stored as 0 but still give register 1. 9e6 is stored as 8200000, and
// 8200000 / 1007 rounds to 8143. With a maximum of 100000, the stored 1e6 stays whole and only the
// register stops at 8191. With the finest unit, 50 / 0.01 gives 5000.
const ConspeedCase kConspeedCases[] = {
    {"Default2000", 8200000.0, 2000.0, 2000.0, 2},
    {"Negative", 8200000.0, -5.0, 0.0, 1},
    {"NaN", 8200000.0, kNaN, 0.0, 1},
    {"AboveCeiling", 8200000.0, 9e6, 8200000.0, 8143},
    {"Infinite", 8200000.0, kInf, 8200000.0, 8143},
    {"MinusInfinite", 8200000.0, -kInf, 0.0, 1},
    {"ClampedToRegisterTop", 100000.0, 1e6, 1e6, 8191},
    {"FineUnit", 81.91, 50.0, 50.0, 5000},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConspeedTable, ::testing::ValuesIn(kConspeedCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- The speed unit's source ----

// A conversion takes the unit from the source its caller names, whatever ran
// before it: the axis's max_speed (8200000.0 here, unit 1007) or the speed
// being converted (a profile's running speed), as a line's components do.
struct UnitSourceCase {
  const char* name;
  UnitSource source;
  bool profile;  // compute_profile_regs (1000 / speed / 80000) or compute_conspeed_reg (speed)
  double speed;
  std::uint32_t divisor;
  int speed_reg;
};

class UnitSourceTable : public SpeedProfileTest,
                        public ::testing::WithParamInterface<UnitSourceCase> {};

TEST_P(UnitSourceTable, UnitAndRegisterFollowTheNamedSource) {
  const UnitSourceCase& c = GetParam();
  hold_call_lock();
  // Each source in turn, the case's last, so that none leaves state behind.
  for (UnitSource first : {UnitSource::kMaxSpeed, UnitSource::kConvertedSpeed, c.source}) {
    if (c.profile) {
      compute_profile_regs(1, 1000.0, c.speed, 80000.0, 80000.0, first);
    } else {
      compute_conspeed_reg(1, c.speed, first);
    }
  }
  EXPECT_EQ(entry(1).speed_divisor, c.divisor);
  EXPECT_EQ(c.profile ? entry(1).high_speed_reg : entry(1).conspeed_reg, c.speed_reg);
}

const UnitSourceCase kUnitSourceCases[] = {
    {"ConstantFromMaxSpeed", UnitSource::kMaxSpeed, false, 2000.0, 1, 2},
    {"ConstantFromItsSpeed", UnitSource::kConvertedSpeed, false, 2000.0, 4124, 8191},
    {"SlowConstantFromItsSpeed", UnitSource::kConvertedSpeed, false, 50.0, 100700, 5000},
    {"ProfileFromMaxSpeed", UnitSource::kMaxSpeed, true, 2000.0, 1, 2},
    {"ProfileFromItsRunningSpeed", UnitSource::kConvertedSpeed, true, 2000.0, 4124, 8191},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnitSourceTable, ::testing::ValuesIn(kUnitSourceCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- Profile refusals and the four context words ----

struct RefusalCase {
  const char* name;
  double low, high, accel;
  // The three profile values as integers, in the order low, high, acceleration.
  std::array<std::int32_t, 3> context;  // words 2..4
};

class ProfileRefusalTable : public MotionTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ProfileRefusalTable, RecordsProfileErrorWithContextAndStoresNothing) {
  const RefusalCase& c = GetParam();
  EXPECT_EQ(::set_profile(2, c.low, c.high, c.accel), -1);
  const ErrorRecord r = newest_error();
  EXPECT_EQ(r.code, err::kProfile);
  EXPECT_EQ(r.context[0], 2);
  EXPECT_EQ(r.context[1], c.context[0]);
  EXPECT_EQ(r.context[2], c.context[1]);
  EXPECT_EQ(r.context[3], c.context[2]);
  // Reading the profile back must give the defaults, which shows that the check comes before
  // anything is stored, even when just one of the three values is bad.
  double low = 0, high = 0, accel = 0;
  ASSERT_EQ(::get_profile(2, &low, &high, &accel), 0);
  EXPECT_EQ(low, 2000.0);
  EXPECT_EQ(high, 8000.0);
  EXPECT_EQ(accel, 80000.0);

  // The vector profile is checked alike and sets words 1..3, leaving word 4.
  lib().card.errors.error_context.context[3] = 1234;
  EXPECT_EQ(::set_vector_profile(c.low, c.high, c.accel), -1);
  const ErrorRecord v = newest_error();
  EXPECT_EQ(v.code, err::kProfile);
  // There is no axis to record, so the three values move up by one word compared with the axis
  // profile.
  EXPECT_EQ(v.context[0], c.context[0]);
  EXPECT_EQ(v.context[1], c.context[1]);
  EXPECT_EQ(v.context[2], c.context[2]);
  EXPECT_EQ(v.context[3], 1234);
}

// Fractions are cut towards zero (3000.7 to 3000, -1.5 to -1, -0.5 to 0), NaN becomes 0, and
// values beyond the range of int stop at its ends. The row with -0.5 therefore records a 0
// although the value was refused for being negative.
const RefusalCase kRefusalCases[] = {
    {"LowAboveHigh", 3000.7, 2000.0, 100.0, {3000, 2000, 100}},
    {"LowAboveHighSmall", 500.0, 400.0, 1000.0, {500, 400, 1000}},
    {"NegativeLow", -1.5, 400.0, 1000.0, {-1, 400, 1000}},
    {"NegativeHigh", 0.0, -400.0, 1000.0, {0, -400, 1000}},
    {"NegativeAccel", 100.0, 400.0, -0.5, {100, 400, 0}},
    {"NaNLow", kNaN, 400.0, 1000.0, {0, 400, 1000}},
    {"NaNHigh", 100.0, kNaN, 1000.0, {100, 0, 1000}},
    {"NaNAccel", 100.0, 400.0, kNaN, {100, 400, 0}},
    {"HugeLowSaturates", 1e20, 5.0, 1e12, {kIntMax, 5, kIntMax}},
    {"MinusInfiniteAccel", 1.0, 2.0, -kInf, {1, 2, kIntMin}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProfileRefusalTable, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The boundary of the refusal: low above high is an error, equal speeds are not.
TEST_F(SpeedProfileTest, EqualLowAndHighIsAccepted) {
  EXPECT_EQ(::set_profile(1, 400.0, 400.0, 1000.0), 0);
  EXPECT_EQ(::set_vector_profile(400.0, 400.0, 1000.0), 0);
}

// A high speed that is too large is not refused; it is cut to 8200000 and the call succeeds.
TEST_F(SpeedProfileTest, HighSpeedAboveCeilingIsStoredAsCeiling) {
  ASSERT_EQ(::set_profile(1, 2000.0, 9000000.0, 80000.0), 0);
  double low = 0, high = 0, accel = 0;
  ASSERT_EQ(::get_profile(1, &low, &high, &accel), 0);
  EXPECT_EQ(high, 8200000.0);
}

TEST_F(SpeedProfileTest, ZeroAccelerationKeepsThePreviousRegister) {
  ASSERT_EQ(::set_maxspeed(1, 100000.0), 0);
  ASSERT_EQ(::set_profile(1, 1000.0, 4000.0, 0.0), 0);
  // Starts at -1 so that reading 0 proves the getter wrote the stored acceleration.
  double low = 0, high = 0, accel = -1;
  ASSERT_EQ(::get_profile(1, &low, &high, &accel), 0);
  EXPECT_EQ(accel, 0.0);
  const MotionCommand b = next_accelerated_block(1);
  // 5066 comes from the default 80000 converted by set_maxspeed. An acceleration of 0 is stored
  // and reported but has no register value, as the conversion divides by it.
  EXPECT_EQ(b.accel_reg, 5066);
  EXPECT_EQ(b.decel_reg, 5066);
  EXPECT_EQ(b.speed_slot2, 326);  // the speeds are converted all the same
}

TEST_F(SpeedProfileTest, ZeroAccelerationRaisesAKeptRegisterToTwo) {
  // Puts values below the usable minimum straight into the axis entry, one of each kind, since a
  // kept register skips the conversion that would raise them.
  entry(1).accel_reg = 0;
  entry(1).decel_reg = 1;
  ASSERT_EQ(::set_profile(1, 1000.0, 4000.0, 0.0), 0);
  const MotionCommand b = next_accelerated_block(1);
  EXPECT_EQ(b.accel_reg, 2);
  EXPECT_EQ(b.decel_reg, 2);
}

// ---- A moving axis, or one whose state cannot be read ----

TEST_F(SpeedProfileTest, MovingAxisStoresSpeedsButLeavesRegistersForTheNextMove) {
  set_busy(1);
  // -2 does not mean that nothing happened: the new speed is stored, as the getters below confirm.
  EXPECT_EQ(::set_conspeed(1, 5000.0), -2);
  EXPECT_EQ(::set_profile(1, 100.0, 200.0, 300.0), -2);
  EXPECT_EQ(::get_conspeed(1), 5000.0);
  double low = 0, high = 0, accel = 0;
  ASSERT_EQ(::get_profile(1, &low, &high, &accel), 0);
  EXPECT_EQ(low, 100.0);
  EXPECT_EQ(high, 200.0);
  EXPECT_EQ(accel, 300.0);
  // The move that shows the registers needs an idle axis.
  set_busy(1, false);
  // The deceleration is stored too: 33000000 / 300 pulses/s² x 1007 is
  // beyond the register's range.
  EXPECT_EQ(next_accelerated_block(1).decel_reg, 65535);
}

TEST_F(SpeedProfileTest, MovingAxisRefusesMaxspeedAndStoresNothing) {
  set_busy(1);
  // Unlike the speed setters, this one changes nothing on a moving axis. The next block still has
  // the default divisor of 1 and unit of 1007.
  EXPECT_EQ(::set_maxspeed(1, 100000.0), -2);
  set_busy(1, false);
  const MotionCommand b = next_accelerated_block(1);
  EXPECT_EQ(b.speed_divisor, 1);
  EXPECT_EQ(b.speed_unit_int, 1007);
}

TEST_F(SpeedProfileTest, UnreadableStateStoresButDoesNotStopMaxspeed) {
  // Makes one state read fail, so the setter cannot tell whether the axis moves. It then answers
  // as for a moving axis and stores the speed all the same.
  driver->fail_next_command(DC::kReadAxisRegister);
  EXPECT_EQ(::set_conspeed(1, 5000.0), -2);
  EXPECT_EQ(::get_conspeed(1), 5000.0);
  // Armed again, because the failure applies to a single command and set_conspeed has used it up.
  driver->fail_next_command(DC::kReadAxisRegister);
  EXPECT_EQ(::set_maxspeed(1, 100000.0), 0);
  EXPECT_EQ(next_accelerated_block(1).speed_divisor, 82);
}

// ---- Guard refusals, null outputs ----

TEST_F(SpeedProfileTest, GuardRefusalGivesMinusOneAndLeavesOutputsAlone) {
  // The outputs start at 7 and are summed at the end: 21 means that the refused call wrote none of
  // them.
  double low = 7, high = 7, accel = 7;
  // With four axes, 5 is just above the range and 0 just below it.
  EXPECT_EQ(::set_maxspeed(5, 1000.0), -1);
  EXPECT_EQ(::set_conspeed(0, 1000.0), -1);
  EXPECT_EQ(::get_conspeed(5), -1.0);
  EXPECT_EQ(::set_profile(0, 1, 2, 3), -1);
  EXPECT_EQ(::get_profile(5, &low, &high, &accel), -1);
  EXPECT_EQ(::get_rate(0), -1.0);
  EXPECT_EQ(newest_error().code, err::kAxisNumber);
  EXPECT_EQ(low + high + accel, 21);
}

class UninitialisedTest : public LibraryTest {};

// These calls take no axis number, yet they must still be refused while the library is not
// initialised, and leave the outputs as they were.
TEST_F(UninitialisedTest, VectorCallsPassTheGuardWithAxisOne) {
  double low = 7, high = 7, accel = 7;
  EXPECT_EQ(::set_vector_conspeed(1.0), -1);
  EXPECT_EQ(::get_vector_conspeed(), -1.0);
  EXPECT_EQ(::set_vector_profile(1, 2, 3), -1);
  EXPECT_EQ(::get_vector_profile(&low, &high, &accel), -1);
  EXPECT_EQ(::get_last_err(), err::kNotInitialised);
  EXPECT_EQ(low, 7);
}

TEST_F(SpeedProfileTest, NullOutputsAreRefusedAsBadArguments) {
  double x = 0;
  EXPECT_EQ(::get_profile(1, nullptr, &x, &x), -1);
  EXPECT_EQ(::get_last_err(), err::kBadArgument);
  ::reset_err();
  // The error was reset before this call, so the second check cannot pass on the code left by the
  // first. One null pointer among the three is enough for a refusal.
  EXPECT_EQ(::get_vector_profile(&x, &x, nullptr), -1);
  EXPECT_EQ(::get_last_err(), err::kBadArgument);
}

// ---- Vector settings ----

TEST_F(SpeedProfileTest, VectorSettingsAreStoredUnchanged) {
  // The vector speed is neither raised to 0 nor capped, unlike an axis's constant speed, which
  // would store 0 for -5. The profile below likewise keeps 9e6, above the 8200000 ceiling for an
  // axis.
  EXPECT_EQ(::set_vector_conspeed(-5.0), 0);
  EXPECT_EQ(::get_vector_conspeed(), -5.0);
  EXPECT_EQ(::set_vector_profile(10.0, 9e6, 0.0), 0);
  double low = 0, high = 0, accel = 0;
  ASSERT_EQ(::get_vector_profile(&low, &high, &accel), 0);
  EXPECT_EQ(low, 10.0);
  EXPECT_EQ(high, 9e6);
  EXPECT_EQ(accel, 0.0);
}

// ---- get_rate ----

// The simulated card reports no speed count of its own; this transport
// answers reads of register 44 with a chosen word and forwards the rest.
class SpeedCountTransport : public ForwardingTransport {
 public:
  SpeedCountTransport(std::unique_ptr<Transport> inner, std::uint32_t word)
      : ForwardingTransport(std::move(inner)), word_(word) {}
  RequestResult device_command(DeviceCommand& b) override {
    // Decided before forwarding, because the block is passed by reference and the answer is
    // written into it.
    const bool speed_read = b.word[0] == static_cast<std::int32_t>(DC::kReadAxisRegister) &&
                            b.word[3] == reg::kCurrentSpeed;
    const RequestResult result = ForwardingTransport::device_command(b);
    // The word is replaced only after a successful request, so a failed read reaches the library
    // unchanged.
    if (result.succeeded() && speed_read) b.word[2] = static_cast<std::int32_t>(word_);
    return result;
  }

 private:
  std::uint32_t word_;
};

TEST_F(SpeedProfileTest, RateIsTheLow13BitsOfRegister44TimesTheUnit) {
  // The fixture has already loaded the library onto its own driver; it is unloaded so that the
  // library can be loaded again with this transport.
  unload();
  driver = std::make_shared<vexa36sim::Driver>();
  // The word has the three bits above the low 13 set as well. A rate that failed to mask them
  // would be far above 100 counts.
  ASSERT_TRUE(library_load(
      std::make_unique<SpeedCountTransport>(make_sim_transport(driver), 0xE000u | 100u)));
  // The new load starts uninitialised, so the axes and the board have to be set up again before
  // any rate can be read.
  ASSERT_EQ(::auto_set(), 4);
  ASSERT_EQ(::init_board(), 1);
  EXPECT_DOUBLE_EQ(::get_rate(1), 100 * 1007.0);
  ASSERT_EQ(::set_maxspeed(1, 100000.0), 0);
  // The count is still 100, but the unit is now 1007 / 82, so the rate falls from 100700 to about
  // 1228.
  EXPECT_DOUBLE_EQ(::get_rate(1), 100 * 1007.0 / 82);
}

TEST_F(SpeedProfileTest, RateReadFailureGivesMinusOne) {
  driver->fail_next_command(DC::kReadAxisRegister);
  EXPECT_EQ(::get_rate(1), -1.0);
  EXPECT_EQ(::get_last_err(), err::kTransfer);
}

// ---- Ramp flag ----

// Seen on a card whose mode word has bit 16 set: flag 2 clears it in the
// next accelerated move, flags 0 (the card's bits) and 1 (both set) keep it.
TEST_F(SpeedProfileTest, RampFlagAcceptsZeroToTwoOnly) {
  const auto bit16_of_next_move = [this] {
    settle();
    driver->set_axis_register(1, reg::kMode, reg::kModeDefault | reg::kModeRampSelect);
    clear_requests();
    EXPECT_EQ(::fast_pmove(1, 10), 0);
    const auto b = blocks();
    return !b.empty() && (static_cast<std::uint32_t>(b.back().mode_word) & reg::kModeRampSelect);
  };
  for (int flag : {0, 1, 2}) {
    EXPECT_EQ(::set_ramp_flag(flag), 0);
    EXPECT_EQ(bit16_of_next_move(), flag != 2) << flag;
  }
  for (int flag : {-1, 3, kIntMin}) {
    EXPECT_EQ(::set_ramp_flag(flag), -1);
    EXPECT_FALSE(bit16_of_next_move()) << "still flag 2 after " << flag;
  }
  EXPECT_EQ(::get_last_err(), 0);
}

// ---- profile_time ----

TEST(ProfileTime, TrapezoidAndTriangle) {
  // Each ramp takes 100 / 100 = 1 s and 50 pulses, which leaves 900 pulses at 100 pulses/s: 1 + 9
  // + 1 = 11 s.
  EXPECT_DOUBLE_EQ(profile_time(1, 1000, 0, 100, 100), 11.0);
  // Full ramps need 100 pulses, so with 50 the speed peaks at sqrt(50 x 100) = 70.7 and falls
  // again at once: 2 x 70.7 / 100 = 1.41 s.
  EXPECT_NEAR(profile_time(1, 50, 0, 100, 100), 2 * std::sqrt(5000.0) / 100, 1e-12);
}

}  // namespace
}  // namespace vexa36::testing
