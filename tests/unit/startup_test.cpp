// SPDX-License-Identifier: MIT
#include "core/startup.h"

#include <algorithm>
#include <functional>

#include "core/error_codes.h"
#include "fixture.h"
#include "vexa36contract/register_map.h"

namespace vexa36::testing {
namespace {

using vexa36sim::RequestKind;
using DC = vexa36::DriverCommand;

// One row of the start-up table: the simulated card count, a fault to inject before the call, and
// the pair of result and error that must come out. Both are checked because the same result can
// have different causes: -1 comes with kTransfer, with kNoCard or with no error at all.
struct AutoSetCase {
  const char* name;
  int cards;
  // May be null for a run without a fault. The test checks it first, since calling an empty
  // std::function throws.
  std::function<void(vexa36sim::Driver&)> fault;
  int result;
  int error;  // newest error after the call (0: none)
};

class AutoSetTable : public LibraryTest, public ::testing::WithParamInterface<AutoSetCase> {};

// The error is read before the second auto_set, so it belongs to the first call. The second
// expectation turns a failure such as -3 into 0 and keeps a success such as 8.
TEST_P(AutoSetTable, ResultAndRecordedError) {
  const AutoSetCase& c = GetParam();
  load_cards(c.cards);
  if (c.fault) c.fault(*driver);
  EXPECT_EQ(::auto_set(), c.result);
  EXPECT_EQ(::get_last_err(), c.error);
  // A later call answers the count reached: none after a failure, never the
  // axes of the cards counted before it.
  EXPECT_EQ(::auto_set(), std::max(c.result, 0));
}

// The good rows count four axes a card, so two cards give 8, and cutting card 2 down to two axes
// gives 4 + 2 = 6. A reported count of 0x102 still starts two cards because its low byte is 2, yet
// -1 and -5 are refused, -1 without an error. In the last row a failed board check exchange is
// recorded but does not stop start-up, so the result stays 8.
const AutoSetCase kAutoSetCases[] = {
    {"TwoCards", 2, nullptr, 8, 0},
    {"SixCards", 6, nullptr, 24, 0},
    {"NoCard", 0, nullptr, 0, err::kNoCard},
    {"CountExchangeFails", 2, [](auto& d) { d.fail_next_command(DC::kCardCount); }, -1,
     err::kTransfer},
    {"CountMinusOne", 2, [](auto& d) { d.report_card_count(-1); }, -1, 0},
    {"SevenCards", 2, [](auto& d) { d.report_card_count(7); }, -1, err::kNoCard},
    {"NegativeCount", 2, [](auto& d) { d.report_card_count(-5); }, -1, err::kNoCard},
    {"LowByteOfCountOnly", 2, [](auto& d) { d.report_card_count(0x102); }, 8, 0},
    {"AxesExchangeFails", 2, [](auto& d) { d.fail_next_command(DC::kCardAxes); }, -2,
     err::kTransfer},
    {"CardWithNoAxes", 2, [](auto& d) { d.report_card_axes(2, 0); }, -3, err::kCardNoAxes},
    {"CardWithMinusOneAxes", 2, [](auto& d) { d.report_card_axes(1, -1); }, -3, err::kCardNoAxes},
    {"CardWithNineAxes", 1, [](auto& d) { d.report_card_axes(1, 9); }, -3, err::kCardNoAxes},
    {"TwoAxisCard", 2, [](auto& d) { d.report_card_axes(2, 2); }, 6, 0},
    {"BoardCheckFailsExchange", 2, [](auto& d) { d.fail_next_command(DC::kBoardCheck); }, 8,
     err::kTransfer},
};

// The name of each row becomes part of the test name, so it must be unique in the table and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AutoSetTable, ::testing::ValuesIn(kAutoSetCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Pairs a board check status with its outcome. Statuses 1 to 4 fail start-up with -10, so the
// error code alone tells them apart; 0 and 5 let both cards through with 8 axes.
struct BoardCheckCase {
  int status;
  int result;
  int error;
};

class BoardCheckTable : public LibraryTest, public ::testing::WithParamInterface<BoardCheckCase> {};

// The status goes into the options before load, so it is already in place when auto_set asks for
// it.
TEST_P(BoardCheckTable, StatusMapsToError) {
  vexa36sim::Options o;
  o.cards = 2;
  o.board_check = GetParam().status;
  load(o);
  EXPECT_EQ(::auto_set(), GetParam().result);
  EXPECT_EQ(::get_last_err(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Statuses, BoardCheckTable,
                         ::testing::Values(BoardCheckCase{1, -10, err::kBoardCheck1},
                                           BoardCheckCase{2, -10, err::kBoardCheck2},
                                           BoardCheckCase{3, -10, err::kBoardCheck3},
                                           BoardCheckCase{4, -10, err::kBoardCheck4},
                                           BoardCheckCase{5, 8, 0}, BoardCheckCase{0, 8, 0}));

// The log is cleared between the two calls, so the zero requests belong to the second one: it
// answers 8 from what the first call stored.
TEST_F(LibraryTest, AutoSetRunsOnceThenAnswersTheAxisCount) {
  load_cards(2);
  EXPECT_EQ(::auto_set(), 8);
  clear_requests();
  EXPECT_EQ(::auto_set(), 8);
  EXPECT_EQ(request_count(), 0u);
}

// The failure is reported once. The second call answers the axis count reached, which is 0 here,
// so a caller that repeats auto_set does not see -1 again.
TEST_F(LibraryTest, AutoSetWithoutDeviceFailsOnceThenAnswersZero) {
  load_without_device();
  EXPECT_EQ(::auto_set(), -1);
  EXPECT_EQ(::get_last_err(), err::kDevice);
  EXPECT_EQ(::auto_set(), 0);
}

// Cards and axes both count from 1. With four axes a card, axes 1 to 4 sit on card 1 and 5 to 8 on
// card 2, so 5 and 8 test both ends of the second card. Cards 0 and 3 lie just outside the range
// and give -1.
TEST_F(LibraryTest, CountsAndNumbering) {
  load_cards(2);
  ASSERT_EQ(::auto_set(), 8);
  EXPECT_EQ(::get_max_axe(), 8);
  EXPECT_EQ(::get_board_num(), 2);
  EXPECT_EQ(::get_axe(1), 4);
  EXPECT_EQ(::get_axe(2), 4);
  EXPECT_EQ(::get_axe(0), -1);
  EXPECT_EQ(::get_axe(3), -1);
  EXPECT_EQ(reg::card_of_axis(5), 2);
  EXPECT_EQ(reg::card_of_axis(8), 2);
}

TEST_F(LibraryTest, GetCardnoFillsPresentCardsAndZeroesTheRest) {
  vexa36sim::Options o;
  o.cards = 3;
  o.card_number = {11, 12, 13, 0, 0, 0};
  load(o);
  // No card reports -7, so an output that still holds it was not written. The fourth output must
  // turn to 0 although there is no fourth card.
  int c[4] = {-7, -7, -7, -7};
  EXPECT_EQ(::get_cardno(&c[0], &c[1], &c[2], &c[3]), 1);
  EXPECT_EQ(c[0], 11);
  EXPECT_EQ(c[1], 12);
  EXPECT_EQ(c[2], 13);
  EXPECT_EQ(c[3], 0);
}

// The return value is 1 even when nothing is written, so a caller cannot learn from it whether the
// outputs were filled. Counts of 6 and 0 test both sides of the range.
TEST_F(LibraryTest, GetCardnoWritesNothingForCountsOutsideOneToFour) {
  load_cards(6);
  int c[4] = {-7, -7, -7, -7};
  EXPECT_EQ(::get_cardno(&c[0], &c[1], &c[2], &c[3]), 1);
  EXPECT_EQ(c[0], -7);
  EXPECT_EQ(c[3], -7);
  driver->report_card_count(0);
  EXPECT_EQ(::get_cardno(&c[0], &c[1], &c[2], &c[3]), 1);
  EXPECT_EQ(c[0], -7);
}

// The injected failure hits one read, the one for card 1. Card 2 is still read and the missing
// cards are still zeroed, so one bad read does not end the loop.
TEST_F(LibraryTest, GetCardnoLeavesAnOutputWhoseReadFailed) {
  load_cards(2);
  int c[4] = {-7, -7, -7, -7};
  driver->fail_next_command(DC::kReadCardRegister);
  EXPECT_EQ(::get_cardno(&c[0], &c[1], &c[2], &c[3]), 1);
  EXPECT_EQ(c[0], -7);
  EXPECT_EQ(c[1], 2);
  EXPECT_EQ(c[2], 0);
}

// Two failures, two answers: a card out of range gives -1, a failed register read gives 0.
TEST_F(LibraryTest, CheckIcReadsTheCardNumberRegister) {
  load_cards(2);
  ASSERT_EQ(::auto_set(), 8);
  EXPECT_EQ(::check_IC(2), 2);
  EXPECT_EQ(::check_IC(3), -1);
  EXPECT_EQ(::get_last_err(), 0);  // nothing recorded for the range
  driver->fail_next_command(DC::kReadCardRegister);
  EXPECT_EQ(::check_IC(1), 0);
}

// The digits are folded into one number to compare a triple at once: 3, 1, 4 becomes 314. For the
// card, the first output is the type, 0 here, and the firmware triple follows as 235.
TEST_F(LibraryTest, Versions) {
  vexa36sim::Options o;
  o.firmware = {2, 3, 5};
  o.driver = {3, 0, 0};
  load(o);
  ASSERT_EQ(::auto_set(), 4);
  int a = -1, b = -1, c = -1, d = -1;
  EXPECT_EQ(::get_lib_ver(&a, &b, &c), 0);
  EXPECT_EQ(a * 100 + b * 10 + c, 314);
  EXPECT_EQ(::get_sys_ver(&a, &b, &c), 0);
  EXPECT_EQ(a * 100 + b * 10 + c, 300);
  EXPECT_EQ(::get_card_ver(1, &a, &b, &c, &d), 0);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b * 100 + c * 10 + d, 235);
}

// The outputs start at -1, which shows that a failed read leaves them alone. Card 2 is refused by
// its number, as one card is loaded.
TEST_F(LibraryTest, VersionReadsThatFailLeaveTheOutputs) {
  load_cards(1);
  ASSERT_EQ(::auto_set(), 4);
  int a = -1, b = -1, c = -1, d = -1;
  driver->fail_next_command(DC::kDriverVersion);
  EXPECT_EQ(::get_sys_ver(&a, &b, &c), -1);
  EXPECT_EQ(a, -1);
  driver->fail_next_command(DC::kReadCardRegister);
  EXPECT_EQ(::get_card_ver(1, &a, &b, &c, &d), -1);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(::get_card_ver(2, &a, &b, &c, &d), -1);
  EXPECT_EQ(::get_last_err(), err::kCardNumber);
}

// The register holds one output per byte, highest first: 0x01020304 splits into 1, 2, 3, 4. The
// second value has the top bit set in each byte and checks that they are taken as unsigned: 0xFF
// must give 255, not -1.
TEST_F(LibraryTest, CardVersionBytes) {
  load_cards(1);
  ASSERT_EQ(::auto_set(), 4);
  driver->set_card_register(1, reg::kCardVersion, 0x01020304);
  int t, ma, mi, b;
  ASSERT_EQ(::get_card_ver(1, &t, &ma, &mi, &b), 0);
  EXPECT_EQ(t, 1);
  EXPECT_EQ(ma, 2);
  EXPECT_EQ(mi, 3);
  EXPECT_EQ(b, 4);
  driver->set_card_register(1, reg::kCardVersion, 0xFFFEFDFC);
  ASSERT_EQ(::get_card_ver(1, &t, &ma, &mi, &b), 0);
  EXPECT_EQ(t, 255);
  EXPECT_EQ(b, 252);
}

// ---- The API guard ----

class GuardTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    hold_call_lock();  // the guard is called directly
  }
  // Brings two cards up to the state the guard accepts, overriding any card count in the options.
  // The log is cleared last, so later request counts cover the guard alone.
  void start(vexa36sim::Options o = {}) {
    o.cards = 2;
    load(o);
    ASSERT_EQ(::auto_set(), 8);
    mark_axes_ready();
    hold_call_lock();
    clear_requests();
  }
};

// Skips start() on purpose: auto_set has succeeded, but the axes are not marked ready, and that
// alone makes the guard answer -2.
TEST_F(GuardTest, RefusesBeforeTheCardsAreMatched) {
  load_cards(2);
  ASSERT_EQ(::auto_set(), 8);
  EXPECT_EQ(validate_axis_call(1), -2);
  EXPECT_EQ(::get_last_err(), err::kNotInitialised);
}

// Axes 1 and 8 are the ends of the valid range. Each call sends the driver version read first and
// the card version read second, which makes four requests; word 2 of the second holds card 1, the
// card of axis 1.
TEST_F(GuardTest, PassesWithTwoExchanges) {
  start();
  EXPECT_EQ(validate_axis_call(1), 0);
  EXPECT_EQ(validate_axis_call(8), 0);
  auto log = requests();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_TRUE(log[0].is_command(DC::kDriverVersion));
  EXPECT_TRUE(log[1].is_command(DC::kReadCardRegister));
  EXPECT_EQ(log[1].word(2), 1);
  EXPECT_EQ(log[1].word(3), reg::kCardVersion);
  EXPECT_EQ(::get_last_err(), 0);
}

// The range is checked before any exchange, hence the empty log. The refused axis is kept in the
// first context value of the error.
TEST_F(GuardTest, AxisOutOfRangeRecordsTheAxis) {
  start();
  for (int axis : {0, 9, -1}) {
    EXPECT_EQ(validate_axis_call(axis), -1);
    EXPECT_EQ(::get_last_err(), err::kAxisNumber);
    EXPECT_EQ(lib().card.errors.newest().context[0], axis);
  }
  EXPECT_EQ(request_count(), 0u);
}

// auto_set inside start() still succeeds with this driver version; the refusal comes from the
// guard.
TEST_F(GuardTest, WrongDriverVersion) {
  vexa36sim::Options o;
  o.driver = {3, 0, 1};
  start(o);
  EXPECT_EQ(validate_axis_call(1), -5);
  EXPECT_EQ(::get_last_err(), err::kDriverVersion);
}

// The first call stores a good version triple. When the next read fails, the guard compares that
// stored triple and passes with 0, although the transfer error is recorded.
TEST_F(GuardTest, FailedVersionReadComparesThePreviousTriple) {
  start();
  ASSERT_EQ(validate_axis_call(1), 0);
  driver->fail_next_command(DC::kDriverVersion);
  EXPECT_EQ(validate_axis_call(1), 0);
  EXPECT_EQ(::get_last_err(), err::kTransfer);
}

// The counterpart of the previous test: with no good triple stored yet, the comparison fails and
// the result is the same -5 as for a wrong version.
TEST_F(GuardTest, FailedVersionReadBeforeAnyGoodOneRefuses) {
  start();
  driver->fail_next_command(DC::kDriverVersion);
  EXPECT_EQ(validate_axis_call(1), -5);
}

TEST_F(GuardTest, WrongCardType) {
  vexa36sim::Options o;
  o.card_type = 1;
  start(o);
  EXPECT_EQ(validate_axis_call(1), -6);
  EXPECT_EQ(::get_last_err(), err::kCardType);
}

// Unlike the driver version, the card type has no earlier value to fall back on. The -1 equals the
// result for a bad axis, so the recorded error is what separates the two.
TEST_F(GuardTest, UnreadableCardTypeRefuses) {
  start();
  driver->fail_next_command(DC::kReadCardRegister);
  EXPECT_EQ(validate_axis_call(1), -1);
  EXPECT_EQ(::get_last_err(), err::kTransfer);
}

// Each call has its null in a different or differently numbered parameter, and none may reach the
// driver. The error is read once, after the last call.
TEST_F(LibraryTest, NullOutParametersAreRefusedWithoutARequest) {
  load_cards(2);
  int a = 0;
  clear_requests();
  EXPECT_EQ(::get_lib_ver(&a, nullptr, &a), -1);
  EXPECT_EQ(::get_sys_ver(nullptr, &a, &a), -1);
  EXPECT_EQ(::get_card_ver(1, &a, &a, &a, nullptr), -1);
  EXPECT_EQ(::get_cardno(&a, &a, nullptr, &a), -1);
  EXPECT_EQ(::get_last_err(), err::kBadArgument);
  EXPECT_EQ(request_count(), 0u);
}

}  // namespace
}  // namespace vexa36::testing
