// SPDX-License-Identifier: MIT
#include "motion/continuous_move.h"

#include <chrono>
#include <functional>
#include <thread>

#include "core/error_codes.h"
#include "motion_fixture.h"

namespace vexa36::testing {
namespace {

// Checks velocity and homing moves, which carry no target distance, by calling the public
// functions and inspecting the motion blocks the driver received. One table seeds an axis's mode
// register and stop flags and compares the single block sent; another provokes refusals and checks
// that nothing was sent. The remaining tests chain such a move with point moves or speed setters
// to see which axis state carries over. The block list grows across moves until clear_requests(),
// so an index counts from the start of the test or the last clear.
constexpr std::uint32_t kCardDefault = 0x202608;
constexpr std::uint32_t kOrigin = 0x100;

class ContinuousMoveTest : public MotionTest {};

// ---- Mode words ----

struct ModeCase {
  const char* name;
  std::function<int()> call;
  std::uint32_t card_mode;  // axis register 56 before the move
  std::uint8_t org_enabled;
  std::uint8_t el_enabled;
  // For the default card word 0x202608, a positive constant move clears 0x400 and 0x8 and sets
  // 0x10, giving 0x202210; a negative one also sets 0x800, giving 0x202A10.
  std::uint32_t mode;  // as sent
  // 2 for the constant-speed con_ calls, 3 for the accelerated fast_ calls.
  int block_type;
};

class ModeTable : public MotionTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTable, ModeWordAndOpenEndedCount) {
  const ModeCase& c = GetParam();
  // Velocity and homing moves ignore the ramp flag: flag 1 would set bit 16.
  ASSERT_EQ(::set_ramp_flag(1), 0);
  // Has to come before the call, because bits the move does not own are carried over from this
  // register into the block.
  driver->set_axis_register(1, reg::kMode, c.card_mode);
  entry(1).org_enabled = c.org_enabled;
  entry(1).el_enabled = c.el_enabled;
  ASSERT_EQ(c.call(), 0);
  const auto b = blocks();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(static_cast<std::uint32_t>(b[0].mode_word), c.mode);
  // The largest signed 32-bit value stands for a move without an end.
  EXPECT_EQ(b[0].pulse_count, 2147483647);
  EXPECT_EQ(b[0].block_type, c.block_type);
  EXPECT_EQ(b[0].group_remaining, 1);
  EXPECT_EQ(kept_mode_word(1), c.mode & ~reg::kModeStopMask);
}

// The origin bit 0x100 depends on the move and both stop flags. Homing sets it when org_enabled is
// 1 and otherwise leaves it as the card has it. A velocity move clears it when either stop is
// enabled and keeps it only when both are off.
const ModeCase kModeCases[] = {
    {"VelocityPositive", [] { return ::con_vmove(1, 7); }, kCardDefault, 1, 1, 0x202210, 2},
    {"VelocityZeroIsNegative", [] { return ::con_vmove(1, 0); }, kCardDefault, 1, 1, 0x202A10, 2},
    {"HomingNegativeStopsAtOrigin", [] { return ::con_hmove(1, -1); }, kCardDefault, 1, 1, 0x202B10,
     2},
    {"HomingWithoutOriginStopKeepsCardBit", [] { return ::con_hmove(1, 1); },
     kCardDefault | kOrigin, 0, 1, 0x202310, 2},
    {"HomingWithoutOriginStopLeavesBitClear", [] { return ::fast_hmove(1, 1); }, kCardDefault, 0, 0,
     0x202215, 3},
    {"VelocityClearsCardOriginBit", [] { return ::con_vmove(1, 1); }, kCardDefault | kOrigin, 1, 1,
     0x202210, 2},
    {"VelocityLimitStopAloneClearsOriginBit", [] { return ::con_vmove(1, 1); },
     kCardDefault | kOrigin, 0, 1, 0x202210, 2},
    {"VelocityBothStopsOffKeepsOriginBit", [] { return ::con_vmove(1, 1); }, kCardDefault | kOrigin,
     0, 0, 0x202310, 2},
    {"AcceleratedSetsBits0And2ClearsBits1And12", [] { return ::fast_vmove(1, 1); },
     kCardDefault | 0x1002, 1, 1, 0x202215, 3},
    {"ConstantClearsProfileBits", [] { return ::con_vmove(1, 1); }, kCardDefault | 0x1007, 1, 1,
     0x202210, 2},
    {"OtherBitsKept", [] { return ::fast_hmove(1, -5); }, kCardDefault | 0x30000, 1, 1, 0x232B15,
     3},
};

// The case name becomes part of the test name, so it must be unique within the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ModeTable, ::testing::ValuesIn(kModeCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- Groups and checks ----

struct RefusalCase {
  const char* name;
  std::function<int()> call;
  std::vector<int> busy;
  int error;
};

class ContinuousRefusalTable : public MotionTest,
                               public ::testing::WithParamInterface<RefusalCase> {};

// An early refusal must leave no trace: no block, no sequence number used and no direction stored.
TEST_P(ContinuousRefusalTable, RefusedWithNothingSent) {
  const RefusalCase& c = GetParam();
  for (int axis : c.busy) set_busy(axis);
  EXPECT_EQ(c.call(), -1);
  EXPECT_EQ(::get_last_err(), c.error);
  EXPECT_TRUE(blocks().empty());
  EXPECT_EQ(block().group_seq, 0);
  EXPECT_EQ(entry(1).last_dir, 0);
}

// Some rows break two rules at once to pin the order of the checks: axis number, then repeated
// axis, then busy. Axis 9 given twice reports kAxisNumber, and axis 1 repeated while busy reports
// kSameAxis.
const RefusalCase kContinuousRefusals[] = {
    {"Guard", [] { return ::con_vmove(5, 1); }, {}, err::kAxisNumber},
    {"GuardBeforeSameAxis", [] { return ::fast_hmove2(9, 1, 9, 1); }, {}, err::kAxisNumber},
    {"SameAxis", [] { return ::fast_vmove2(2, 1, 2, -1); }, {}, err::kSameAxis},
    {"SameAxisBeforeBusy", [] { return ::con_hmove3(1, 1, 2, 1, 1, 1); }, {1}, err::kSameAxis},
    {"Busy", [] { return ::fast_hmove(1, 1); }, {1}, err::kBusy},
    {"OneOfFourBusy", [] { return ::con_vmove4(1, 1, 2, 1, 3, 1, 4, 1); }, {4}, err::kBusy},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContinuousRefusalTable, ::testing::ValuesIn(kContinuousRefusals),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ContinuousMoveTest, RefusedBlockStillSendsTheOthersAndCountsNothing) {
  driver->refuse_next_motion(1);
  EXPECT_EQ(::con_vmove2(1, 1, 2, 1), -1);
  EXPECT_EQ(blocks().size(), 2u);
  EXPECT_EQ(::get_last_err(), err::kBlockRejected);
  EXPECT_EQ(::get_cmd_counter(), 0);
  // Unlike a refusal before sending, a rejected block still uses up the group's sequence number.
  EXPECT_EQ(block().group_seq, 1);
}

// ---- Axis state ----

TEST_F(ContinuousMoveTest, VelocityMoveSetsDirectionForTheBacklashOfTheNextPointMove) {
  entry(1).backlash_state = kBacklashActive;
  // Seeded opposite to the coming velocity move. If that move did not store its own direction, the
  // +100 move would look like no reversal and go out as 100 instead of 100 + 20.
  entry(1).last_dir = 1;
  ASSERT_EQ(::con_vmove(1, -1), 0);
  settle();
  ASSERT_EQ(::con_pmove(1, 100), 0);
  EXPECT_EQ(blocks().at(1).pulse_count, 120);
}

TEST_F(ContinuousMoveTest, NeitherCompensatesNorTouchesTheMoveRecord) {
  ASSERT_EQ(::con_pmove(1, 300), 0);
  settle();
  entry(1).backlash_state = kBacklashArmed;
  ASSERT_EQ(::fast_hmove(1, -1), 0);
  EXPECT_EQ(blocks().at(1).pulse_count, 2147483647);  // nothing added
  EXPECT_EQ(recorded_distance(1), 300);  // the point move's, while the homing move runs
  ::sudden_stop(1);
  settle();
  clear_requests();
  ASSERT_EQ(::con_pmove(1, -100), 0);  // still armed: the first move after compensates
  // The count is a magnitude: -100 becomes 100 plus 20 of backlash, so the homing move did not use
  // up the armed state.
  EXPECT_EQ(blocks().at(0).pulse_count, 120);
}

TEST_F(ContinuousMoveTest, SpeedsAreConvertedFromTheStoredSettings) {
  // While the axis is busy both setters return -2 yet still store their values, which the later
  // moves then pick up.
  set_busy(1);
  ASSERT_EQ(::set_conspeed(1, 5000.0), -2);
  ASSERT_EQ(::set_profile(1, 2000.0, 20000.0, 80000.0), -2);
  // A busy axis would refuse the moves below with kBusy.
  set_busy(1, false);
  ASSERT_EQ(::con_vmove(1, 1), 0);
  settle();
  ASSERT_EQ(::fast_vmove(1, 1), 0);
  const auto b = blocks();
  // One speed unit is 1000 here: 5000.0 becomes 5, and the high speed 20000.0 becomes 20.
  EXPECT_EQ(b[0].speed_slot1, 5);
  EXPECT_EQ(b[1].speed_slot2, 20);
  const std::vector<Write> writes = {{1, reg::kMoveStart, 0}};
  EXPECT_EQ(axis_writes(), writes);  // only the accelerated move clears register 24
}

}  // namespace
}  // namespace vexa36::testing
