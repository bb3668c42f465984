// SPDX-License-Identifier: MIT
// The simple motion page: rows and lists read into library calls, enabling
// rules, stops, jog, the reciprocating run stepped by its timer, and the display.
#include <cstdio>

#include "core_fixture.h"
#include "vexa36.h"

namespace demo_core_testing {
namespace {

using vexa36demo::Page;
using Motion = vexa36demo::SimpleMotionController;
namespace ids = vexa36demo::ids;
namespace timers = vexa36demo::timers;

constexpr unsigned kBusyBit = 1u << 7;  // the status word's busy bit

// SetUp starts the demo on two cards of four axes, so a test body begins with an empty trace and
// the page at its start values. A test that needs other cards must drop `main` and call start
// again.
class MotionTest : public CoreTest {
 protected:
  void SetUp() override { start(); }
  void start(const vexa36sim::Options& options = cardsOptions(2)) {
    ASSERT_TRUE(startDemo(options));
    clearCalls();
  }
  Motion& motion() { return main->motion(); }
  void setText(int id, const std::string& text) { motionPage().setText(id, text); }
  // The texts are axis numbers, one per row, and 0 leaves a row unused. The row decides which
  // check boxes apply to the axis, so axis 3 in the first row takes its direction from box 0.
  void setRows(const std::string& x, const std::string& y, const std::string& z = "0",
               const std::string& a = "0") {
    setText(ids::kAxisEdit[0], x);
    setText(ids::kAxisEdit[1], y);
    setText(ids::kAxisEdit[2], z);
    setText(ids::kAxisEdit[3], a);
  }
  void press(int id) { click(Page::kMotion, id); }
  // Setting the box changes its state alone; the click that follows makes the page read it and
  // switch the controls over. Both are needed, in this order.
  void enableReciprocating() {
    tick(Page::kMotion, ids::kReciprocatingEnableCheck);
    press(ids::kReciprocatingEnableCheck);
  }
  bool enabled(int id) { return motionPage().enabled(id); }
  // Runs until the reciprocating run has ended (at most a minute of its clock).
  void runToTheEnd() {
    // Steps of 1 ms stop the clock as soon as the run ends. The limit turns a run that never ends
    // into a failure below instead of a hang.
    for (int i = 0; i < 60000 && motion().reciprocatingRunActive(); ++i) run(1);
    ASSERT_FALSE(motion().reciprocatingRunActive());
  }
};

TEST_F(MotionTest, InitialState) {
  EXPECT_EQ(motionPage().items(ids::kSpeedTypeList),
            (std::vector<std::string>{"constant speed", "fast speed"}));
  EXPECT_EQ(motionPage().items(ids::kMoveKindList),
            (std::vector<std::string>{"pmove", "vmove", "hmove"}));
  EXPECT_EQ(motionPage().selection(ids::kSpeedTypeList), 0);
  EXPECT_EQ(motionPage().selection(ids::kMoveKindList), 0);
  EXPECT_EQ(motionPage().text(ids::kLowSpeedEdit), "100");
  EXPECT_EQ(motionPage().text(ids::kHighSpeedEdit), "5000");
  EXPECT_EQ(motionPage().text(ids::kDisplacementEdit), "2000");
  EXPECT_EQ(motionPage().text(ids::kTimesEdit), "5");
  EXPECT_EQ(motionPage().text(ids::kDelayTimeEdit), "0.5");
  EXPECT_EQ(motionPage().text(ids::kAxisEdit[3]), "0");
  EXPECT_FALSE(enabled(ids::kDecelerationEdit));
  EXPECT_FALSE(enabled(ids::kHighSpeedEdit));
  EXPECT_FALSE(enabled(ids::kAccelerationEdit));
  EXPECT_TRUE(enabled(ids::kDisplacementEdit));
  EXPECT_FALSE(enabled(ids::kTimesEdit));
  EXPECT_FALSE(enabled(ids::kReciprocatingStartButton));
  EXPECT_TRUE(enabled(ids::kStartButton));
  // Comparing the whole map also shows that the step timer of the reciprocating run is not started
  // before a run.
  EXPECT_EQ(motionPage().timers, (std::map<int, int>{{timers::kDisplay, 20}}));
}

TEST_F(MotionTest, EnablingRules) {
  // Fast speed opens the high speed and acceleration fields; deceleration stays closed with both
  // speed types. A velocity move has no distance, so choosing it closes the displacement field.
  choose(Page::kMotion, ids::kSpeedTypeList, Motion::kFastSpeed);
  EXPECT_TRUE(enabled(ids::kHighSpeedEdit) && enabled(ids::kAccelerationEdit));
  EXPECT_FALSE(enabled(ids::kDecelerationEdit));
  choose(Page::kMotion, ids::kMoveKindList, Motion::kVelocityMove);
  EXPECT_FALSE(enabled(ids::kDisplacementEdit));

  enableReciprocating();
  // Enabling the run puts the move kind back from vmove to pmove, and this is also why the
  // displacement field is open again in the list below.
  EXPECT_EQ(motionPage().selection(ids::kMoveKindList), Motion::kPointMove);
  for (int on : {ids::kTimesEdit, ids::kDelayTimeEdit, ids::kReciprocatingStartButton,
                 ids::kReciprocatingStopButton, ids::kAxisEdit[0], ids::kNegativeDirectionCheck[0],
                 ids::kResetPosButton, ids::kDisplacementEdit}) {
    EXPECT_TRUE(enabled(on)) << on;
  }
  // During reciprocating mode the first row alone remains usable, and the ordinary start, stop and
  // manual buttons are closed until the box is cleared and clicked again.
  for (int off :
       {ids::kAxisEdit[1], ids::kNegativeDirectionCheck[2], ids::kCwCcwCheck[3], ids::kStartButton,
        ids::kSuddenStopButton, ids::kDecelStopButton, ids::kManualButton}) {
    EXPECT_FALSE(enabled(off)) << off;
  }
  tick(Page::kMotion, ids::kReciprocatingEnableCheck, false);
  press(ids::kReciprocatingEnableCheck);
  EXPECT_TRUE(enabled(ids::kStartButton) && enabled(ids::kAxisEdit[1]));
  EXPECT_FALSE(enabled(ids::kTimesEdit));
}

// The pulse output is set for the chosen axes, but the speeds go to all eight axes of the two
// cards, and the move comes last. The order matters to the comparison, as the whole trace is
// checked. The value 100 is the low speed field's start value.
TEST_F(MotionTest, StartWithConstantSpeedSetsEveryAxis) {
  setRows("1", "2");
  press(ids::kStartButton);
  Calls expected{"set_outmode(1, 1, 0)", "set_outmode(2, 1, 0)"};
  for (int axis = 1; axis <= 8; ++axis) {
    expected.push_back("set_maxspeed(" + std::to_string(axis) + ", 100)");
    expected.push_back("set_conspeed(" + std::to_string(axis) + ", 100)");
  }
  expected.push_back("con_pmove2(1, 2000, 2, 2000)");
  EXPECT_EQ(calls(), expected);
}

// `rows` holds the axis typed in each row. `negativeRows` holds row indexes from 0, not axis
// numbers. `speedType` and `kind` are list entries: 0 constant or 1 fast, and 0 pmove, 1 vmove or
// 2 hmove. `move` is the whole expected call.
struct MoveCase {
  const char* name;
  std::array<const char*, 4> rows;
  std::vector<int> negativeRows;
  int speedType;
  int kind;
  const char* move;
};

class MoveFunction : public MotionTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveFunction, IsChosenBySpeedKindAndAxisCount) {
  const MoveCase& c = GetParam();
  setRows(c.rows[0], c.rows[1], c.rows[2], c.rows[3]);
  for (int row : c.negativeRows) tick(Page::kMotion, ids::kNegativeDirectionCheck[row]);
  choose(Page::kMotion, ids::kSpeedTypeList, c.speedType);
  choose(Page::kMotion, ids::kMoveKindList, c.kind);
  press(ids::kStartButton);
  const std::string move = c.move;
  // The search text runs up to and including the bracket, so "con_pmove(" does not also find
  // con_pmove2. Comparing with a list of one proves that the move was made exactly once.
  EXPECT_EQ(callsStartingWith(move.substr(0, move.find('(') + 1)), Calls{move});
}

// Axes are passed in ascending order and carry their row's direction along: rows 7, 0, 2, 5 with
// box 3 ticked give axis 2 forward, 5 backward and 7 forward, so con_hmove3(2, 1, 5, -1, 7, 1). An
// axis named twice counts once, with the earlier row's direction. Rows 1, 9, -1, 8 lose the two
// numbers outside 1 to 8 and become a two-axis move.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoveFunction,
    ::testing::Values(
        MoveCase{"FastPmoveInAxisOrder",
                 {"3", "1", "0", "0"},
                 {0},
                 1,
                 0,
                 "fast_pmove2(1, 2000, 3, -2000)"},
        MoveCase{"SameAxisTwiceTheEarlierRowWins",
                 {"2", "2", "0", "0"},
                 {0},
                 0,
                 0,
                 "con_pmove(2, -2000)"},
        MoveCase{"VelocityNegativeDirection", {"0", "0", "4", "0"}, {2}, 0, 1, "con_vmove(4, -1)"},
        MoveCase{"FastVelocity", {"5", "0", "0", "0"}, {}, 1, 1, "fast_vmove(5, 1)"},
        MoveCase{
            "HomingThreeAxes", {"7", "0", "2", "5"}, {3}, 0, 2, "con_hmove3(2, 1, 5, -1, 7, 1)"},
        MoveCase{
            "OutOfRangeRowsIgnored", {"1", "9", "-1", "8"}, {}, 1, 2, "fast_hmove2(1, 1, 8, 1)"},
        MoveCase{"FastPmoveFourAxes",
                 {"4", "3", "2", "1"},
                 {},
                 1,
                 0,
                 "fast_pmove4(1, 2000, 2, 2000, 3, 2000, 4, 2000)"}),
    [](const auto& row) { return std::string(row.param.name); });

// The box belongs to the row, and the first row names axis 2: that axis gets mode 0, while axis 1
// in the second row keeps mode 1.
TEST_F(MotionTest, CwCcwBoxSelectsThePulseOutput) {
  setRows("2", "1");
  tick(Page::kMotion, ids::kCwCcwCheck[0]);
  press(ids::kStartButton);
  EXPECT_EQ(callsStartingWith("set_outmode"),
            (Calls{"set_outmode(1, 1, 0)", "set_outmode(2, 0, 0)"}));
}

// Signs typed into the speed and displacement fields are dropped: -100 becomes 100 and -300
// becomes 300. The direction comes from the check box alone, which is clear here. With fast speed
// the maximum is taken from the high speed field, 5000, not from the low one.
TEST_F(MotionTest, FastSpeedTakesMagnitudes) {
  setRows("1", "0");
  choose(Page::kMotion, ids::kSpeedTypeList, Motion::kFastSpeed);
  setText(ids::kLowSpeedEdit, "-100");
  setText(ids::kDisplacementEdit, "-300");
  press(ids::kStartButton);
  EXPECT_EQ(callsStartingWith("set_profile(1,"), Calls{"set_profile(1, 100, 5000, 10000)"});
  EXPECT_EQ(callsStartingWith("set_maxspeed(1,"), Calls{"set_maxspeed(1, 5000)"});
  EXPECT_EQ(callsStartingWith("fast_pmove"), Calls{"fast_pmove(1, 300)"});
}

// The rows cover zero, a number above 8, text that is no number and a negative one. With no axis
// left, Start must not even set speeds, and a jog reports -1.
TEST_F(MotionTest, NoValidRowCallsNothing) {
  setRows("0", "99", "abc", "-3");
  press(ids::kStartButton);
  press(ids::kSuddenStopButton);
  EXPECT_EQ(main->motion().onJogStart(), -1);
  EXPECT_TRUE(calls().empty());
}

struct StopCase {
  int button;
  const char* call;
};

class StopButton : public MotionTest, public ::testing::WithParamInterface<StopCase> {};

// Start leaves behind the axes the button works on. Before it there are none and the press calls
// nothing; after rows 6 and 2 there is one call per axis, in ascending order.
TEST_P(StopButton, ActsOnTheAxesOfTheLastStart) {
  const std::string call = GetParam().call;
  press(GetParam().button);
  EXPECT_TRUE(calls().empty());  // nothing started yet
  setRows("6", "2");
  press(ids::kStartButton);
  clearCalls();
  press(GetParam().button);
  EXPECT_EQ(calls(), (Calls{call + "(2)", call + "(6)"}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, StopButton,
                         ::testing::Values(StopCase{ids::kSuddenStopButton, "sudden_stop"},
                                           StopCase{ids::kDecelStopButton, "decel_stop"},
                                           StopCase{ids::kResetPosButton, "reset_pos"}));

// The move kind list still stands at pmove, but a jog uses the velocity move regardless. The
// ticked second row holds axis 1, so axis 1 goes backward and axis 3 forward; the release stops
// just these two.
TEST_F(MotionTest, JogMovesWhileHeld) {
  setRows("3", "1");
  tick(Page::kMotion, ids::kNegativeDirectionCheck[1]);
  EXPECT_EQ(motion().onJogStart(), 0);
  EXPECT_EQ(callsStartingWith("con_vmove"), Calls{"con_vmove2(1, -1, 3, 1)"});
  EXPECT_EQ(callsStartingWith("set_conspeed").size(), 8u);
  clearCalls();
  EXPECT_EQ(motion().onJogStop(), 0);
  EXPECT_EQ(calls(), (Calls{"sudden_stop(1)", "sudden_stop(3)"}));
}

TEST_F(MotionTest, FastJog) {
  setRows("2", "0");
  choose(Page::kMotion, ids::kSpeedTypeList, Motion::kFastSpeed);
  motion().onJogStart();
  EXPECT_EQ(callsStartingWith("fast_vmove"), Calls{"fast_vmove(2, 1)"});
}

// `times` is the text as typed and `moves` the whole list of moves expected from it, empty where
// no run may begin.
struct CountCase {
  const char* name;
  const char* times;
  Calls moves;
};

class ReciprocatingCount : public MotionTest, public ::testing::WithParamInterface<CountCase> {};

// One time is a move out and a move back, and the fraction is cut off: "2.9" counts as 2 and gives
// four moves, "0.5" counts as 0 and gives none. Text, negative numbers and a value far outside the
// range of int also give none.
TEST_P(ReciprocatingCount, TwoMovesPerWholeTime) {
  setRows("1", "0");
  enableReciprocating();
  setText(ids::kTimesEdit, GetParam().times);
  setText(ids::kDelayTimeEdit, "0");
  setText(ids::kDisplacementEdit, "100");  // moves of a second
  press(ids::kReciprocatingStartButton);
  runToTheEnd();
  EXPECT_EQ(callsStartingWith("con_pmove"), GetParam().moves);
  EXPECT_EQ(callsStartingWith("set_outmode"), Calls{"set_outmode(1, 1, 0)"});
  // Only the X axis gets its speed, and only when the run goes ahead.
  EXPECT_EQ(callsStartingWith("set_conspeed"),
            GetParam().moves.empty() ? Calls{} : Calls{"set_conspeed(1, 100)"});
  EXPECT_EQ(state.reciprocating, 0);
  // The step timer lives only as long as the run, so it must be gone from the map both after a
  // finished run and after one that never began.
  EXPECT_EQ(motionPage().timers.count(timers::kReciprocatingStep), 0u);
}

INSTANTIATE_TEST_SUITE_P(Times, ReciprocatingCount,
                         ::testing::Values(CountCase{"TwoPointNine",
                                                     "2.9",
                                                     {"con_pmove(1, 100)", "con_pmove(1, -100)",
                                                      "con_pmove(1, 100)", "con_pmove(1, -100)"}},
                                           CountCase{"OneHalf", "0.5", {}},
                                           CountCase{"NotANumber", "many", {}},
                                           CountCase{"Negative", "-3", {}},
                                           CountCase{"Huge", "-1e300", {}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Helpers for tests that follow a run over time. They rely on the low speed field's start value of
// 100, so 10 pulses last 100 ms and the default 100 pulses last a second.
class RunTest : public MotionTest {
 protected:
  // X = 1, "constant speed", 100 pulses per second: a move of `displacement`
  // pulses takes displacement * 10 ms.
  void prepare(const char* times, const char* delay, const char* displacement = "100") {
    setRows("1", "0");
    enableReciprocating();
    setText(ids::kTimesEdit, times);
    setText(ids::kDelayTimeEdit, delay);
    setText(ids::kDisplacementEdit, displacement);
  }
  // Runs the run to its end; the times (since now) at which it started a move.
  std::vector<std::int64_t> timeTheMoves() {
    const std::int64_t start = now;
    std::vector<std::int64_t> times;
    // Moves made before the call, such as the one at the press, are not reported; a time is noted
    // only when the count grows during a 1 ms step.
    std::size_t seen = callsStartingWith("con_pmove").size();
    for (int i = 0; i < 60000 && motion().reciprocatingRunActive(); ++i) {
      run(1);
      const std::size_t moves = callsStartingWith("con_pmove").size();
      if (moves != seen) times.push_back(now - start);
      seen = moves;
    }
    return times;
  }
};

// Each move is waited for by check_done on the 10 ms ticks; then the pause
// runs on the clock, without asking the library anything; then the next move.
TEST_F(RunTest, WaitsForEachMoveThenPauses) {
  prepare("1", "0.2", "10");  // moves of 100 ms
  press(ids::kReciprocatingStartButton);
  EXPECT_EQ(motionPage().timers.at(timers::kReciprocatingStep), 10);
  EXPECT_EQ(callsStartingWith("check_done").size(), 2u);  // before and right after the move
  const std::vector<std::int64_t> moves = timeTheMoves();
  ASSERT_EQ(moves.size(), 1u);  // the second move; the first was at the press
  // The second move can start no earlier than the 100 ms move plus the 200 ms pause. The 30 ms on
  // top allow for the step timer, which notices the end of the move and of the pause only on its
  // 10 ms ticks.
  EXPECT_GE(moves[0], 100 + 200);
  EXPECT_LE(moves[0], 100 + 200 + 30);
  EXPECT_EQ(callsStartingWith("con_pmove"), (Calls{"con_pmove(1, 10)", "con_pmove(1, -10)"}));
  EXPECT_EQ(state.reciprocating, 0);
  EXPECT_EQ(motionPage().timers.count(timers::kReciprocatingStep), 0u);
}

TEST_F(RunTest, PollsOnEveryTickWhileTheAxisMoves) {
  prepare("1", "0.5");  // moves of a second
  press(ids::kReciprocatingStartButton);
  clearCalls();
  // The move lasts a second, so it cannot end within these 100 ms: ten ticks of 10 ms make ten
  // status reads and no new move.
  run(100);
  EXPECT_EQ(callsStartingWith("check_done(1)").size(), 10u);
  EXPECT_TRUE(callsStartingWith("con_pmove").empty());
}

TEST_F(RunTest, ZeroDelayPausesOneMillisecond) {
  prepare("1", "0", "10");
  press(ids::kReciprocatingStartButton);
  const std::vector<std::int64_t> moves = timeTheMoves();
  ASSERT_EQ(moves.size(), 1u);
  // A delay of 0 still leaves a pause of at least 1 ms after the 100 ms move, so the return move
  // starts between 101 and 130 ms.
  EXPECT_GE(moves[0], 100 + 1);
  EXPECT_LE(moves[0], 100 + 30);
}

TEST_F(RunTest, StartWhileTheAxisMovesStartsNothing) {
  prepare("5", "0");
  // The forced bit makes the axis look busy although no run of the page is moving it. Start still
  // applies the speed and sets the flag, but it neither moves the axis nor begins a run.
  driver->force_status_bits(1, kBusyBit);
  press(ids::kReciprocatingStartButton);
  EXPECT_TRUE(callsStartingWith("con_pmove").empty());
  EXPECT_EQ(callsStartingWith("set_conspeed"), Calls{"set_conspeed(1, 100)"});
  EXPECT_EQ(state.reciprocating, 1);  // left to the run in progress
  EXPECT_FALSE(motion().reciprocatingRunActive());
}

TEST_F(RunTest, StartAgainDuringAMoveLeavesTheRunGoing) {
  prepare("2", "0");
  press(ids::kReciprocatingStartButton);
  // Two times make four moves of a second, and 200 ms is well inside the first. Clearing the trace
  // drops that first move, so three remain to be seen if the second press neither restarts the
  // count nor adds to it.
  run(200);
  clearCalls();
  press(ids::kReciprocatingStartButton);  // the rows and speeds are applied again
  EXPECT_EQ(callsStartingWith("set_conspeed"), Calls{"set_conspeed(1, 100)"});
  EXPECT_TRUE(callsStartingWith("con_pmove").empty());
  runToTheEnd();
  // The rest of the first run's four moves, no more.
  EXPECT_EQ(callsStartingWith("con_pmove"),
            (Calls{"con_pmove(1, -100)", "con_pmove(1, 100)", "con_pmove(1, -100)"}));
}

TEST_F(RunTest, StartAgainDuringThePauseBeginsANewRun) {
  prepare("5", "1");
  press(ids::kReciprocatingStartButton);
  // A move of a second is followed by a pause of a second, so 1500 ms lies in the pause. The axis
  // is at rest then, and Start replaces the old run: the new count of 1 gives one move out and one
  // back.
  run(1500);  // the first move has ended; the pause goes on
  setText(ids::kTimesEdit, "1");
  clearCalls();
  press(ids::kReciprocatingStartButton);
  runToTheEnd();
  EXPECT_EQ(callsStartingWith("con_pmove"), (Calls{"con_pmove(1, 100)", "con_pmove(1, -100)"}));
  EXPECT_EQ(state.reciprocating, 0);
}

// With the direction box ticked the run begins backward, so its first move is -100 and its second
// 100. The axis number is replaced after prepare, which typed 1.
TEST_F(RunTest, StopDuringTheSecondMove) {
  prepare("5", "0");
  tick(Page::kMotion, ids::kNegativeDirectionCheck[0]);
  setRows("2", "0");
  choose(Page::kMotion, ids::kSpeedTypeList, Motion::kFastSpeed);
  press(ids::kReciprocatingStartButton);
  while (callsStartingWith("fast_pmove(").size() < 2) run(1);
  run(5);  // the second move is under way
  EXPECT_EQ(state.reciprocating, 1);
  press(ids::kReciprocatingStopButton);
  // Stop halts the axis and clears the flag, but the run itself is still active until its current
  // wait and pause are over. It then finds the flag cleared and makes no third move.
  EXPECT_EQ(callsStartingWith("sudden_stop"), Calls{"sudden_stop(2)"});
  EXPECT_EQ(state.reciprocating, 0);
  EXPECT_TRUE(motion().reciprocatingRunActive());  // it finishes the wait and pause
  runToTheEnd();
  EXPECT_EQ(callsStartingWith("fast_pmove("), (Calls{"fast_pmove(2, -100)", "fast_pmove(2, 100)"}));
  EXPECT_EQ(state.reciprocating, 0);
}

TEST_F(RunTest, StopThenStartWhileTheAxisStillMovesResumesTheRun) {
  prepare("2", "0");
  press(ids::kReciprocatingStartButton);
  run(100);
  // With the bit forced the axis still reads as moving after the stop. The Start that follows
  // therefore begins no new run and just sets the flag again, so the old run never sees it
  // cleared.
  driver->force_status_bits(1, kBusyBit);  // the stop takes a while to show
  press(ids::kReciprocatingStopButton);
  press(ids::kReciprocatingStartButton);  // moving: no new run, but the flag is set again
  EXPECT_EQ(state.reciprocating, 1);
  run(50);
  driver->force_status_bits(1, 0);
  runToTheEnd();
  // Two times make four moves, the same total as without the interruption: the stopped move counts
  // as made and the remaining three follow.
  EXPECT_EQ(callsStartingWith("con_pmove(").size(), 4u);
}

TEST_F(RunTest, GivesUpWhenTheStatusStaysUnreadable) {
  prepare("5", "0");
  // The cards must not move on, so that the first move cannot finish by itself. The failures are
  // set after the press because Start has to read the status before it moves the axis.
  cardsStandStill = true;
  press(ids::kReciprocatingStartButton);
  ASSERT_TRUE(motion().reciprocatingRunActive());
  driver->fail_next(vexa36sim::RequestKind::kDeviceCommand, 1000000);
  // After 490 ms, or 49 ticks of 10 ms, the run still tries; after 520 ms it has given up. The
  // limit of failed reads thus lies between these two points, and no second move is made.
  run(490);
  EXPECT_TRUE(motion().reciprocatingRunActive());
  run(30);
  EXPECT_FALSE(motion().reciprocatingRunActive());
  EXPECT_EQ(state.reciprocating, 0);
  EXPECT_EQ(callsStartingWith("con_pmove").size(), 1u);
}

TEST_F(RunTest, UnreadableStatusAtTheStartBeginsNothing) {
  prepare("5", "0");
  // Here the failures are in place before the press. A status that cannot be read is not treated
  // like a busy axis: the flag ends at 0, not at 1.
  driver->fail_next(vexa36sim::RequestKind::kDeviceCommand, 1000000);
  press(ids::kReciprocatingStartButton);
  EXPECT_FALSE(motion().reciprocatingRunActive());
  EXPECT_EQ(state.reciprocating, 0);
}

TEST_F(RunTest, PageSwitchesLeaveTheRunAndTheTimersGoing) {
  // Three times make six moves of a second with pauses of 0.1 s, about 6.6 s in all, so the run
  // outlasts the three seconds spent on the other pages.
  prepare("3", "0.1");
  press(ids::kReciprocatingStartButton);
  for (int command : {ids::kCommandIo, ids::kCommandBoard, ids::kCommandSystem}) {
    main->onCommand(command);
    clearCalls();
    run(1000);
    EXPECT_FALSE(callsStartingWith("check_SFR(1)").empty());
    EXPECT_FALSE(callsStartingWith("checkin_byte(1)").empty());
    EXPECT_FALSE(callsStartingWith("get_rate(1)").empty());
    EXPECT_FALSE(callsStartingWith("check_done(1)").empty());
  }
  EXPECT_EQ(state.reciprocating, 1);
  runToTheEnd();
  EXPECT_EQ(state.reciprocating, 0);
}

TEST_F(RunTest, ClosingTheWindowEndsTheRunAtOnce) {
  prepare("5", "0");
  press(ids::kReciprocatingStartButton);
  run(50);
  // The fake window merely records the request to close, so the test has to deliver the close
  // event itself. Unlike the stop button, closing drops the run and its timer without waiting for
  // the move to end.
  main->onCommand(ids::kCommandExit);
  main->onClose();
  clearCalls();
  run(100);
  EXPECT_TRUE(callsStartingWith("check_done").empty());
  EXPECT_TRUE(callsStartingWith("con_pmove").empty());
  EXPECT_EQ(state.reciprocating, 0);
  EXPECT_FALSE(motion().reciprocatingRunActive());
  EXPECT_EQ(motionPage().timers.count(timers::kReciprocatingStep), 0u);
}

TEST_F(MotionTest, DisplayShowsEachAxisInNineteenCharacters) {
  setRows("2", "1");
  press(ids::kStartButton);
  run(300);
  // The cards are held still so that the values read here and those the display reads a moment
  // later are the same. The display is then refreshed by a direct call instead of the clock.
  cardsStandStill = true;
  const double rate1 = get_rate(1), rate2 = get_rate(2);
  int p1 = 0, p2 = 0, e1 = 0, e2 = 0;
  get_abs_pos(1, &p1);
  get_abs_pos(2, &p2);
  get_encoder(1, &e1);
  get_encoder(2, &e2);
  motion().OnDisplayTimer();
  char expected[128];
  // An axis takes 3 characters for its number, 1 for the colon and 15 for the value, 19 in all, so
  // two axes make 38. Axis 1 comes first although it was typed in the second row.
  std::snprintf(expected, sizeof expected, "%3d:%15.2f%3d:%15.2f", 1, rate1, 2, rate2);
  EXPECT_EQ(motionPage().text(ids::kSpeedText), expected);
  EXPECT_EQ(motionPage().text(ids::kSpeedText).size(), 38u);
  std::snprintf(expected, sizeof expected, "%3d:%15d%3d:%15d", 1, p1, 2, p2);
  EXPECT_EQ(motionPage().text(ids::kPositionText), expected);
  std::snprintf(expected, sizeof expected, "%3d:%15d%3d:%15d", 1, e1, 2, e2);
  EXPECT_EQ(motionPage().text(ids::kEncoderText), expected);
}

TEST_F(MotionTest, DisplayWithoutSelectionCallsNothing) {
  // The display timer fires five times in 100 ms, but no axis has been chosen by a start yet, so
  // nothing is read and the text stays empty.
  run(100);
  EXPECT_TRUE(callsStartingWith("get_").empty());
  EXPECT_EQ(motionPage().text(ids::kSpeedText), "");
}

TEST_F(MotionTest, CardsNotReadyCallNothing) {
  // SetUp has already started the demo on good cards; that controller must go before the second
  // start builds one on cards with 4 + 2 axes, which do not count as ready.
  main.reset();
  vexa36sim::Options twoAxes = cardsOptions(2);
  twoAxes.axes = {4, 2, 4, 4, 4, 4};
  start(twoAxes);
  setRows("1", "2");
  press(ids::kStartButton);
  EXPECT_EQ(motion().onJogStart(), -1);
  EXPECT_EQ(motion().onJogStop(), -1);
  enableReciprocating();
  press(ids::kReciprocatingStartButton);
  press(ids::kReciprocatingStopButton);
  press(ids::kResetPosButton);
  run(100);
  // Not even the display timer may be running, which is why 100 ms of clock leave the trace empty.
  EXPECT_TRUE(motionPage().timers.empty());
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace demo_core_testing
