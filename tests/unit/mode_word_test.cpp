// SPDX-License-Identifier: MIT
#include "motion/mode_word.h"

#include <functional>
#include <string>

#include "motion_fixture.h"

namespace vexa36::testing {
namespace {

using DC = vexa36::DriverCommand;

// ---- The transitions, bit by bit ----

struct TransitionCase {
  const char* name;
  std::uint32_t from;
  std::function<ModeWord(ModeWord)> transition;
  std::uint32_t to;
};

class Transition : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(Transition, GivesTheWord) {
  const TransitionCase& c = GetParam();
  EXPECT_EQ(c.transition(ModeWord(c.from)).bits(), c.to)
      << std::hex << "from 0x" << c.from << " want 0x" << c.to;
}

ModeWord point(ModeWord w, RampSelection ramp, bool negative, bool accelerated) {
  return w.point_move(ramp, negative, accelerated);
}
ModeWord open(ModeWord w, OriginStop origin, bool negative, bool accelerated) {
  return w.open_ended_move(origin, negative, accelerated);
}

using R = RampSelection;
using O = OriginStop;
using S = StopRequest;

const TransitionCase kTransitionCases[] = {
    // Point moves: ramp, stop request 10, origin off, finite, direction, profile.
    {"PointAcceleratedRampSet", 0x202608,
     [](ModeWord w) { return point(w, R::kBothSet, false, true); }, 0x213615},
    {"PointConstantRampClearNegative", 0xFFFFFFFF,
     [](ModeWord w) { return point(w, R::kBothClear, true, false); }, 0xFFFEEEF0},
    {"PointAcceleratedKeepsBit1AndTheCardsRamp", 0x00010002,
     [](ModeWord w) { return point(w, R::kKeepCard, true, true); }, 0x00011C17},
    {"PointPositiveClearsTheDirection", 0x00000800,
     [](ModeWord w) { return point(w, R::kKeepCard, false, false); }, 0x00000410},
    // Open-ended moves: stop request 10, profile field cleared, origin as
    // asked, direction, open-ended, profile without bit 12.
    {"HomingAcceleratedSetsOrigin", 0x0020360F,
     [](ModeWord w) { return open(w, O::kSet, false, true); }, 0x00202315},
    {"VelocityConstantClearsOrigin", 0xFFFFFFFF,
     [](ModeWord w) { return open(w, O::kClear, true, false); }, 0xFFFFEAF0},
    {"OpenEndedKeepsOrigin", 0x00000500, [](ModeWord w) { return open(w, O::kKeep, false, false); },
     0x00000110},
    // Stop requests: bits 4:3 only.
    {"StopImmediate", 0x00202618, [](ModeWord w) { return w.with_stop_request(S::kImmediate); },
     0x00202608},
    {"StopDecelerate", 0x00202600, [](ModeWord w) { return w.with_stop_request(S::kDecelerate); },
     0x00202618},
    {"StopBackToRunning", 0x00202608,
     [](ModeWord w) { return w.with_stop_request(S::kMoveRunning); }, 0x00202610},
    // Configuration bits, each alone.
    {"SecondOutputModeOn", 0, [](ModeWord w) { return w.with_second_output_mode(true); },
     0x00020000},
    {"SecondOutputModeOff", 0xFFFFFFFF, [](ModeWord w) { return w.with_second_output_mode(false); },
     0xFFFDFFFF},
    {"NegativeDirectionOn", 0, [](ModeWord w) { return w.with_negative_direction(true); },
     0x00000800},
    {"NegativeDirectionOff", 0xFFFFFFFF,
     [](ModeWord w) { return w.with_negative_direction(false); }, 0xFFFFF7FF},
    {"SlowDownInputOff", 0x00202608, [](ModeWord w) { return w.with_slow_down_input(false); },
     0x00202408},
    {"SlowDownInputOn", 0, [](ModeWord w) { return w.with_slow_down_input(true); }, 0x00000200},
    {"OriginStopOn", 0, [](ModeWord w) { return w.with_origin_stop(true); }, 0x00000100},
    {"OriginStopOff", 0xFFFFFFFF, [](ModeWord w) { return w.with_origin_stop(false); }, 0xFFFFFEFF},
};

INSTANTIATE_TEST_SUITE_P(Cases, Transition, ::testing::ValuesIn(kTransitionCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ModeWordValue, AcceleratedMoveIsBitTwo) {
  EXPECT_TRUE(ModeWord(0x4).accelerated_move());
  EXPECT_FALSE(ModeWord(0x1).accelerated_move());
  EXPECT_FALSE(ModeWord(reg::kModeDefault).accelerated_move());
  EXPECT_EQ(ModeWord().bits(), reg::kModeDefault);
}

// ---- The card's image and the next block's word ----

class ModeWords : public MotionTest {
 protected:
  void SetUp() override {
    MotionTest::SetUp();
    driver->set_axis_register(1, reg::kMode, kOnCard);
    hold_call_lock();
  }
  static constexpr std::uint32_t kOnCard = 0x00ABC000;
  static constexpr ModeWord kImage{0x00001234};
};

TEST_F(ModeWords, RefreshTakesTheCardsWord) {
  entry(1).mode_words.card = kImage;
  EXPECT_EQ(refresh_card_mode(1), ModeWord(kOnCard));
  EXPECT_EQ(card_mode_image(1), ModeWord(kOnCard));
}

// A failed read leaves the image as it was and says so; the callers decide:
// moves and stops go on from the image, configuration calls give up.
TEST_F(ModeWords, FailedReadKeepsTheImage) {
  entry(1).mode_words.card = kImage;
  driver->fail_next_command(DC::kReadAxisRegister);
  EXPECT_EQ(refresh_card_mode(1), std::nullopt);
  EXPECT_EQ(card_mode_image(1), kImage);
}

TEST_F(ModeWords, PlainReadLeavesTheImage) {
  entry(1).mode_words.card = kImage;
  EXPECT_EQ(read_card_mode(1), ModeWord(kOnCard));
  EXPECT_EQ(card_mode_image(1), kImage);
}

TEST_F(ModeWords, ImageFollowsOnlyAWriteThatGotThrough) {
  entry(1).mode_words.card = kImage;
  driver->fail_next_command(DC::kWriteAxisRegister);
  EXPECT_EQ(write_card_mode(1, ModeWord(0x42)), -1);
  EXPECT_EQ(card_mode_image(1), kImage);
  EXPECT_EQ(write_card_mode(1, ModeWord(0x42)), 0);
  EXPECT_EQ(card_mode_image(1), ModeWord(0x42));
  EXPECT_EQ(driver->axis_register(1, reg::kMode), 0x42u);
}

TEST_F(ModeWords, NextBlockWordBecomesTheImageWhenSent) {
  entry(1).mode_words.card = kImage;
  set_next_block_mode(1, ModeWord(0x77));
  EXPECT_EQ(card_mode_image(1), kImage);
  block_mode_sent(1);
  EXPECT_EQ(card_mode_image(1), ModeWord(0x77));
}

// ---- Through the interface ----

class ModeWordMoves : public MotionTest {};

// Preparing a move leaves the card's image alone until its block is sent: a
// four-axis line whose pulse counts all come to 0 (a backlash of -10 armed on
// moves of 10) sends nothing, so a stop that cannot read the mode word then
// builds on the word last read from the card.
TEST_F(ModeWordMoves, UnsentBlockLeavesTheImage) {
  constexpr std::uint32_t kCardWord = reg::kModeDefault | reg::kModeOutputMode;
  for (int axis = 1; axis <= 4; ++axis) {
    driver->set_axis_register(axis, reg::kMode, kCardWord);
    ASSERT_EQ(::set_backlash(axis, -10), 0);
    ASSERT_EQ(::start_backlash(axis), 0);
  }
  clear_requests();
  ASSERT_EQ(::con_line4(1, 10, 2, 10, 3, 10, 4, 10), 0);
  EXPECT_TRUE(blocks().empty());
  EXPECT_EQ(kept_mode_word(1), kCardWord & ~reg::kModeStopMask);
}

// A sent block's word is the image, refused or not.
TEST_F(ModeWordMoves, SentBlockIsTheImage) {
  constexpr std::uint32_t kCardWord = reg::kModeDefault | reg::kModeOutputMode;
  const std::uint32_t prepared = ModeWord(kCardWord).point_move(R::kBothClear, true, true).bits();
  for (bool refused : {true, false}) {
    settle();
    driver->set_axis_register(1, reg::kMode, kCardWord);
    if (refused) driver->refuse_next_motion();
    clear_requests();
    EXPECT_EQ(::fast_pmove(1, -100), refused ? -1 : 0);
    EXPECT_EQ(static_cast<std::uint32_t>(blocks().at(0).mode_word), prepared);
    EXPECT_EQ(kept_mode_word(1), prepared & ~reg::kModeStopMask) << refused;
  }
}

}  // namespace
}  // namespace vexa36::testing
