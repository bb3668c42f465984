// SPDX-License-Identifier: MIT
#include <algorithm>
#include <functional>
#include <string>

#include "control_fixture.h"
#include "core/error_codes.h"
#include "vexa36contract/register_map.h"

namespace vexa36::testing {
namespace {

using DC = vexa36::DriverCommand;

// Runs the axis configuration exports on a simulated card and compares the result, the newest
// error, the register words and the logged writes. ControlTest's set-up starts a fresh library
// with one card, axes 1 to 4, before each test; tests that need other cards load again themselves.
// Calls that change bits of one register share a table of cases, and each row passes through the
// same four tests: success, failed read, failed write and guard refusal. The remaining tests cover
// what the table cannot express, such as whole-card writes, busy refusals and state kept only in
// the library. Faults are armed by counting coming requests, so a request added to or removed from
// a call shifts which one fails.
class AxisConfigTest : public ControlTest {};

// ---- The bit rules of the read-modify-write calls ----

struct BitRuleCase {
  const char* name;
  // Holds either an export taking two arguments or a lambda that fixes the extra arguments of
  // set_outmode and set_encoder_mode.
  std::function<int(int axis, int arg)> call;
  int offset;
  // The bits the call may change; the expected word keeps all the others.
  std::uint32_t mask;
  int arg;
  bool bits_set;         // after the call
  int status_reads = 0;  // reads of the status word before the register's
};

// A register word with bits around the rule's own, which must survive.
constexpr std::uint32_t kNeighbours = 0xA5A5A5A5u;

// Derives both register words from the row. The bits start opposite to their expected end state,
// so a call that does nothing cannot pass.
class BitRule : public ControlTest, public ::testing::WithParamInterface<BitRuleCase> {
 protected:
  static constexpr int kAxis = 3;
  // With mask 0x4 and bits_set true this gives 0xA5A5A5A1, and after() then gives 0xA5A5A5A5. With
  // mask 0x2 and bits_set false it gives 0xA5A5A5A7, and after() again 0xA5A5A5A5.
  std::uint32_t before() const {
    const BitRuleCase& c = GetParam();
    return c.bits_set ? (kNeighbours & ~c.mask) : (kNeighbours | c.mask);
  }
  std::uint32_t after() const {
    const BitRuleCase& c = GetParam();
    return c.bits_set ? (before() | c.mask) : (before() & ~c.mask);
  }
};

TEST_P(BitRule, ChangesItsBitsOnly) {
  const BitRuleCase& c = GetParam();
  driver->set_axis_register(kAxis, c.offset, before());
  EXPECT_EQ(c.call(kAxis, c.arg), 0);
  EXPECT_EQ(reg_of(kAxis, c.offset), after());
  // Exactly one write is allowed; a second write of the same word would leave the register right
  // but fail here.
  EXPECT_EQ(axis_writes(), (std::vector<Write>{{kAxis, c.offset, after()}}));
  // The library keeps its own copy of the mode word without the stop bits, and it has to follow a
  // successful write.
  if (c.offset == reg::kMode) {
    EXPECT_EQ(kept_mode_word(kAxis), after() & ~reg::kModeStopMask);
  }
}

TEST_P(BitRule, FailedReadWritesNothing) {
  const BitRuleCase& c = GetParam();
  driver->set_axis_register(kAxis, c.offset, before());
  // A marker unlike before(), so a kept word overwritten during the failed read would show.
  lib().axes[kAxis].mode_words.card = ModeWord(0x1234);
  // The second argument is how many commands of this kind fail. For set_dir it is 2: its status
  // read fails first, which the call rides out, and then the mode word read fails, which ends it.
  driver->fail_next_command(DC::kReadAxisRegister, c.status_reads + 1);
  EXPECT_EQ(c.call(kAxis, c.arg), -1);
  EXPECT_EQ(::get_last_err(), err::kTransfer);
  EXPECT_TRUE(axis_writes().empty());
  EXPECT_EQ(reg_of(kAxis, c.offset), before());
  EXPECT_EQ(kept_mode_word(kAxis), 0x1234u & ~reg::kModeStopMask);
}

TEST_P(BitRule, FailedWriteIsReported) {
  const BitRuleCase& c = GetParam();
  driver->set_axis_register(kAxis, c.offset, before());
  driver->fail_next_command(DC::kWriteAxisRegister);
  EXPECT_EQ(c.call(kAxis, c.arg), -1);
  EXPECT_EQ(reg_of(kAxis, c.offset), before());
  if (c.offset == reg::kMode) {
    // The read succeeded, so the kept word takes the value read from the card, not the new value
    // that never arrived.
    EXPECT_EQ(kept_mode_word(kAxis), before() & ~reg::kModeStopMask);
  }
}

TEST_P(BitRule, GuardRefusalSendsNothing) {
  const BitRuleCase& c = GetParam();
  // One card has axes 1 to 4, so axis 5 is refused before even the guard's exchanges are sent.
  EXPECT_EQ(c.call(5, c.arg), -1);
  EXPECT_EQ(::get_last_err(), err::kAxisNumber);
  EXPECT_EQ(request_count(), 0u);
}

// Arguments such as -4, 9 and 5 show that on/off calls treat non-zero values as on. The enable_el
// rows are inverted because the register bit disables the limits: 0 sets it and 5 clears it. The
// encoder rows pin the threshold: 4 and 100 set the bit, 3 and -8 clear it.
const BitRuleCase kBitRules[] = {
    {"OutmodeZero", [](int a, int v) { return ::set_outmode(a, v, 0); }, reg::kMode,
     reg::kModeOutputMode, 0, true},
    {"OutmodeSeven", [](int a, int v) { return ::set_outmode(a, v, 0); }, reg::kMode,
     reg::kModeOutputMode, 7, true},
    {"OutmodeOne", [](int a, int v) { return ::set_outmode(a, v, 0); }, reg::kMode,
     reg::kModeOutputMode, 1, false},
    {"HomeModeOn", ::set_home_mode, reg::kHomeConfig, reg::kHomeModeBit, -4, true},
    {"HomeModeOff", ::set_home_mode, reg::kHomeConfig, reg::kHomeModeBit, 0, false},
    {"SetDirMinus", ::set_dir, reg::kMode, reg::kModeNegative, -1, true, 1},
    {"SetDirPlus", ::set_dir, reg::kMode, reg::kModeNegative, 1, false, 1},
    {"SlowDownOn", ::enable_sd, reg::kMode, reg::kModeSlowDownEnable, 9, true},
    {"SlowDownOff", ::enable_sd, reg::kMode, reg::kModeSlowDownEnable, 0, false},
    {"OriginOn", ::enable_org, reg::kMode, reg::kModeOriginStop, 2, true},
    {"OriginOff", ::enable_org, reg::kMode, reg::kModeOriginStop, 0, false},
    {"LimitsOn", ::enable_el, reg::kConfig, reg::kConfigLimitsDisabled, 5, false},
    {"LimitsOff", ::enable_el, reg::kConfig, reg::kConfigLimitsDisabled, 0, true},
    {"SlowDownLogicHigh", ::set_sd_logic, reg::kConfig, reg::kConfigSlowDownLogic, 1, true},
    {"SlowDownLogicLow", ::set_sd_logic, reg::kConfig, reg::kConfigSlowDownLogic, 0, false},
    {"LimitLogicHigh", ::set_el_logic, reg::kConfig, reg::kConfigLimitLogic, -1, true},
    {"LimitLogicLow", ::set_el_logic, reg::kConfig, reg::kConfigLimitLogic, 0, false},
    {"OriginLogicHigh", ::set_org_logic, reg::kConfig, reg::kConfigOriginLogic, 3, true},
    {"OriginLogicLow", ::set_org_logic, reg::kConfig, reg::kConfigOriginLogic, 0, false},
    {"EncoderTimesFour", [](int a, int m) { return ::set_encoder_mode(a, 1, m, 0); }, reg::kConfig,
     reg::kConfigEncoderX4, 4, true},
    {"EncoderTimesFourAbove", [](int a, int m) { return ::set_encoder_mode(a, 1, m, 0); },
     reg::kConfig, reg::kConfigEncoderX4, 100, true},
    {"EncoderTimesOneBelowFour", [](int a, int m) { return ::set_encoder_mode(a, 1, m, 0); },
     reg::kConfig, reg::kConfigEncoderX4, 3, false},
    {"EncoderTimesOneNegative", [](int a, int m) { return ::set_encoder_mode(a, 1, m, 0); },
     reg::kConfig, reg::kConfigEncoderX4, -8, false},
};

// The row names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Exports, BitRule, ::testing::ValuesIn(kBitRules),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AxisConfigTest, InputSwitchesFollowTheRegister) {
  EXPECT_EQ(::enable_el(2, 0), 0);
  EXPECT_EQ(::enable_org(2, 0), 0);
  EXPECT_EQ(lib().axes[2].el_enabled, 0);
  EXPECT_EQ(lib().axes[2].org_enabled, 0);
  EXPECT_EQ(::enable_el(2, 7), 0);
  EXPECT_EQ(::enable_org(2, 7), 0);
  // The flag is stored as 0 or 1, so the argument 7 reads back as 1.
  EXPECT_EQ(lib().axes[2].el_enabled, 1);
  EXPECT_EQ(lib().axes[2].org_enabled, 1);
  // A change that did not reach the card leaves the flag as it was.
  driver->fail_next_command(DC::kWriteAxisRegister, 2);
  // The two armed failures are used up by one write from each of these calls.
  EXPECT_EQ(::enable_el(2, 0), -1);
  EXPECT_EQ(::enable_org(2, 0), -1);
  EXPECT_EQ(lib().axes[2].el_enabled, 1);
  EXPECT_EQ(lib().axes[2].org_enabled, 1);
}

// ---- set_dir ----

TEST_F(AxisConfigTest, DirectionMustBePlusOrMinusOne) {
  driver->set_axis_register(1, reg::kMode, reg::kModeDefault);
  // Unlike the on/off switches, the direction is not reduced to its sign: 2 and -2 are refused
  // just as 0 is.
  for (int direction : {0, 2, -2}) {
    EXPECT_EQ(::set_dir(1, direction), -1);
    EXPECT_EQ(::get_last_err(), err::kBadArgument);
  }
  EXPECT_TRUE(axis_writes().empty());
  EXPECT_EQ(reg_of(1, reg::kMode), reg::kModeDefault);
}

TEST_F(AxisConfigTest, DirectionRefusedWhileMoving) {
  set_busy(1);
  EXPECT_EQ(::set_dir(1, -1), -1);
  EXPECT_EQ(::get_last_err(), err::kBusy);
  EXPECT_TRUE(axis_writes().empty());
}

TEST_F(AxisConfigTest, DirectionSetWhenTheStatusIsUnreadable) {
  // set_dir's guard, then check_done's own guard, then its status read.
  driver->fail_request_in(2 * kGuardRequests + 1);
  // With two requests per guard, the fifth request fails. Only an axis known to be moving blocks
  // the change, whereas a move treats an unreadable status as busy.
  EXPECT_EQ(::set_dir(1, -1), 0);
  EXPECT_EQ(reg_of(1, reg::kMode) & reg::kModeNegative, reg::kModeNegative);
}

// ---- set_alm_logic: the whole card ----

TEST_F(AxisConfigTest, AlarmLogicOnEveryAxisOfTheCard) {
  start(2);
  for (int axis = 1; axis <= 8; ++axis) driver->set_axis_register(axis, reg::kConfig, 0x81);
  EXPECT_EQ(::set_alm_logic(6, 1), 0);
  for (int axis = 1; axis <= 8; ++axis) {
    // Axis 6 is on the second card, so axes 5 to 8 gain the bit and axes 1 to 4 keep 0x81.
    const std::uint32_t want = axis >= 5 ? 0x81 | reg::kConfigAlarmLogic : 0x81;
    EXPECT_EQ(reg_of(axis, reg::kConfig), want) << axis;
  }
  // One guard, for the given axis only.
  auto log = requests();
  // Each guard reads the driver version once, so a guard run per axis would give four.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const auto& r) { return r.is_command(DC::kDriverVersion); }),
            1);
  EXPECT_EQ(::set_alm_logic(8, 0), 0);
  for (int axis = 5; axis <= 8; ++axis) EXPECT_EQ(reg_of(axis, reg::kConfig), 0x81u) << axis;
}

TEST_F(AxisConfigTest, AlarmLogicGoesOnPastAFailedAxis) {
  // After the guard come the read and write of axis 1, then the read of axis 2, which is the third
  // request. Axis 2 is skipped, axes 3 and 4 are still written, and the call still returns -1.
  fail_after_guard(3);  // the read of the card's second axis
  EXPECT_EQ(::set_alm_logic(1, 1), -1);
  EXPECT_EQ(reg_of(1, reg::kConfig), reg::kConfigAlarmLogic);
  EXPECT_EQ(reg_of(2, reg::kConfig), 0u);
  EXPECT_EQ(reg_of(3, reg::kConfig), reg::kConfigAlarmLogic);
  EXPECT_EQ(reg_of(4, reg::kConfig), reg::kConfigAlarmLogic);
}

TEST_F(AxisConfigTest, AlarmLogicOnASmallerCardStaysOnItsAxes) {
  vexa36sim::Options o;
  o.axes = {2};
  load(o);
  // auto_set returns the number of axes, 2, while init_board returns the number of cards, 1.
  ASSERT_EQ(::auto_set(), 2);
  ASSERT_EQ(::init_board(), 1);
  EXPECT_EQ(::set_alm_logic(2, 1), 0);
  EXPECT_EQ(reg_of(1, reg::kConfig), reg::kConfigAlarmLogic);
  EXPECT_EQ(reg_of(2, reg::kConfig), reg::kConfigAlarmLogic);
  // Going on to axes 3 and 4, which this card lacks, would leave an error here.
  EXPECT_EQ(::get_last_err(), 0);
}

TEST_F(AxisConfigTest, AlarmLogicGuardRefusalWritesNothing) {
  EXPECT_EQ(::set_alm_logic(5, 1), -1);
  EXPECT_TRUE(axis_writes().empty());
}

// ---- set_getpos_mode ----

TEST_F(AxisConfigTest, GetPositionModeZeroesThePositionFirst) {
  driver->model()->set_absolute_position(2, 900);
  driver->set_axis_register(2, reg::kConfig, 0x40);
  EXPECT_EQ(::set_getpos_mode(2, 5), 0);
  EXPECT_EQ(reg_of(2, reg::kConfig), 0x40 | reg::kConfigPositionFromEncoder);
  EXPECT_EQ(driver->model()->absolute_position(2), 0);
  auto log = requests();
  const auto reset = std::find_if(log.begin(), log.end(),
                                  [](const auto& r) { return r.is_command(DC::kResetPosition); });
  const auto write = std::find_if(
      log.begin(), log.end(), [](const auto& r) { return r.is_command(DC::kWriteAxisRegister); });
  ASSERT_NE(reset, log.end());
  // Both iterators point into the same copy of the log, so the comparison is one of sending order.
  EXPECT_LT(reset, write);
  EXPECT_EQ(::set_getpos_mode(2, 0), 0);
  EXPECT_EQ(reg_of(2, reg::kConfig), 0x40u);
}

TEST_F(AxisConfigTest, GetPositionModeRefusedWhileMoving) {
  driver->model()->set_absolute_position(2, 900);
  set_busy(2);
  EXPECT_EQ(::set_getpos_mode(2, 1), -1);
  EXPECT_EQ(::get_last_err(), err::kBusy);
  EXPECT_EQ(reg_of(2, reg::kConfig), 0u);
  EXPECT_EQ(driver->model()->absolute_position(2), 900);
}

TEST_F(AxisConfigTest, GetPositionModeFailures) {
  driver->model()->set_absolute_position(2, 900);
  // The configuration is read before the position is reset, so a failure here must leave the 900
  // in place.
  fail_after_guard(1);  // the configuration read
  EXPECT_EQ(::set_getpos_mode(2, 1), -1);
  EXPECT_EQ(driver->model()->absolute_position(2), 900);
  EXPECT_TRUE(axis_writes().empty());
  driver->fail_next_command(DC::kWriteAxisRegister);
  EXPECT_EQ(::set_getpos_mode(2, 1), -1);
  EXPECT_EQ(reg_of(2, reg::kConfig), 0u);
}

// ---- enable_io_pos ----

TEST_F(AxisConfigTest, IoPosSwitchOfACard) {
  start(2);
  EXPECT_EQ(::enable_io_pos(2, 9), 0);
  // The argument 9 is written as 1, and only to the card named.
  EXPECT_EQ(driver->card_register(2, reg::kIoPosSwitch), 1u);
  EXPECT_EQ(driver->card_register(1, reg::kIoPosSwitch), 0u);
  EXPECT_EQ(::enable_io_pos(2, 0), 0);
  EXPECT_EQ(driver->card_register(2, reg::kIoPosSwitch), 0u);
  for (int card : {0, 3}) {
    clear_requests();
    EXPECT_EQ(::enable_io_pos(card, 1), -1);
    EXPECT_EQ(::get_last_err(), err::kCardNumber);
    // The card number is checked after the guard, so its two exchanges are still sent, unlike the
    // refusal of a bad axis number.
    EXPECT_EQ(requests().size(), static_cast<std::size_t>(kGuardRequests));
  }
  driver->fail_next_command(DC::kWriteCardRegister);
  EXPECT_EQ(::enable_io_pos(1, 1), -1);
}

// ---- Backlash compensation state ----

TEST_F(AxisConfigTest, BacklashState) {
  // A reference into the live axis table, so the checks below see each call's effect directly.
  AxisEntry& e = lib().axes[2];
  e.backlash_amount = 20;
  EXPECT_EQ(::set_backlash(2, -35), 0);
  EXPECT_EQ(e.backlash_amount, -35);
  EXPECT_EQ(e.backlash_state, kBacklashOff);  // the amount alone does not arm it
  EXPECT_EQ(::start_backlash(2), 0);
  EXPECT_EQ(e.backlash_state, kBacklashArmed);
  e.backlash_state = kBacklashActive;  // as after the first compensated move
  EXPECT_EQ(::start_backlash(2), 0);
  EXPECT_EQ(e.backlash_state, kBacklashArmed);
  EXPECT_EQ(::end_backlash(2), 0);
  EXPECT_EQ(e.backlash_state, kBacklashOff);
  EXPECT_EQ(e.backlash_amount, -35);
  // The four accepted calls send two guard requests each, 8 in all; the backlash settings
  // themselves never go to the card.
  EXPECT_EQ(request_count(), static_cast<std::size_t>(4 * kGuardRequests));
  // Axes 0 and 5 lie just outside the valid range of 1 to 4.
  EXPECT_EQ(::set_backlash(0, 1), -1);
  EXPECT_EQ(::start_backlash(5), -1);
  EXPECT_EQ(::end_backlash(5), -1);
}

}  // namespace
}  // namespace vexa36::testing
