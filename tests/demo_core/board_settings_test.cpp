// SPDX-License-Identifier: MIT
// The board settings page: start-up controls, the CONFIRM sequence, the
// per-card memory and the silent page without ready cards.
#include "core_fixture.h"
#include "vexa36.h"

namespace demo_core_testing {
namespace {

using vexa36demo::Page;
namespace ids = vexa36demo::ids;

// Axes count from 1 and the table from 0, so axis 5 is entry 4. Axis 0 would become a huge index
// through the unsigned cast.
const ids::AxisInputControls& axisControls(int axis) {
  return ids::kAxisInputs[static_cast<std::size_t>(axis - 1)];
}

// Tests change controls on the fake board page, press CONFIRM and compare the captured library
// calls. start() clears the calls made while the window is set up, so calls() holds only what the
// test itself sets off.
class BoardTest : public CoreTest {
 protected:
  void start(const vexa36sim::Options& options = cardsOptions(2)) {
    ASSERT_TRUE(startDemo(options));
    clearCalls();
  }
  // Cards count from 1 and list rows from 0. Going through choose() also runs the page's selection
  // handler, which a plain setSelection() does not.
  void selectCard(int card) { choose(Page::kBoard, ids::kBoardCardList, card - 1); }
  void confirm() { click(Page::kBoard, ids::kConfirmButton); }
  std::string selectedText(int id) {
    // An index of -1 means nothing is selected and must not be used to look up an item.
    const int index = boardPage().selection(id);
    return index < 0 ? "" : boardPage().items(id)[static_cast<std::size_t>(index)];
  }
};

TEST_F(BoardTest, InitialControls) {
  start();
  EXPECT_EQ(boardPage().items(ids::kPulseModeList),
            (std::vector<std::string>{"CW/CCW", "PUL/DIR"}));
  EXPECT_EQ(selectedText(ids::kPulseModeList), "PUL/DIR");
  EXPECT_FALSE(boardPage().enabled(ids::kPulseModeList));
  EXPECT_EQ(selectedText(ids::kPositionModeList), "PULSE");
  EXPECT_EQ(selectedText(ids::kOrgModeList), "0");
  EXPECT_EQ(selectedText(ids::kMultiplierList), "1");
  EXPECT_EQ(selectedText(ids::kEncoderModeList), "A/B Phase Difference of 90 Degree");
  EXPECT_TRUE(boardPage().checked(axisControls(1).elCheck));
  EXPECT_TRUE(boardPage().checked(axisControls(4).sdCheck));
  EXPECT_TRUE(boardPage().checked(ids::kAlarmCheck));
  EXPECT_FALSE(boardPage().enabled(ids::kAlarmCheck));
  // The cards have four axes here, so the controls for axes 5 and 6 are disabled, yet their logic
  // lists are still filled.
  for (int axis : {5, 6}) {
    EXPECT_FALSE(boardPage().enabled(axisControls(axis).orgCheck));
    EXPECT_FALSE(boardPage().enabled(axisControls(axis).sdCheck));
    EXPECT_EQ(boardPage().items(axisControls(axis).elLogic), (std::vector<std::string>{"L", "H"}));
  }
  EXPECT_EQ(selectedText(ids::kAlarmLogicList), "L");
  EXPECT_EQ(boardPage().items(ids::kBoardCardList), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(calls().empty());
}

TEST_F(BoardTest, ConfirmOnCardTwoInOrder) {
  start();
  selectCard(2);
  confirm();
  Calls expected;
  // Card two owns axes 5 to 8. The input calls are grouped by axis, six for each, while the later
  // mode calls are grouped by function, hence the separate loops: 24 + 1 + 4 + 4 + 4 = 37 calls in
  // all.
  for (int axis = 5; axis <= 8; ++axis) {
    const std::string a = std::to_string(axis);
    for (const char* call : {"enable_el(", "set_el_logic(", "enable_org(", "set_org_logic(",
                             "enable_sd(", "set_sd_logic("}) {
      // The start values are 1 for the enable calls and 0 for the logic calls, so for axis 5 this
      // gives "enable_el(5, 1)" and then "set_el_logic(5, 0)".
      const bool enable = std::string(call).rfind("enable", 0) == 0;
      expected.push_back(call + a + (enable ? ", 1)" : ", 0)"));
    }
  }
  // The alarm logic is set once for the whole card, through its last axis: 8 here, 4 on card one.
  expected.push_back("set_alm_logic(8, 0)");
  for (int axis = 5; axis <= 8; ++axis)
    expected.push_back("set_getpos_mode(" + std::to_string(axis) + ", 0)");
  for (int axis = 5; axis <= 8; ++axis)
    expected.push_back("set_home_mode(" + std::to_string(axis) + ", 0)");
  for (int axis = 5; axis <= 8; ++axis) {
    expected.push_back("set_encoder_mode(" + std::to_string(axis) + ", 1, 1, 0)");
  }
  EXPECT_EQ(calls(), expected);
}

// For a check box, value is 0 or 1. For a list it is the row and not the text: row 1 of the
// multiplier list stands for 4. The call must match a captured line in full.
struct ControlCase {
  const char* name;
  int id;
  bool isCheck;
  int value;
  const char* call;
};

class ControlReachesItsCall : public BoardTest,
                              public ::testing::WithParamInterface<ControlCase> {};

// Only the presence of the call is checked here, since ConfirmOnCardTwoInOrder covers the order.
TEST_P(ControlReachesItsCall, OnConfirm) {
  start();
  const ControlCase& c = GetParam();
  if (c.isCheck) {
    boardPage().setChecked(c.id, c.value != 0);
  } else {
    boardPage().setSelection(c.id, c.value);
  }
  confirm();
  EXPECT_NE(std::find(calls().begin(), calls().end(), c.call), calls().end()) << c.call;
}

// The rows change one control each while card one is selected, so their calls name axes 1 to 4.
// The row names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Controls, ControlReachesItsCall,
    ::testing::Values(
        ControlCase{"ElOfAxis2Cleared", axisControls(2).elCheck, true, 0, "enable_el(2, 0)"},
        ControlCase{"OrgOfAxis3Cleared", axisControls(3).orgCheck, true, 0, "enable_org(3, 0)"},
        ControlCase{"SdLogicOfAxis4High", axisControls(4).sdLogic, false, 1, "set_sd_logic(4, 1)"},
        ControlCase{"ElLogicOfAxis1High", axisControls(1).elLogic, false, 1, "set_el_logic(1, 1)"},
        ControlCase{"AlarmHigh", ids::kAlarmLogicList, false, 1, "set_alm_logic(4, 1)"},
        ControlCase{"EncoderPosition", ids::kPositionModeList, false, 1, "set_getpos_mode(3, 1)"},
        ControlCase{"OriginMode1", ids::kOrgModeList, false, 1, "set_home_mode(2, 1)"},
        ControlCase{"Multiplier4", ids::kMultiplierList, false, 1, "set_encoder_mode(1, 1, 4, 0)"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BoardTest, SettingsAreRememberedPerCard) {
  start();
  boardPage().setSelection(ids::kMultiplierList, 1);
  boardPage().setChecked(axisControls(2).elCheck, false);
  boardPage().setSelection(ids::kAlarmLogicList, 1);
  boardPage().setSelection(ids::kPositionModeList, 1);
  confirm();
  // Both cards share the same controls. Changing the card must reload them, and card two must
  // still show the start values.
  selectCard(2);
  EXPECT_EQ(selectedText(ids::kMultiplierList), "1");
  EXPECT_TRUE(boardPage().checked(axisControls(2).elCheck));
  EXPECT_EQ(boardPage().selection(ids::kAlarmLogicList), 0);
  EXPECT_EQ(selectedText(ids::kPositionModeList), "PULSE");
  selectCard(1);
  EXPECT_EQ(selectedText(ids::kMultiplierList), "4");
  EXPECT_FALSE(boardPage().checked(axisControls(2).elCheck));
  EXPECT_EQ(boardPage().selection(ids::kAlarmLogicList), 1);
  EXPECT_EQ(selectedText(ids::kPositionModeList), "ENCODER");
  // The state keeps the multiplier itself, 4, and not its list row, 1. Index 0 is card one.
  EXPECT_EQ(state.cardSettings[0].encoderMultiplier, 4);
  EXPECT_EQ(state.inputEnable[0][3], 0);  // EL of axis 2
}

TEST_F(BoardTest, EditsWithoutConfirmAreDroppedOnCardChange) {
  start();
  // This changes only the view. Without CONFIRM nothing is stored, so coming back to card one
  // loads the old value again.
  boardPage().setChecked(axisControls(1).sdCheck, false);
  selectCard(2);
  selectCard(1);
  EXPECT_TRUE(boardPage().checked(axisControls(1).sdCheck));
  EXPECT_TRUE(calls().empty());
}

TEST_F(BoardTest, ConfirmZeroesThePositions) {
  start();
  set_abs_pos(2, 500);
  confirm();
  // Starting at -1 makes the test fail if the query writes nothing.
  int position = -1;
  get_abs_pos(2, &position);
  EXPECT_EQ(position, 0);
}

TEST_F(BoardTest, CardsNotReadyCallNothing) {
  start(cardsOptions(0));
  EXPECT_TRUE(boardPage().items(ids::kBoardCardList).empty());
  confirm();
  // The card list is empty, so no row can be selected through the view; the handler is called
  // directly to reach it all the same.
  main->board().OnCardSelected(1);
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace demo_core_testing
