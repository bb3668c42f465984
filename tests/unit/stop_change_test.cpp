// SPDX-License-Identifier: MIT
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "core/error_codes.h"
#include "vexa36contract/register_map.h"

namespace vexa36::testing {
namespace {

using DC = vexa36::DriverCommand;

// Checks the stop, change_speed, change_accel and change_pos exports against a simulated card,
// both by the register writes they send and by what a moving axis then does. Parameterised tables
// run one body over many exports or values. Most cases put an axis in a chosen state straight in
// the simulator, call the export, then compare the recorded writes, the card's registers and the
// library's own per-axis data. The failure cases count driver requests to hit one exact step, so
// they depend on the order in which the library sends its guards, reads and writes.
constexpr std::uint32_t kSudden = reg::kModeStopImmediate;
constexpr std::uint32_t kDecel = reg::kModeStopDecelerate;
// A mode word as a running move leaves it: stop bits 10 and other bits set.
constexpr std::uint32_t kRunningMode = reg::kModeDefault | reg::kModeStopRunning | 0x1005;

// Clears the whole stop field before setting the request, because the field may already hold the
// running pattern or another stop; a plain OR would merge the two.
std::uint32_t with_stop(std::uint32_t mode, std::uint32_t request) {
  return (mode & ~reg::kModeStopMask) | request;
}

class StopChangeTest : public ControlTest {
 protected:
  void advance(double seconds) {
    // Rounds to whole nanoseconds instead of truncating, so a product that lands just under a
    // whole number does not lose one.
    driver->advance(std::chrono::nanoseconds(std::llround(seconds * 1e9)));
  }
  // Axes that look busy to the library, with the mode word of a running move.
  void moving(std::initializer_list<int> axes) {
    // The mode word goes straight into the simulated register, not through an export, so it does
    // not show up in axis_writes().
    for (int axis : axes) {
      set_busy(axis);
      driver->set_axis_register(axis, reg::kMode, kRunningMode);
    }
  }
  // Asks the simulator's model, not the library, so the check does not depend on the code under
  // test.
  int position(int axis) { return driver->model()->absolute_position(axis); }
};

// ---- The eight stops ----

struct StopCase {
  // One export under test: call adapts its fixed argument list to a vector, axes is how many
  // arguments it takes, and request is the stop pattern it must write.
  const char* name;
  std::function<int(const std::vector<int>&)> call;
  int axes;
  std::uint32_t request;
};

class StopTable : public StopChangeTest, public ::testing::WithParamInterface<StopCase> {
 protected:
  // Axes 1..n of the call.
  std::vector<int> first_axes() const {
    std::vector<int> v;
    for (int i = 1; i <= GetParam().axes; ++i) v.push_back(i);
    return v;
  }
  int call(const std::vector<int>& axes) { return GetParam().call(axes); }
};

TEST_P(StopTable, WritesTheStopRequestToEveryMovingAxis) {
  const auto axes = first_axes();
  for (int axis : axes) moving({axis});
  EXPECT_EQ(call(axes), 0);
  // The order matters as well as the content: the axes are written in argument order, one mode
  // word each, with the bits outside the stop field as the card had them.
  std::vector<Write> want;
  for (int axis : axes) {
    const std::uint32_t mode = with_stop(kRunningMode, GetParam().request);
    want.push_back({axis, reg::kMode, mode});
  }
  EXPECT_EQ(axis_writes(), want);
  // The library's own copy of the mode word keeps the stop field empty, although the card was just
  // sent a stop request.
  EXPECT_EQ(kept_mode_word(axes.back()), kRunningMode & ~reg::kModeStopMask);
}

TEST_P(StopTable, IdleAxesAreLeftAlone) {
  auto axes = first_axes();
  // Just the last axis moves, so a four-axis stop has to pass over idle axes 1 to 3 and still
  // reach axis 4. With one axis there is no idle one to skip.
  moving({axes.back()});
  EXPECT_EQ(call(axes), 0);
  EXPECT_EQ(
      axis_writes(),
      (std::vector<Write>{{axes.back(), reg::kMode, with_stop(kRunningMode, GetParam().request)}}));
}

TEST_P(StopTable, GuardRefusalStopsNothing) {
  auto axes = first_axes();
  for (int axis : axes) moving({axis});
  // Axis 5 does not exist on this card. It is put last so that the valid axes come first: seeing
  // no register read at all shows that all axes are guarded before the first one is handled.
  axes.back() = 5;
  EXPECT_EQ(call(axes), -1);
  EXPECT_EQ(::get_last_err(), err::kAxisNumber);
  for (const auto& r : requests()) EXPECT_FALSE(r.is_command(DC::kReadAxisRegister));
}

TEST_P(StopTable, FailedWriteReturnsTheAxisAndLeavesLaterAxes) {
  const auto axes = first_axes();
  for (int axis : axes) moving({axis});
  const int failing = std::min(2, GetParam().axes);
  // A marker unlike the card's word. If the library stored the mode word before its write
  // succeeded, the marker would be gone at the end of the test.
  lib().axes[failing].mode_words.card = ModeWord(0x1234);
  // The guards, then status, mode read and write of each axis up to it.
  driver->fail_request_in(kGuardRequests * GetParam().axes + 3 * failing);
  EXPECT_EQ(call(axes), failing);
  for (int axis : axes) {
    // Axes before the failing one are already stopped and stay so; the failing axis and those
    // after it still hold the running word. There is no rollback.
    const std::uint32_t want =
        axis < failing ? with_stop(kRunningMode, GetParam().request) : kRunningMode;
    EXPECT_EQ(reg_of(axis, reg::kMode), want) << axis;
  }
  EXPECT_EQ(kept_mode_word(failing), 0x1234u & ~reg::kModeStopMask) << "the failed write kept";
}

TEST_P(StopTable, UnreadableStatusReturnsMinusOne) {
  const auto axes = first_axes();
  for (int axis : axes) moving({axis});
  const int failing = axes.back();
  // The first of the last axis's three requests is its status read. With four axes that is request
  // 3 * 3 + 1 = 10 after the guards, when axes 1 to 3 have already been written. Unlike a failed
  // write, this returns -1 and not the axis number.
  driver->fail_request_in(kGuardRequests * GetParam().axes + 3 * (failing - 1) + 1);
  EXPECT_EQ(call(axes), -1);
  EXPECT_EQ(axis_writes().size(), static_cast<std::size_t>(failing - 1));
}

TEST_P(StopTable, UnreadableModeWordStillStopsFromTheShadow) {
  const auto axes = first_axes();
  for (int axis : axes) moving({axis});
  // Leaves out the 0x1005 bits that the card's word has, so the value written shows whether it was
  // built from the library's copy or from the card.
  constexpr std::uint32_t kShadow = reg::kModeDefault | reg::kModeStopRunning;
  lib().axes[1].mode_words.card = ModeWord(kShadow);
  driver->fail_request_in(kGuardRequests * GetParam().axes + 2);  // axis 1's mode read
  EXPECT_EQ(call(axes), 0);
  EXPECT_EQ(reg_of(1, reg::kMode), with_stop(kShadow, GetParam().request));
  // The failed read affects axis 1 alone; the later axes are still built from what the card
  // returns.
  for (int axis = 2; axis <= GetParam().axes; ++axis) {
    EXPECT_EQ(reg_of(axis, reg::kMode), with_stop(kRunningMode, GetParam().request));
  }
}

const StopCase kStops[] = {
    {"Sudden", [](const auto& a) { return ::sudden_stop(a[0]); }, 1, kSudden},
    {"Sudden2", [](const auto& a) { return ::sudden_stop2(a[0], a[1]); }, 2, kSudden},
    {"Sudden3", [](const auto& a) { return ::sudden_stop3(a[0], a[1], a[2]); }, 3, kSudden},
    {"Sudden4", [](const auto& a) { return ::sudden_stop4(a[0], a[1], a[2], a[3]); }, 4, kSudden},
    {"Decel", [](const auto& a) { return ::decel_stop(a[0]); }, 1, kDecel},
    {"Decel2", [](const auto& a) { return ::decel_stop2(a[0], a[1]); }, 2, kDecel},
    {"Decel3", [](const auto& a) { return ::decel_stop3(a[0], a[1], a[2]); }, 3, kDecel},
    {"Decel4", [](const auto& a) { return ::decel_stop4(a[0], a[1], a[2], a[3]); }, 4, kDecel},
};

INSTANTIATE_TEST_SUITE_P(Exports, StopTable, ::testing::ValuesIn(kStops),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StopChangeTest, IdleAxisCostsOneStatusRead) {
  // An idle axis ends after its status read: the log holds the guard's two requests and that read,
  // with no mode read and no write.
  EXPECT_EQ(::sudden_stop(1), 0);
  auto log = requests();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_TRUE(log[2].is_command(DC::kReadAxisRegister));
  EXPECT_EQ(log[2].word(3), reg::kStatus);
}

TEST_F(StopChangeTest, AnAxisNamedTwiceIsHandledTwice) {
  moving({1, 2});
  // Repeated axes are not merged. The simulated axis stays busy after the first stop, so each
  // mention reads the mode word again and writes the same value, since the stop field is replaced
  // and not added to.
  EXPECT_EQ(::sudden_stop2(1, 1), 0);
  EXPECT_EQ(::decel_stop3(2, 2, 2), 0);
  const Write sudden{1, reg::kMode, with_stop(kRunningMode, kSudden)};
  const Write decel{2, reg::kMode, with_stop(kRunningMode, kDecel)};
  EXPECT_EQ(axis_writes(), (std::vector<Write>{sudden, sudden, decel, decel, decel}));
}

TEST_F(StopChangeTest, StopsReplaceAnEarlierStopRequest) {
  moving({2});
  driver->set_axis_register(2, reg::kMode, with_stop(kRunningMode, kDecel));
  EXPECT_EQ(::sudden_stop(2), 0);
  EXPECT_EQ(reg_of(2, reg::kMode), with_stop(kRunningMode, kSudden));
}

// On the moving card: a decelerating stop ends along the ramp, short of the
// target; a sudden stop ends where it was asked.
TEST_F(StopChangeTest, DecelStopOfARunningMoveEndsShortAndWithinItsRamp) {
  ASSERT_EQ(::set_maxspeed(1, 20000.0), 0);
  ASSERT_EQ(::set_profile(1, 1000.0, 10000.0, 20000.0), 0);
  ASSERT_EQ(::fast_pmove(1, 100000), 0);
  // The ramp starts at 1000 and gains 20000 pulses/s each second, so after 0.1 s the axis runs at
  // about 3000, still accelerating and far from the target.
  advance(0.1);
  const int at_stop = position(1);
  ASSERT_GT(at_stop, 0);
  EXPECT_EQ(::decel_stop(1), 0);
  // check_done gives 1 while the axis moves and 0 once it has ended, so the axis must still be
  // braking here.
  EXPECT_EQ(::check_done(1), 1);
  advance(10000.0 / 20000.0);  // the longest ramp: from the running speed down
  EXPECT_EQ(::check_done(1), 0);
  EXPECT_GT(position(1), at_stop);
  EXPECT_LT(position(1), 100000);
}

TEST_F(StopChangeTest, SuddenStopEndsAtOnce) {
  ASSERT_EQ(::fast_pmove(1, 100000), 0);
  advance(0.1);
  // Simulated time moves only through advance(), so this is also the position at the moment of the
  // stop.
  const int at_stop = position(1);
  EXPECT_EQ(::sudden_stop(1), 0);
  EXPECT_EQ(::check_done(1), 0);
  advance(1.0);
  EXPECT_EQ(position(1), at_stop);
}

// ---- change_speed ----

struct SpeedCase {
  const char* name;
  double speed;
  std::uint32_t count;  // at 1007 pulses/s a count
};

class ChangeSpeed : public StopChangeTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ChangeSpeed, WritesTheRoundedClampedCount) {
  moving({2});
  EXPECT_EQ(::change_speed(2, GetParam().speed), 0);
  EXPECT_EQ(axis_writes(), (std::vector<Write>{{2, reg::kRunningSpeed, GetParam().count}}));
  EXPECT_EQ(lib().axes[2].high_speed, 8000.0);  // the profile stays
}

// One count is 1007 pulses/s and 5035 is five counts. 5538 / 1007 is just under 5.5 and gives 5,
// while 5539 / 1007 is just over and gives 6. 503 would round to 0 but is raised to 1, the lowest
// count; 8191 is the highest, and infinity ends there too.
const SpeedCase kSpeeds[] = {
    {"Rounded", 5035.0 + 503.0, 5},
    {"RoundedUp", 5035.0 + 504.0, 6},
    {"NegativeUsesItsMagnitude", -5035.0, 5},
    {"ZeroWritesOne", 0.0, 1},
    {"BelowHalfACountWritesOne", 503.0, 1},
    {"AboveTheRangeWrites8191", 1e10, 8191},
    {"Infinity", INFINITY, 8191},
};

INSTANTIATE_TEST_SUITE_P(Speeds, ChangeSpeed, ::testing::ValuesIn(kSpeeds),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StopChangeTest, ChangeSpeedRefusesNotANumberOnARunningMove) {
  // The axis is made busy because an idle one returns 0 without writing, which would hide whether
  // the value itself is refused.
  moving({2});
  EXPECT_EQ(::change_speed(2, NAN), -1);
  EXPECT_EQ(::get_last_err(), err::kBadArgument);
  EXPECT_TRUE(axis_writes().empty());
}

TEST_F(StopChangeTest, ChangeSpeedOnAnIdleAxisDoesNothing) {
  EXPECT_EQ(::change_speed(1, 3000.0), 0);
  EXPECT_TRUE(axis_writes().empty());
}

TEST_F(StopChangeTest, ChangeSpeedRefusesAConstantSpeedMove) {
  set_busy(1);
  // Busy, but with the accelerating-move bit cleared: such a move has its speed change refused,
  // and the error recorded is the axis-number code.
  driver->set_axis_register(1, reg::kMode, kRunningMode & ~reg::kModeAccelRunning);
  EXPECT_EQ(::change_speed(1, 3000.0), -1);
  EXPECT_EQ(::get_last_err(), err::kAxisNumber);
  EXPECT_TRUE(axis_writes().empty());
}

TEST_F(StopChangeTest, ChangeSpeedWritesNothingAfterAFailedRead) {
  moving({1});
  // change_speed reads the mode word first and the status second, the reverse of the stops.
  // Failure of either must prevent the speed write.
  for (int failing : {1, 2}) {  // the mode word, then the status word
    clear_requests();
    fail_after_guard(failing);
    EXPECT_EQ(::change_speed(1, 3000.0), -1);
    EXPECT_TRUE(axis_writes().empty());
  }
  driver->fail_next_command(DC::kWriteAxisRegister);
  EXPECT_EQ(::change_speed(1, 3000.0), -1);
  EXPECT_EQ(::change_speed(5, 3000.0), -1);
}

TEST_F(StopChangeTest, ChangeSpeedReachesTheRunningMove) {
  ASSERT_EQ(::fast_pmove(1, 100000), 0);
  advance(0.5);
  // 2014 is exactly two counts of 1007, so the rate read back can be compared without a rounding
  // margin.
  EXPECT_EQ(::change_speed(1, 2014.0), 0);
  advance(1.0);
  EXPECT_EQ(::get_rate(1), 2014.0);
}

// ---- change_accel ----

struct AccelCase {
  const char* name;
  double accel;
  double stored;
  std::uint32_t reg;  // at a speed unit of 1007 / 82
};

class ChangeAccel : public StopChangeTest, public ::testing::WithParamInterface<AccelCase> {
 protected:
  void SetUp() override {
    StopChangeTest::SetUp();
    // The maximum speed sets the speed unit that the expected register values rest on. At 1007 /
    // 82 the top count 8191 reaches about 100590 pulses/s; a divisor of 83 would end near 99378,
    // below the 100000 asked for.
    ASSERT_EQ(::set_maxspeed(3, 100000.0), 0);
    clear_requests();
  }
};

// The axis is idle here and both registers are still written, unlike change_speed. The library
// stores the magnitude as given, while limits apply to the register value alone.
TEST_P(ChangeAccel, StoresAndProgramsBothRegisters) {
  const AccelCase& c = GetParam();
  EXPECT_EQ(::change_accel(3, c.accel), 0);
  EXPECT_EQ(lib().axes[3].accel, c.stored);
  EXPECT_EQ(lib().axes[3].decel, c.stored);
  EXPECT_EQ(axis_writes(),
            (std::vector<Write>{{3, reg::kAccelRegister, c.reg}, {3, reg::kDecelRegister, c.reg}}));
}

// The register runs opposite to the acceleration: 80000 gives 5066, a tiny value hits the upper
// limit 65535 and a huge one the lower limit 2. Zero must take the upper limit too, without a
// division by zero.
const AccelCase kAccels[] = {
    {"Plain", 80000.0, 80000.0, 5066},
    {"NegativeUsesItsMagnitude", -80000.0, 80000.0, 5066},
    {"ZeroStoredButProgrammedAsTwoHundredths", 0.0, 0.0, 65535},
    {"TinyClampedTo65535", 1.0, 1.0, 65535},
    {"HugeClampedTo2", 1e12, 1e12, 2},
    {"Infinity", INFINITY, INFINITY, 2},
};

INSTANTIATE_TEST_SUITE_P(Accelerations, ChangeAccel, ::testing::ValuesIn(kAccels),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StopChangeTest, ChangeAccelRefusesNotANumber) {
  EXPECT_EQ(::change_accel(1, NAN), -1);
  EXPECT_EQ(::get_last_err(), err::kBadArgument);
  EXPECT_EQ(lib().axes[1].accel, 80000.0);
  EXPECT_TRUE(axis_writes().empty());
}

TEST_F(StopChangeTest, ChangeAccelWritesBothRegistersEvenAfterAFailure) {
  driver->fail_next_command(DC::kWriteAxisRegister);
  // The acceleration write fails, yet the deceleration register still receives 2, the lower limit
  // for so large a value. The call reports the failure all the same.
  EXPECT_EQ(::change_accel(1, 1e12), -1);
  EXPECT_EQ(reg_of(1, reg::kDecelRegister), 2u);
  EXPECT_EQ(::change_accel(5, 1.0), -1);
}

// ---- change_pos: the checks before the tracker ----

TEST_F(StopChangeTest, ChangePosOnAnIdleAxis) {
  EXPECT_EQ(::change_pos(1, 5000), -1);
  // The refusal of an idle axis shows in the return value alone; no error is recorded.
  EXPECT_EQ(::get_last_err(), 0);
  EXPECT_TRUE(axis_writes().empty());
}

struct FirmwareCase {
  const char* name;
  vexa36sim::Version firmware;
  int result;
};

class ChangePosFirmware : public StopChangeTest,
                          public ::testing::WithParamInterface<FirmwareCase> {};

TEST_P(ChangePosFirmware, OlderThanTwoPointTwoHasNoPositionChange) {
  vexa36sim::Options o;
  o.firmware = GetParam().firmware;
  load(o);
  ASSERT_EQ(::auto_set(), 4);
  ASSERT_EQ(::init_board(), 1);
  // The axis must be moving, or change_pos would return -1 for being idle and the old-firmware
  // cases would pass for the wrong reason.
  ASSERT_EQ(::fast_pmove(1, 10000), 0);
  clear_requests();
  EXPECT_EQ(::change_pos(1, 15000), GetParam().result);
  EXPECT_EQ(reg_of(1, reg::kConfig) & reg::kConfigPositionChange,
            GetParam().result == 0 ? reg::kConfigPositionChange : 0u);
}

// Versions compare number by number, not as text or decimals: 2.10 is newer than 2.2, and 2.1.9 is
// older despite its high last part.
const FirmwareCase kFirmwares[] = {
    {"OneNine", {1, 9, 0}, -1},  {"TwoOne", {2, 1, 9}, -1}, {"TwoTwo", {2, 2, 0}, 0},
    {"ThreeZero", {3, 0, 0}, 0}, {"TwoTen", {2, 10, 0}, 0},
};

INSTANTIATE_TEST_SUITE_P(Versions, ChangePosFirmware, ::testing::ValuesIn(kFirmwares),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StopChangeTest, ChangePosSetsThePositionChangeEnableAmongTheOtherBits) {
  ASSERT_EQ(::set_encoder_mode(1, 1, 4, 0), 0);
  ASSERT_EQ(::fast_pmove(1, 10000), 0);
  EXPECT_EQ(::change_pos(1, 12000), 0);
  // Compares the whole word, so it also fails if setting the enable drops the encoder mode set
  // earlier.
  EXPECT_EQ(reg_of(1, reg::kConfig), reg::kConfigEncoderX4 | reg::kConfigPositionChange);
}

TEST_F(StopChangeTest, ChangePosFailsWhenTheConfigurationWordCannotBeSet) {
  ASSERT_EQ(::fast_pmove(1, 10000), 0);
  // After the guard, check_done (its own guard and the status) and the
  // version: the configuration read, then its write.
  for (int failing : {3, 4}) {
    clear_requests();
    // Past the two guards, request 1 is the status, 2 the version, 3 the configuration read and 4
    // its write. Without the enable in place, the position change must not be sent.
    driver->fail_request_in(2 * kGuardRequests + failing);
    EXPECT_EQ(::change_pos(1, 15000), -1);
    for (const auto& r : requests()) EXPECT_FALSE(r.is_command(DC::kPositionChange));
  }
  // The target distance is still that of the original move, so a failed change leaves the
  // library's record matching what the card is doing.
  EXPECT_EQ(lib().axes[1].last_distance, 10000);
}

}  // namespace
}  // namespace vexa36::testing
