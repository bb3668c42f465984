// SPDX-License-Identifier: MIT
#include "motion/point_move.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <thread>

#include "core/error_codes.h"
#include "motion_fixture.h"

namespace vexa36::testing {
namespace {

using DC = vexa36::DriverCommand;
// Calls the exported move functions on simulated cards and compares the blocks that arrive with
// expected ones, from whole 104-byte images down to single bits of the mode word. The table-driven
// suites first put an axis into some state, such as busy or with armed backlash, then call and
// look at result, newest error, block count, command counter and group sequence. Some failure
// tests make a dry run to find one request's position in the log and then let the request at that
// position fail. Many numbers rest on default speeds of 2000 and 8000 pulses/s and a default
// compensation of 20 pulses.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Mode word after board programming (bits 3, 9, 10, 13, 21) as a point move
// prepares it: stop bits 10, finite move, positive, ramp bits clear.
constexpr std::int32_t kConstantPositiveMode = 0x202610;
// Differs from the constant-speed word by 0x1805: the profile bits 0x1005 of an accelerated move
// and the direction bit 0x800.
constexpr std::int32_t kAcceleratedNegativeMode = 0x203E15;

// Gives the block's memory image, so that one comparison covers every field at its offset. The
// block type has to be trivially copyable and no larger than the array.
std::array<std::uint8_t, 104> bytes_of(const MotionCommand& b) {
  std::array<std::uint8_t, 104> out{};
  std::memcpy(out.data(), &b, sizeof b);
  return out;
}

class PointMoveTest : public MotionTest {};

// ---- Block contents, byte by byte ----

TEST_F(PointMoveTest, ConstantSpeedBlockBytes) {
  // Two different values, one of them negative, would reveal swapped fields or a lost sign.
  ASSERT_EQ(::set_io_pos(1, 7, -9), 0);
  clear_requests();
  ASSERT_EQ(::con_pmove(1, 1000), 0);
  const auto sent = motion_requests();
  ASSERT_EQ(sent.size(), 1u);
  // The block starts out all zero, so each field not set below is expected to be 0.
  MotionCommand want{};
  want.axis = 1;
  want.block_type = 2;
  want.speed_slot = 1;
  want.pulse_count = 1000;
  // 2000 / 1007 + 0.5 = 2.49, truncated to 2.
  want.speed_slot1 = 2;
  want.speed_divisor = 1;
  want.io_pos_a = 7;
  want.io_pos_b = -9;
  want.mode_word = kConstantPositiveMode;
  want.group_remaining = 1;
  want.speed_unit_int = 1007;
  want.group_seq = 1;
  EXPECT_EQ(sent[0].size, 104u);
  EXPECT_EQ(sent[0].bytes, bytes_of(want));
}

TEST_F(PointMoveTest, AcceleratedBlockBytes) {
  ASSERT_EQ(::fast_pmove(1, -500), 0);
  const auto sent = motion_requests();
  ASSERT_EQ(sent.size(), 1u);
  MotionCommand want{};
  want.axis = 1;
  want.block_type = 3;
  // The magnitude goes here, and the sign appears in the mode word.
  want.pulse_count = 500;
  want.speed_slot1 = 2;
  // 8000 / 1007 + 0.5 = 8.44, truncated to 8.
  want.speed_slot2 = 8;
  want.speed_slot3 = 8;
  want.accel_reg = 65535;
  want.decel_reg = 65535;
  want.speed_divisor = 1;
  want.mode_word = kAcceleratedNegativeMode;
  want.group_remaining = 1;
  want.speed_unit_int = 1007;
  want.group_seq = 1;
  EXPECT_EQ(sent[0].bytes, bytes_of(want));
}

TEST_F(PointMoveTest, EachBlockTypeLeavesTheOtherTypesFieldsAsTheyWere) {
  // The library fills one block over and over. The higher maximum speed gives axis 1 register
  // values of its own, so they can be recognised when they turn up in the block of axis 2, whose
  // own running speed register would be 8.
  ASSERT_EQ(::set_maxspeed(1, 100000.0), 0);
  ASSERT_EQ(::fast_pmove(1, 100), 0);
  ASSERT_EQ(::con_pmove(2, 50), 0);
  ASSERT_EQ(::fast_pmove(3, 70), 0);
  const auto b = blocks();
  ASSERT_EQ(b.size(), 3u);
  // The constant-speed block carries the accelerated block's bytes 28 to 43.
  EXPECT_EQ(b[1].speed_slot2, 651);
  EXPECT_EQ(b[1].speed_slot3, 651);
  EXPECT_EQ(b[1].accel_reg, 5066);
  EXPECT_EQ(b[1].decel_reg, 5066);
  EXPECT_EQ(b[1].speed_slot1, 2);  // its own constant-speed register
  // The accelerated block keeps the selector that the constant-speed one set.
  EXPECT_EQ(b[0].speed_slot, 0);
  // Axis 3 makes an accelerated move, but the 1 left behind by axis 2's constant-speed move is
  // still in the block.
  EXPECT_EQ(b[2].speed_slot, 1);
}

TEST_F(PointMoveTest, BlockCarriesTheAxisUnitAndDivisor) {
  ASSERT_EQ(::set_maxspeed(1, 100000.0), 0);
  ASSERT_EQ(::fast_pmove(1, 100), 0);
  const MotionCommand b = blocks().at(0);
  // 1007 * 8191 / 100000 = 82.48, truncated to 82.
  EXPECT_EQ(b.speed_divisor, 82);
  EXPECT_EQ(b.speed_unit_int, 12);  // 1007 / 82 = 12.28, truncated
  // With the unit of 12.28 pulses/s, 2000 gives 162.9 + 0.5, truncated to 163, and 8000 gives
  // 651.4 + 0.5, truncated to 651.
  EXPECT_EQ(b.speed_slot1, 163);
  EXPECT_EQ(b.speed_slot2, 651);
}

TEST_F(PointMoveTest, RegistersOfOneGoToTheCardAsTwoInAcceleratedBlocksOnly) {
  // 100 pulses/s is less than one count of 1007, so the stored registers end up at their lowest
  // value of 1.
  ASSERT_EQ(::set_profile(1, 100.0, 100.0, 80000.0), 0);
  ASSERT_EQ(::set_conspeed(1, 100.0), 0);
  ASSERT_EQ(::fast_pmove(1, 10), 0);
  settle();
  ASSERT_EQ(::con_pmove(1, 10), 0);
  const auto b = blocks();
  EXPECT_EQ(b[0].speed_slot1, 2);
  EXPECT_EQ(b[0].speed_slot2, 2);
  EXPECT_EQ(b[0].speed_slot3, 2);
  EXPECT_EQ(b[1].speed_slot1, 1);
  // The raise to 2 happens in the block alone. The axis entry keeps 1, which the constant-speed
  // block above then sends as it is.
  EXPECT_EQ(entry(1).low_speed_reg, 1);
  EXPECT_EQ(entry(1).high_speed_reg, 1);
  EXPECT_EQ(entry(1).speed3_reg, 1);
}

TEST_F(PointMoveTest, SpeedsStoredWhileMovingTakeEffectAtTheNextMove) {
  set_busy(1);
  // The setters answer -2 for a moving axis but keep the value, as the two moves below show.
  ASSERT_EQ(::set_conspeed(1, 5000.0), -2);
  ASSERT_EQ(::set_profile(1, 2000.0, 20000.0, 80000.0), -2);
  set_busy(1, false);
  ASSERT_EQ(::con_pmove(1, 10), 0);
  settle();
  ASSERT_EQ(::fast_pmove(1, 10), 0);
  const auto b = blocks();
  EXPECT_EQ(b[0].speed_slot1, 5);   // 5000 / 1007 + 0.5
  EXPECT_EQ(b[1].speed_slot2, 20);  // 20000 / 1007 + 0.5
}

TEST_F(PointMoveTest, AcceleratedMovesClearRegister24First) {
  ASSERT_EQ(::con_pmove(1, 10), 0);
  // A constant-speed move writes no axis register. The log is not cleared afterwards, so the
  // single write found below belongs to the accelerated move.
  EXPECT_TRUE(axis_writes().empty());
  settle();
  ASSERT_EQ(::fast_pmove(1, 10), 0);
  const std::vector<Write> want = {{1, reg::kMoveStart, 0}};
  EXPECT_EQ(axis_writes(), want);
}

// ---- Ramp flag ----

struct RampCase {
  int flag;
  // Whether bit 16 is already set in the card's mode register before the move.
  bool card_bit16;
  bool accelerated;
  // The bits expected in the block that is sent.
  bool bit16;
  bool bit12;
};

class RampTable : public MotionTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(RampTable, RampBitsOfTheModeWord) {
  const RampCase& c = GetParam();
  ASSERT_EQ(::set_ramp_flag(c.flag), 0);
  // The move builds its mode word from what it reads off the card, so the starting value of bit 16
  // has to be placed there. This comes after the ramp flag is set.
  driver->set_axis_register(1, reg::kMode, reg::kModeDefault | (c.card_bit16 ? 0x10000u : 0u));
  ASSERT_EQ(c.accelerated ? ::fast_pmove(1, 10) : ::con_pmove(1, 10), 0);
  const auto mode = static_cast<std::uint32_t>(blocks().at(0).mode_word);
  // Flag 1 sets bit 16, flag 2 clears it and flag 0 keeps the card's value. Bit 12 depends on the
  // kind of move and not on the flag.
  EXPECT_EQ((mode & 0x10000u) != 0, c.bit16);
  EXPECT_EQ((mode & 0x1000u) != 0, c.bit12);
}

// Ramp flag 0 leaves bit 16 as the card has it and prepares the move as usual.
INSTANTIATE_TEST_SUITE_P(Cases, RampTable,
                         ::testing::Values(RampCase{1, false, false, true, false},
                                           RampCase{1, false, true, true, true},
                                           RampCase{2, true, false, false, false},
                                           RampCase{2, true, true, false, true},
                                           RampCase{0, true, false, true, false},
                                           RampCase{0, false, true, false, true}));

TEST_F(PointMoveTest, RampFlagZeroStillAppliesDirectionAndBacklash) {
  ASSERT_EQ(::set_ramp_flag(0), 0);
  entry(1).backlash_state = kBacklashArmed;
  ASSERT_EQ(::con_pmove(1, -100), 0);
  const MotionCommand b = blocks().at(0);
  // The requested 100 pulses plus the default compensation of 20, since the axis was armed.
  EXPECT_EQ(b.pulse_count, 120);
  EXPECT_NE(b.mode_word & 0x800, 0);
  EXPECT_EQ(entry(1).last_dir, -1);
}

// A card word with every bit that a point move touches set shows each rule:
// profile bits cleared (constant speed) or set (accelerated), stop request
// 10, origin stop cleared, finite move set, direction from the distance.
TEST_F(PointMoveTest, ModeWordRulesFromAWordWithEveryTouchedBitSet) {
  // Bits that a move should clear have to be set beforehand, or the test could not tell clearing
  // from leaving alone.
  constexpr std::uint32_t kCardWord = reg::kModeDefault | 0x1107u | reg::kModeNegative;
  struct Case {
    bool accelerated;
    int distance;
    std::uint32_t want;
  };
  // The mask 0x1907 is 0x1107 together with the direction bit 0x800. The accelerated case clears
  // just 0x0900 and sets 0x1005, so bit 0x2 stays as the card had it. In the third case the
  // direction bit is set for the negative distance.
  const Case cases[] = {
      {false, 10, (kCardWord & ~0x1907u & ~0x8u) | 0x10u | 0x400u},
      {true, 10, (kCardWord & ~0x0900u & ~0x8u) | 0x10u | 0x400u | 0x1005u},
      {false, -10, (kCardWord & ~0x1107u & ~0x8u) | 0x10u | 0x400u | 0x800u},
  };
  for (const Case& c : cases) {
    // With ramp flag 0 the move does not touch bit 16, which keeps it out of the expected words.
    ASSERT_EQ(::set_ramp_flag(0), 0);
    driver->set_axis_register(1, reg::kMode, kCardWord);
    clear_requests();
    ASSERT_EQ(c.accelerated ? ::fast_pmove(1, c.distance) : ::con_pmove(1, c.distance), 0);
    EXPECT_EQ(static_cast<std::uint32_t>(blocks().at(0).mode_word), c.want)
        << c.accelerated << " " << c.distance;
    settle();
  }
}

// ---- Checks of single- and multi-axis moves, in their order ----

struct CheckCase {
  const char* name;
  std::function<int()> call;
  // Axes that are made busy before the call.
  std::vector<int> busy;
  int result;
  int error;  // newest error (0: none)
  // Number of blocks expected; it also decides whether the counter and the sequence should
  // advance.
  std::size_t blocks;
};

class CheckTable : public MotionTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckTable, ResultErrorAndBlocks) {
  const CheckCase& c = GetParam();
  for (int axis : c.busy) set_busy(axis);
  // Both values are read before the call, so the checks below measure what this one call added.
  const int counter = ::get_cmd_counter();
  const int seq = block().group_seq;
  EXPECT_EQ(c.call(), c.result);
  EXPECT_EQ(::get_last_err(), c.error);
  EXPECT_EQ(blocks().size(), c.blocks);
  // A call that sends blocks adds one to the counter and one to the sequence, however many axes it
  // moves.
  const int started = c.blocks > 0 ? 1 : 0;
  EXPECT_EQ(::get_cmd_counter(), counter + started);
  EXPECT_EQ(block().group_seq, seq + started);
}

// Several cases break two rules at once, and the error shows which check comes first: axis guard,
// repeated axis, distance that does not fit, then busy. Moves of two and three axes return before
// these checks when the distances are all 0. A single axis with distance 0 is guarded but sends
// nothing, and four zeros are checked and sent. kIntMin is refused because its magnitude,
// 2147483648, does not fit an int, while kIntMin + 1 just does.
const CheckCase kCheckCases[] = {
    {"SingleZeroSendsNothing", [] { return ::con_pmove(1, 0); }, {}, 0, 0, 0},
    {"SingleZeroIsGuarded", [] { return ::fast_pmove(9, 0); }, {}, -1, err::kAxisNumber, 0},
    {"SingleBusy", [] { return ::fast_pmove(1, 10); }, {1}, -1, err::kBusy, 0},
    {"SingleIntMin", [] { return ::con_pmove(1, kIntMin); }, {}, -1, err::kBadArgument, 0},
    {"SingleIntMinBeforeBusy",
     [] { return ::con_pmove(1, kIntMin); },
     {1},
     -1,
     err::kBadArgument,
     0},
    {"SingleLargestMagnitude", [] { return ::con_pmove(1, kIntMin + 1); }, {}, 0, 0, 1},
    {"TwoZerosBeforeGuard", [] { return ::con_pmove2(99, 0, 98, 0); }, {}, 0, 0, 0},
    {"ThreeZerosBeforeGuard", [] { return ::fast_pmove3(99, 0, 98, 0, 97, 0); }, {}, 0, 0, 0},
    {"ThreeZerosBeforeBusy", [] { return ::con_pmove3(1, 0, 2, 0, 3, 0); }, {2}, 0, 0, 0},
    {"FourZerosAreSent", [] { return ::con_pmove4(1, 0, 2, 0, 3, 0, 4, 0); }, {}, 0, 0, 4},
    {"FourZerosAreGuarded",
     [] { return ::fast_pmove4(1, 0, 2, 0, 3, 0, 9, 0); },
     {},
     -1,
     err::kAxisNumber,
     0},
    {"FourZerosSameAxis",
     [] { return ::con_pmove4(1, 0, 2, 0, 3, 0, 1, 0); },
     {},
     -1,
     err::kSameAxis,
     0},
    {"GuardBeforeSameAxis", [] { return ::con_pmove2(5, 10, 5, 10); }, {}, -1, err::kAxisNumber, 0},
    {"SameAxis", [] { return ::fast_pmove3(1, 10, 2, 20, 1, 30); }, {}, -1, err::kSameAxis, 0},
    {"SameAxisBeforeBusy", [] { return ::fast_pmove2(1, 10, 1, 20); }, {1}, -1, err::kSameAxis, 0},
    {"SameAxisBeforeIntMin",
     [] { return ::con_pmove2(1, kIntMin, 1, 5); },
     {},
     -1,
     err::kSameAxis,
     0},
    {"IntMinSendsNoneOfTheGroup",
     [] { return ::con_pmove2(1, 10, 2, kIntMin); },
     {},
     -1,
     err::kBadArgument,
     0},
    {"IntMinBeforeBusy",
     [] { return ::fast_pmove2(1, 10, 2, kIntMin); },
     {2},
     -1,
     err::kBadArgument,
     0},
    {"SecondAxisBusySendsNothing",
     [] { return ::con_pmove2(1, 100, 2, 100); },
     {2},
     -1,
     err::kBusy,
     0},
    {"AxesOfTwoCardsMayCombine", [] { return ::fast_pmove2(1, 10, 4, 10); }, {}, 0, 0, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, CheckTable, ::testing::ValuesIn(kCheckCases),
                         [](const auto& p) { return std::string(p.param.name); });

// This fixture does not start the library, so a call that reaches the guard fails with the error
// for a missing initialisation.
TEST_F(LibraryTest, AllZeroTwoAndThreeAxisMovesNeedNoInitialisation) {
  EXPECT_EQ(::con_pmove2(1, 0, 2, 0), 0);
  EXPECT_EQ(::fast_pmove3(1, 0, 2, 0, 3, 0), 0);
  EXPECT_EQ(request_count(), 0u);
  EXPECT_EQ(::get_last_err(), 0);
  // Four zeros have no early return, so the call gets as far as the guard.
  EXPECT_EQ(::con_pmove4(1, 0, 2, 0, 3, 0, 4, 0), -1);
  EXPECT_EQ(::get_last_err(), err::kNotInitialised);
}

TEST_F(PointMoveTest, EveryAxisIsTestedForBusyAndTheErrorRecordedOnce) {
  set_busy(1);
  // Records made, not kept: a repeat of the same code would fold into one.
  const std::uint32_t records = lib().card.errors.records_made();
  EXPECT_EQ(::con_pmove3(1, 1, 2, 1, 3, 1), -1);
  std::vector<int> tested;
  for (const auto& r : requests()) {
    // Word 2 of a register read holds the axis and word 3 the register.
    if (r.is_command(DC::kReadAxisRegister) && r.word(3) == reg::kStatus)
      tested.push_back(r.word(2));
  }
  // Axis 1 alone would settle the result, yet axes 2 and 3 are read as well.
  EXPECT_EQ(tested, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(lib().card.errors.records_made(), records + 1);
}

TEST_F(PointMoveTest, UnreadableStateRefusesAsBusy) {
  // The dry run finds out which request of a move reads the status register, so that exactly this
  // one can be made to fail.
  const std::size_t status_read = [&] {
    ::con_pmove(1, 10);
    return position_of([](const auto& r) {
      return r.is_command(DC::kReadAxisRegister) && r.word(3) == reg::kStatus;
    });
  }();
  clear_requests();
  // The position counts from the next request on, so the call below has to send the same sequence
  // as the dry run did.
  driver->fail_request_in(static_cast<int>(status_read));
  EXPECT_EQ(::con_pmove(1, 10), -1);
  EXPECT_EQ(::get_last_err(), err::kBusy);
  EXPECT_TRUE(blocks().empty());
}

// ---- Pulse counts that do not fit ----

struct FitCase {
  const char* name;
  int distance;
  // The backlash state, last direction and amount are written straight into the axis entry before
  // the call.
  std::int8_t backlash_state;
  std::int8_t last_dir;
  std::int32_t amount;
  int result;
  int count;  // pulse count sent when accepted
};

class FitTable : public MotionTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitTable, RefusedBeforeAnythingIsPreparedOrSent) {
  const FitCase& c = GetParam();
  AxisEntry& e = entry(1);
  e.backlash_state = c.backlash_state;
  e.last_dir = c.last_dir;
  e.backlash_amount = c.amount;
  ASSERT_EQ(::fast_pmove(1, c.distance), c.result);
  if (c.result == 0) {
    EXPECT_EQ(blocks().at(0).pulse_count, c.count);
    return;
  }
  EXPECT_EQ(::get_last_err(), err::kBadArgument);
  EXPECT_EQ(request_count(), 2u);  // the guard's exchanges only
  // A refusal must not use up the armed state or change the direction, or the next accepted move
  // would be compensated wrongly.
  EXPECT_EQ(e.backlash_state, c.backlash_state);
  EXPECT_EQ(e.last_dir, c.last_dir);
}

// The count is the magnitude of the distance plus the compensation, where one is due, and has to
// lie between 0 and kIntMax. With 20 armed, kIntMax - 20 just fits and kIntMax does not. An active
// axis adds the amount on a reversal only, so kIntMax passes in the same direction. A negative
// amount shortens the move: 100 - 30 = 70 is sent, but 100 - 101 is refused.
const FitCase kFitCases[] = {
    {"IntMin", kIntMin, kBacklashOff, 0, 20, -1, 0},
    {"IntMinPlusOne", kIntMin + 1, kBacklashOff, 0, 20, 0, kIntMax},
    {"IntMaxArmed", kIntMax, kBacklashArmed, 0, 20, -1, 0},
    {"JustFitsArmed", kIntMax - 20, kBacklashArmed, 0, 20, 0, kIntMax},
    {"IntMaxActiveSameDirection", kIntMax, kBacklashActive, 1, 20, 0, kIntMax},
    {"IntMaxActiveReversal", kIntMax, kBacklashActive, -1, 20, -1, 0},
    {"NegativeActiveReversal", kIntMin + 1, kBacklashActive, 1, 1, -1, 0},
    {"HugeAmountArmed", 1, kBacklashArmed, 0, kIntMax, -1, 0},
    {"OffIgnoresAmount", kIntMax, kBacklashOff, -1, kIntMax, 0, kIntMax},
    {"NegativeAmountWithinTheDistance", 100, kBacklashArmed, 0, -30, 0, 70},
    {"NegativeAmountBelowZero", 100, kBacklashArmed, 0, -101, -1, 0},
    {"NegativeAmountOnReversal", -5, kBacklashActive, 1, kIntMin, -1, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, FitTable, ::testing::ValuesIn(kFitCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- Backlash compensation ----

struct BacklashCase {
  const char* name;
  bool accelerated;
  // The requested distances, made one after the other on the same axis; counts holds the pulses
  // expected for each.
  std::vector<int> distances;
  std::vector<int> counts;
};

class BacklashTable : public MotionTest, public ::testing::WithParamInterface<BacklashCase> {};

TEST_P(BacklashTable, CountsAndDirectionsAfterStart) {
  const BacklashCase& c = GetParam();
  // The state is armed once, before the first move, so later moves show how it carries over from
  // one to the next.
  entry(1).backlash_state = kBacklashArmed;
  for (int d : c.distances) {
    settle();
    ASSERT_EQ(c.accelerated ? ::fast_pmove(1, d) : ::con_pmove(1, d), 0);
  }
  const auto b = blocks();
  ASSERT_EQ(b.size(), c.counts.size());
  for (std::size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ(b[i].pulse_count, c.counts[i]) << i;
    // The direction follows the sign of the requested distance; the compensation has no part in
    // it.
    EXPECT_EQ((b[i].mode_word & 0x800) != 0, c.distances[i] < 0) << i;
  }
  // This field holds the pulses really sent, compensation included.
  EXPECT_EQ(entry(1).move_distance, c.counts.back());
  EXPECT_EQ(entry(1).backlash_state, kBacklashActive);
  EXPECT_EQ(entry(1).last_distance, c.distances.back());  // without the compensation
}

// In the first case -100 is compensated because the axis is armed, giving 120. The -50 keeps the
// direction and stays 50, and 30 reverses it, so 30 + 20 = 50. In the second case the repeated 100
// gets nothing extra and the reversal to -100 gives 120.
INSTANTIATE_TEST_SUITE_P(
    Cases, BacklashTable,
    ::testing::Values(BacklashCase{"FirstNegative", false, {-100, -50, 30}, {120, 50, 50}},
                      BacklashCase{"FirstPositive", false, {100, 100, -100}, {120, 100, 120}},
                      BacklashCase{"Accelerated", true, {-100, -50, 30}, {120, 50, 50}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PointMoveTest, NoCompensationWhileOff) {
  // The amount is set but the state stays off, so even the reversal in the second move adds
  // nothing.
  entry(1).backlash_amount = 35;
  ASSERT_EQ(::con_pmove(1, -100), 0);
  settle();
  ASSERT_EQ(::con_pmove(1, 100), 0);
  const auto b = blocks();
  EXPECT_EQ(b[0].pulse_count, 100);
  EXPECT_EQ(b[1].pulse_count, 100);
}

TEST_F(PointMoveTest, ZeroDistanceAxisOfAGroupIsSentWithItsCompensation) {
  entry(2).backlash_state = kBacklashArmed;
  ASSERT_EQ(::con_pmove2(1, 10, 2, 0), 0);
  const auto b = blocks();
  // 0 + 20: the armed axis takes up its compensation although no distance was asked for.
  EXPECT_EQ(b[1].pulse_count, 20);
  EXPECT_EQ(b[1].mode_word & 0x800, 0);  // zero counts as positive
  EXPECT_EQ(entry(2).last_dir, 1);
}

// ---- Groups: point moves, lines, velocity and homing moves ----

struct GroupCase {
  const char* name;
  std::function<int()> call;
  // The axes in the order of the call's arguments, which is also the order expected of the blocks.
  std::vector<int> axes;
  int block_type;
  bool open_ended = false;  // a velocity or homing move: every block runs until stopped
};

class GroupTable : public MotionTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupTable, CountdownOneSequenceAndOneCommand) {
  const GroupCase& c = GetParam();
  // Gives the sequence and the counter values other than their initial ones, so the checks below
  // see an increment and not a first value.
  ASSERT_EQ(::con_pmove(1, 5), 0);  // an earlier command
  settle();
  clear_requests();
  const int seq = block().group_seq;
  const int counter = ::get_cmd_counter();
  ASSERT_EQ(c.call(), 0);
  const auto b = blocks();
  ASSERT_EQ(b.size(), c.axes.size());
  for (std::size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ(b[i].axis, c.axes[i]);
    EXPECT_EQ(b[i].block_type, c.block_type);
    // Three blocks carry 3, 2 and 1, so the last one of a group carries 1.
    EXPECT_EQ(b[i].group_remaining, b.size() - i);
    EXPECT_EQ(b[i].group_seq, seq + 1);
    if (c.open_ended) {
      // There is no distance to send, so these moves carry a fixed count instead.
      EXPECT_EQ(b[i].pulse_count, kOpenEndedPulses);
    }
  }
  // After the group the shared block is back at 1, the value that a single-axis move needs.
  EXPECT_EQ(block().group_remaining, 1);
  EXPECT_EQ(::get_cmd_counter(), counter + 1);
}

// Many cases name the axes out of ascending order, which would reveal blocks sorted by axis.
// Constant-speed calls expect block type 2 and accelerated ones type 3, across point moves, lines,
// velocity and homing moves. Cases without a fifth value have a fixed distance.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupTable,
    ::testing::Values(
        GroupCase{"Con1", [] { return ::con_pmove(3, 7); }, {3}, 2},
        GroupCase{"Fast2", [] { return ::fast_pmove2(4, 7, 2, -7); }, {4, 2}, 3},
        GroupCase{"Con3", [] { return ::con_pmove3(3, 1, 1, 2, 2, 3); }, {3, 1, 2}, 2},
        GroupCase{"Fast3", [] { return ::fast_pmove3(1, 1, 2, 2, 3, 3); }, {1, 2, 3}, 3},
        GroupCase{"Con4", [] { return ::con_pmove4(4, 1, 3, 2, 2, 3, 1, 4); }, {4, 3, 2, 1}, 2},
        GroupCase{"Fast4", [] { return ::fast_pmove4(1, 1, 2, 2, 3, 3, 4, 4); }, {1, 2, 3, 4}, 3},
        GroupCase{"ConLine3", [] { return ::con_line3(3, 10, 1, 20, 2, 30); }, {3, 1, 2}, 2},
        GroupCase{
            "FastLine4", [] { return ::fast_line4(4, 10, 3, 20, 2, 30, 1, 40); }, {4, 3, 2, 1}, 3},
        GroupCase{"FastVmove", [] { return ::fast_vmove(2, 1); }, {2}, 3, true},
        GroupCase{"ConHmove", [] { return ::con_hmove(3, 1); }, {3}, 2, true},
        GroupCase{"FastVmove2", [] { return ::fast_vmove2(2, 1, 1, -1); }, {2, 1}, 3, true},
        GroupCase{"ConHmove2", [] { return ::con_hmove2(1, 1, 4, -1); }, {1, 4}, 2, true},
        GroupCase{"ConVmove3", [] { return ::con_vmove3(3, 1, 2, 1, 1, 1); }, {3, 2, 1}, 2, true},
        GroupCase{"FastHmove3", [] { return ::fast_hmove3(1, 0, 2, 0, 3, 0); }, {1, 2, 3}, 3, true},
        GroupCase{"FastVmove4",
                  [] { return ::fast_vmove4(4, 1, 3, 1, 2, 1, 1, 1); },
                  {4, 3, 2, 1},
                  3,
                  true},
        GroupCase{"ConHmove4",
                  [] { return ::con_hmove4(1, 1, 2, 1, 3, 1, 4, 1); },
                  {1, 2, 3, 4},
                  2,
                  true}),
    [](const auto& p) { return std::string(p.param.name); });

// The kind of the recorded move decides the stop of a passed change: the
// tracker's tests show it.
TEST_F(PointMoveTest, SuccessRecordsTheSignedDistances) {
  ASSERT_EQ(::con_pmove2(1, -10, 2, 20), 0);
  // The change to -1000000000 sends a correction of 999999990 pulses, which leads back to -10. The
  // axes have to be still moving here, so settle() comes after both readings.
  EXPECT_EQ(recorded_distance(1, -1), -10);
  EXPECT_EQ(recorded_distance(2), 20);
  settle();
  ASSERT_EQ(::fast_pmove(1, 5), 0);
  EXPECT_EQ(recorded_distance(1), 5);
}

TEST_F(PointMoveTest, FailedBlockInTheMiddleStillSendsTheOthersAndCountsNothing) {
  ASSERT_EQ(::con_pmove3(1, 10, 2, 20, 3, 30), 0);  // dry run: the same requests
  // Counts the guard and preparation requests too, so the failure below hits the second block and
  // not the second request.
  const std::size_t second_block = position_of(is_motion, 2);
  const int counter = ::get_cmd_counter();
  const int seq = block().group_seq;
  settle();
  // The log has to start empty, so that the three blocks counted below are those of the second
  // call.
  clear_requests();
  driver->fail_request_in(static_cast<int>(second_block));
  // Distances other than those of the dry run make the blocks of this call recognisable: the last
  // check finds 31, not 30.
  EXPECT_EQ(::con_pmove3(1, 11, 2, 21, 3, 31), -1);
  const auto sent = motion_requests();
  ASSERT_EQ(sent.size(), 3u);
  // The second block failed at the transfer, and the third was sent all the same.
  EXPECT_FALSE(sent[1].ok);
  EXPECT_EQ(sent[2].motion().axis, 3);
  // The failed exchange is recorded (the card may refuse the rest of a broken
  // group, which is recorded after it).
  std::vector<int> codes(2, 0);
  ::get_err(1, &codes[0]);
  ::get_err(2, &codes[1]);
  EXPECT_THAT(codes, ::testing::Contains(err::kTransfer));
  EXPECT_EQ(::get_cmd_counter(), counter);
  EXPECT_EQ(block().group_seq, seq + 1);  // not rolled back
  EXPECT_EQ(sent[2].motion().pulse_count, 31);
}

TEST_F(PointMoveTest, RefusedFirstBlockStillSendsTheOthers) {
  driver->refuse_next_motion(1);
  EXPECT_EQ(::fast_pmove2(1, 10, 2, 20), -1);
  // The second block follows although the first was refused, but the call as a whole reports
  // failure and is not counted.
  EXPECT_EQ(motion_requests().size(), 2u);
  EXPECT_EQ(::get_last_err(), err::kBlockRejected);
  EXPECT_EQ(::get_cmd_counter(), 0);
  set_busy(2);  // the change then gets past the busy test to the recorded move
  EXPECT_EQ(recorded_distance(2), 0) << "no move recorded: a change is refused";
}

TEST_F(PointMoveTest, CounterAndSequenceWrapAroundInsteadOfOverflowing) {
  // Both numbers are placed at kIntMax, so one more step has to lead to kIntMin. Plain signed
  // addition would be undefined there.
  ASSERT_EQ(::set_cmd_counter(kIntMax), 0);
  block().group_seq = kIntMax;
  ASSERT_EQ(::con_pmove(1, 10), 0);
  EXPECT_EQ(::get_cmd_counter(), kIntMin);
  EXPECT_EQ(blocks().at(0).group_seq, kIntMin);
}

// ---- Failures inside the preparation do not stop the move ----

TEST_F(PointMoveTest, FailedModeReadGoesOnWithTheShadow) {
  ASSERT_EQ(::fast_pmove(1, 10), 0);  // dry run
  const std::size_t mode_read = position_of(is_mode_read);
  settle();
  clear_requests();
  entry(1).mode_words.card = ModeWord(reg::kModeDefault | reg::kModeOutputMode);
  driver->fail_request_in(static_cast<int>(mode_read));
  EXPECT_EQ(::fast_pmove(1, 10), 0);
  EXPECT_NE(blocks().at(0).mode_word & static_cast<std::int32_t>(reg::kModeOutputMode), 0);
}

TEST_F(PointMoveTest, FailedRegister24WriteDoesNotStopTheMove) {
  driver->fail_next_command(DC::kWriteAxisRegister);
  // The failed write of the preparation does not reach the caller: the move returns 0, sends its
  // block and is counted.
  EXPECT_EQ(::fast_pmove(1, 10), 0);
  EXPECT_EQ(blocks().size(), 1u);
  EXPECT_EQ(::get_cmd_counter(), 1);
}

}  // namespace
}  // namespace vexa36::testing
