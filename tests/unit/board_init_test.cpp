// SPDX-License-Identifier: MIT
#include <functional>

#include "core/error_codes.h"
#include "motion_fixture.h"

namespace vexa36::testing {
namespace {

using DC = vexa36::DriverCommand;

// ---- The failure table, row by row ----

struct InitCase {
  const char* name;
  std::function<void(vexa36sim::Options&)> options;  // before load
  std::function<void(vexa36sim::Driver&)> fault;     // after auto_set
  int result;
  int error;  // newest error recorded by init_board (0: none)
  bool axes_ready;
};

class InitBoardTable : public LibraryTest, public ::testing::WithParamInterface<InitCase> {};

TEST_P(InitBoardTable, ResultErrorAndReadiness) {
  const InitCase& c = GetParam();
  vexa36sim::Options o;
  o.cards = 2;
  if (c.options) c.options(o);
  load(o);
  ::auto_set();
  ::reset_err();
  if (c.fault) c.fault(*driver);
  EXPECT_EQ(::init_board(), c.result);
  EXPECT_EQ(::get_last_err(), c.error);
  // A recount cut short leaves auto_set's count, not part of one.
  EXPECT_EQ(::get_max_axe(), 8);
  driver->clear_faults();
  // Whether the cards count as matched shows in the next checked call: it is
  // refused as not initialised, or it is not.
  ::get_rate(1);
  EXPECT_EQ(::get_last_err() == err::kNotInitialised, !c.axes_ready);
  // Whatever the first result, a further call answers the card count at once.
  clear_requests();
  EXPECT_EQ(::init_board(), 2);
  EXPECT_EQ(request_count(), 0u);
}

auto with_board_check(int status) {
  return [status](vexa36sim::Options& o) { o.board_check = status; };
}

const InitCase kInitCases[] = {
    {"TwoCards", nullptr, nullptr, 2, 0, true},
    {"NoCardReported", nullptr, [](auto& d) { d.report_card_count(0); }, 0, err::kNoCard, false},
    {"CountExchangeFails", nullptr, [](auto& d) { d.fail_next_command(DC::kCardCount); }, -1,
     err::kTransfer, false},
    {"CountMinusOne", nullptr, [](auto& d) { d.report_card_count(-1); }, -1, 0, false},
    {"CountDiffers", nullptr, [](auto& d) { d.report_card_count(1); }, -3, 0, false},
    {"LowByteOfCountOnly", nullptr, [](auto& d) { d.report_card_count(0x302); }, 2, 0, true},
    {"AxesExchangeFails", nullptr, [](auto& d) { d.fail_next_command(DC::kCardAxes); }, -1,
     err::kTransfer, false},
    {"CardWithNoAxes", nullptr, [](auto& d) { d.report_card_axes(2, 0); }, -2, err::kInitCardNoAxes,
     false},
    {"AxisCountDiffers", nullptr, [](auto& d) { d.report_card_axes(2, 3); }, -3, 0, false},
    {"PrepareFails", nullptr, [](auto& d) { d.fail_next_command(DC::kPrepareCards); }, -1,
     err::kTransfer, true},
    // The version checks record nothing themselves; the busy tests of the
    // programming step have already met the guard's refusal.
    {"DriverVersion",
     [](auto& o) {
       o.driver = {3, 1, 0};
     },
     nullptr, -5, err::kDriverVersion, true},
    {"CardType", [](auto& o) { o.card_type = 1; }, nullptr, -6, err::kCardType, true},
    {"BoardCheck1", with_board_check(1), nullptr, -10, err::kBoardCheck1, true},
    {"BoardCheck2", with_board_check(2), nullptr, -10, err::kBoardCheck2, true},
    {"BoardCheck3", with_board_check(3), nullptr, -10, err::kBoardCheck3, true},
    {"BoardCheck4", with_board_check(4), nullptr, -10, err::kBoardCheck4, true},
    {"BoardCheck5Passes", with_board_check(5), nullptr, 2, 0, true},
    {"BoardCheckExchangeFailsPasses", nullptr,
     [](auto& d) { d.fail_next_command(DC::kBoardCheck); }, 2, err::kTransfer, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, InitBoardTable, ::testing::ValuesIn(kInitCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The version checks of init_board record nothing of their own: every record
// of the code comes from a refusal of the guard inside the programming step,
// which reads the version once per call, while init_board reads it once more.
TEST_F(LibraryTest, InitBoardVersionRefusalsAddNoRecordOfTheirOwn) {
  struct Case {
    void (*configure)(vexa36sim::Options&);
    int result;
    bool (*is_check_read)(const vexa36sim::LoggedRequest&);
  };
  const Case cases[] = {
      {[](auto& o) {
         o.driver = {3, 1, 0};
       },
       -5, [](const auto& r) { return r.is_command(DC::kDriverVersion); }},
      {[](auto& o) { o.card_type = 1; }, -6,
       [](const auto& r) {
         return r.is_command(DC::kReadCardRegister) && r.word(3) == reg::kCardVersion;
       }},
  };
  for (const Case& c : cases) {
    vexa36sim::Options o;
    o.cards = 2;
    c.configure(o);
    load(o);
    ASSERT_EQ(::auto_set(), 8);
    ::reset_err();
    clear_requests();
    ASSERT_EQ(::init_board(), c.result);
    int reads = 0;
    for (const auto& r : requests()) reads += c.is_check_read(r);
    EXPECT_EQ(lib().card.errors.total_records(), 1);
    EXPECT_EQ(lib().card.errors.repeat_count(), reads - 1);
  }
}

// ---- Before auto_set ----

TEST_F(LibraryTest, InitBoardBeforeAutoSetRecordsFourAndAutoSetStartsTheLogAgain) {
  load_cards(2);
  EXPECT_EQ(::init_board(), -1);
  EXPECT_EQ(::get_last_err(), err::kInitBeforeAutoSet);
  EXPECT_EQ(request_count(), 0u);

  EXPECT_EQ(::auto_set(), 8);
  EXPECT_EQ(::get_last_err(), 0);  // the record slots were set up afresh
  EXPECT_EQ(::init_board(), 2);
  EXPECT_EQ(::get_max_axe(), 8);
  EXPECT_EQ(::get_board_num(), 2);
}

// ---- What programming writes and stores ----

class BoardProgramming : public MotionTest {
 protected:
  void SetUp() override {
    load_cards(2);
    ASSERT_EQ(::auto_set(), 8);
    block().group_seq = 41;
    clear_requests();
  }
};

TEST_F(BoardProgramming, WritesModeWordThenClearsRegistersInOrderForEveryAxis) {
  ASSERT_EQ(::init_board(), 2);
  std::vector<Write> expected;
  for (int axis = 1; axis <= 8; ++axis) {
    expected.push_back({axis, reg::kMode, reg::kModeDefault});
    for (int offset : {0, 4, 8, 12, 32, 36, 40, 48, 52}) expected.push_back({axis, offset, 0});
  }
  EXPECT_EQ(axis_writes(), expected);
  for (int axis = 1; axis <= 8; ++axis) {
    EXPECT_EQ(driver->axis_register(axis, reg::kMode), 0x202608u) << axis;
  }
}

TEST_F(BoardProgramming, PreparesCardsFirstAndSendsSequenceZeroAfterTheAxes) {
  ASSERT_EQ(::init_board(), 2);
  const auto is_write = [](const auto& r) { return r.is_command(DC::kWriteAxisRegister); };
  const std::size_t prepare =
      position_of([](const auto& r) { return r.is_command(DC::kPrepareCards); });
  const std::size_t first_write = position_of(is_write);
  const std::size_t last_write = position_of(is_write, 8 * 10);
  const std::size_t seq = position_of([](const auto& r) { return r.is_command(DC::kSetGroupSeq); });
  ASSERT_NE(prepare, 0u);
  ASSERT_NE(seq, 0u);
  EXPECT_LT(prepare, first_write);
  EXPECT_GT(seq, last_write);
  EXPECT_EQ(requests()[seq - 1].word(2), 0);
  EXPECT_EQ(block().group_seq, 0);
}

TEST_F(BoardProgramming, EveryAxisAndTheVectorGetTheDefaultProfile) {
  ASSERT_EQ(::init_board(), 2);
  for (int axis = 1; axis <= 8; ++axis) {
    SCOPED_TRACE(axis);
    double low = 0, high = 0, accel = 0;
    ASSERT_EQ(::get_profile(axis, &low, &high, &accel), 0);
    EXPECT_EQ(low, 2000.0);
    EXPECT_EQ(high, 8000.0);
    EXPECT_EQ(accel, 80000.0);
    EXPECT_EQ(::get_conspeed(axis), 2000.0);
  }
  double low = 0, high = 0, accel = 0;
  ASSERT_EQ(::get_vector_profile(&low, &high, &accel), 0);
  EXPECT_EQ(low, 2000.0);
  EXPECT_EQ(high, 8000.0);
  EXPECT_EQ(accel, 80000.0);
  EXPECT_EQ(::get_vector_conspeed(), 2000.0);
}

// What the defaults come to on the card: every axis's moves at 1007 pulses/s
// a count (divisor 1), speed counts 2 and 8, acceleration and deceleration
// registers 65535, ramp flag 2 (bit 16 clear, bit 12 set), the mode word as
// programmed, a backlash of 20 pulses once switched on, and homing that stops
// at the origin.
TEST_F(BoardProgramming, EveryAxisMovesWithTheDefaultsOnTheCard) {
  ASSERT_EQ(::init_board(), 2);
  for (int axis = 1; axis <= 8; ++axis) {
    SCOPED_TRACE(axis);
    EXPECT_EQ(kept_mode_word(axis), reg::kModeDefault & ~reg::kModeStopMask);
    ASSERT_EQ(::con_pmove(axis, 100), 0);
    settle();
    ASSERT_EQ(::start_backlash(axis), 0);
    ASSERT_EQ(::fast_pmove(axis, -100), 0);
    settle();
    ASSERT_EQ(::con_hmove(axis, 1), 0);
    settle();
    const auto b = blocks();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].speed_slot1, 2);
    EXPECT_EQ(b[0].speed_divisor, 1);
    EXPECT_EQ(b[0].speed_unit_int, 1007);
    EXPECT_EQ(b[1].pulse_count, 120);
    EXPECT_EQ(b[1].speed_slot1, 2);
    EXPECT_EQ(b[1].speed_slot2, 8);
    EXPECT_EQ(b[1].speed_slot3, 8);
    EXPECT_EQ(b[1].accel_reg, 65535);
    EXPECT_EQ(b[1].decel_reg, 65535);
    EXPECT_EQ(static_cast<std::uint32_t>(b[1].mode_word) & reg::kModeRampBits,
              reg::kModeAccelPoint);
    EXPECT_NE(static_cast<std::uint32_t>(b[2].mode_word) & reg::kModeOriginStop, 0u);
    clear_requests();
  }
}

TEST_F(BoardProgramming, MovingAxisStoresTheDefaultsForItsNextMove) {
  set_busy(2);
  ASSERT_EQ(::init_board(), 2);
  EXPECT_EQ(::get_conspeed(2), 2000.0);
  double low = 0, high = 0, accel = 0;
  ASSERT_EQ(::get_profile(2, &low, &high, &accel), 0);
  EXPECT_EQ(high, 8000.0);
  set_busy(2, false);
  ASSERT_EQ(::con_pmove(2, 10), 0);
  ASSERT_EQ(::con_pmove(1, 10), 0);
  const auto b = blocks();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].speed_slot1, 2);
  EXPECT_EQ(b[1].speed_slot1, 2);
}

}  // namespace
}  // namespace vexa36::testing
