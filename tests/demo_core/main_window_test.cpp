// SPDX-License-Identifier: MIT
// Start-up, the status line, page switching and the menu, the single-instance
// lock and closing the window.
#include <cstdio>

#include "core_fixture.h"
#include "vexa36.h"
#include "vexa36demo/texts.h"

namespace demo_core_testing {
namespace {

using vexa36demo::Language;
using vexa36demo::Page;
namespace ids = vexa36demo::ids;

// `axes` gives the number of axes card by card; `ready` is the expected state.cardsReady, and
// `initBoardCalled` tells whether start-up gets as far as init_board.
struct StartUpCase {
  const char* name;
  int cards;
  std::array<std::int32_t, 6> axes;
  int ready;
  bool initBoardCalled;
};

class StartUp : public CoreTest, public ::testing::WithParamInterface<StartUpCase> {};

// In the English build text 1014 carries the result and 1013 the detail, which is either "Ready"
// or the library's last error code.
TEST_P(StartUp, StatusLineAndCounts) {
  const StartUpCase& c = GetParam();
  vexa36sim::Options options = cardsOptions(c.cards);
  options.axes = c.axes;
  ASSERT_TRUE(startDemo(options));
  EXPECT_EQ(state.cardsReady, c.ready);
  EXPECT_EQ(callsStartingWith("init_board(").size(), c.initBoardCalled ? 1u : 0u);
  EXPECT_EQ(calls().front(), "auto_set()");
  if (c.ready == 1) {
    EXPECT_EQ(mainView.text(1014), "Initialization Success！");
    EXPECT_EQ(mainView.text(1013), "Ready");
    EXPECT_TRUE(callsStartingWith("get_last_err").empty());
  } else {
    EXPECT_EQ(mainView.text(1014), "Initialization Fails！");
    char expected[64];
    // The expected text is built from the library's own last error, so the case needs no fixed
    // code. The trace was checked before this point because get_last_err called here is a library
    // call too.
    std::snprintf(expected, sizeof expected, "ErrorCode： 0x%08x",
                  static_cast<unsigned>(get_last_err()));
    EXPECT_EQ(mainView.text(1013), expected);
    EXPECT_EQ(main->startUpError(), get_last_err());
  }
}

// With no card, start-up stops after auto_set and init_board is not called. With a two-axis card
// the board is initialised, but 6 axes on 2 cards fail the count check, so the result is still a
// failure.
INSTANTIATE_TEST_SUITE_P(
    Cards, StartUp,
    ::testing::Values(StartUpCase{"TwoCardsOfFourAxes", 2, {4, 4, 4, 4, 4, 4}, 1, true},
                      StartUpCase{"ACardWithTwoAxes", 2, {4, 2, 4, 4, 4, 4}, 0, true},
                      StartUpCase{"NoCard", 0, {4, 4, 4, 4, 4, 4}, 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CoreTest, TwoCardsOfFourAxesAreCounted) {
  ASSERT_TRUE(startDemo());
  EXPECT_EQ(state.axisCount, 8);
  EXPECT_EQ(state.cardCount, 2);
  EXPECT_EQ(Calls(calls().begin(), calls().begin() + 2), (Calls{"auto_set()", "init_board()"}));
}

struct CountsCase {
  int cards, axes, ready;
};

// Needs neither the library nor a view: the check works on the counts in the state object alone,
// so a plain parameter test is enough.
class CheckCardCounts : public ::testing::TestWithParam<CountsCase> {};

TEST_P(CheckCardCounts, ReadyOnlyForOneToSixCardsOfFourAxes) {
  vexa36demo::CGlobalVariable state;
  // Starting from the opposite value proves that the check writes both outcomes; a check that only
  // ever set or only ever cleared the flag would fail here.
  state.cardsReady = 1 - GetParam().ready;
  state.cardCount = GetParam().cards;
  state.axisCount = GetParam().axes;
  state.CheckCardCounts();
  EXPECT_EQ(state.cardsReady, GetParam().ready);
}

// Ready means one to six cards and exactly four axes for each. 7 cards with 28 axes keep the ratio
// but are too many, 0 with 0 keeps it without a card, and 6 with 25 is one axis over.
INSTANTIATE_TEST_SUITE_P(Counts, CheckCardCounts,
                         ::testing::Values(CountsCase{1, 4, 1}, CountsCase{6, 24, 1},
                                           CountsCase{0, 0, 0}, CountsCase{7, 28, 0},
                                           CountsCase{2, 6, 0}, CountsCase{6, 25, 0}));

TEST_F(CoreTest, ChineseBuildExchangesTheStatusIdsAndTexts) {
  ASSERT_TRUE(startDemo(cardsOptions(2), Language::kChinese));
  // The left text (1013 in this build) shows the start-up result.
  EXPECT_EQ(mainView.text(1013), "初始化成功 ！");
  EXPECT_EQ(mainView.text(1014), "准备就绪 ！");
  EXPECT_EQ(motionPage().items(ids::kSpeedTypeList), (std::vector<std::string>{"常速", "快速"}));
}

TEST_F(CoreTest, ChineseBuildFailure) {
  ASSERT_TRUE(startDemo(cardsOptions(0), Language::kChinese));
  EXPECT_EQ(mainView.text(1013), "初始化失败！");
  // rfind with position 0 can match at the start only, so this checks the prefix and leaves the
  // error code open.
  EXPECT_EQ(mainView.text(1014).rfind("ErrorCode： 0x", 0), 0u);
}

TEST_F(CoreTest, SetUpCreatesThePagesInOrderAndShowsMotion) {
  ASSERT_TRUE(startDemo());
  EXPECT_EQ(mainView.creationOrder,
            (std::vector<Page>{Page::kBoard, Page::kSystem, Page::kMotion, Page::kIo}));
  EXPECT_TRUE(mainView.visible[Page::kMotion]);
  EXPECT_FALSE(mainView.visible[Page::kIo]);
  EXPECT_TRUE(mainView.menuChecks[ids::kCommandMotion]);
  EXPECT_FALSE(mainView.menuChecks[ids::kCommandIo]);
  EXPECT_EQ(mainView.aboutEntry, "&About Vexa52DEMO...");
  // Only the system information page asks the library while the pages are made.
  const Calls expected{"auto_set()",       "init_board()", "get_board_num()", "get_max_axe()",
                       "get_card_ver(1, ", "get_lib_ver(", "get_sys_ver("};
  // The sizes must agree before the loop, which indexes both lists. The entries are prefixes:
  // arguments after the given part are not compared.
  ASSERT_EQ(calls().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(calls()[i].rfind(expected[i], 0), 0u) << calls()[i];
  }
}

class MenuCommand : public CoreTest, public ::testing::WithParamInterface<Page> {};

// The second round chooses a page that is already shown; it must stay visible and marked rather
// than be toggled off.
TEST_P(MenuCommand, ChosenTwiceLeavesExactlyOnePageAndOneMark) {
  ASSERT_TRUE(startDemo());
  const Page chosen = GetParam();
  for (int time = 0; time < 2; ++time) {
    EXPECT_TRUE(main->onCommand(ids::pageCommand(chosen)));
    for (Page p : vexa36demo::kPages) {
      EXPECT_EQ(mainView.visible[p], p == chosen);
      EXPECT_EQ(mainView.menuChecks[ids::pageCommand(p)], p == chosen);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, MenuCommand, ::testing::ValuesIn(vexa36demo::kPages));

TEST_F(CoreTest, PageCommandWithoutItsWindowDoesNothing) {
  // createPage now fails for all the pages, yet start-up must still succeed. The visibility
  // records are cleared afterwards so that an entry can come from the command alone, which still
  // reports itself as handled.
  mainView.refusePages = true;
  ASSERT_TRUE(startDemo());
  mainView.visible.clear();
  EXPECT_TRUE(main->onCommand(ids::kCommandIo));
  EXPECT_TRUE(mainView.visible.empty());
}

TEST_F(CoreTest, ExitAboutAndUnknownCommands) {
  ASSERT_TRUE(startDemo());
  EXPECT_FALSE(main->onCommand(12345));
  // Windows uses the low four bits of a system command itself, so the About command must be
  // recognised with some of them set.
  EXPECT_TRUE(main->onSysCommand(ids::kSystemCommandAbout | 0x3));
  EXPECT_FALSE(main->onSysCommand(0xF060));
  EXPECT_EQ(mainView.aboutShown, 1);
  EXPECT_TRUE(main->onCommand(ids::kCommandExit));
  EXPECT_TRUE(mainView.closed);
}

// `pendingMessageSet` tells whether the refusal text is also left in state.pendingMessage: the
// English build does so for its self-closing message, the Chinese build, with its OK box, does
// not.
struct SecondCopyCase {
  Language language;
  const char* message;
  vexa36demo::MessageStyle style;
  bool pendingMessageSet;
};

class SecondCopy : public CoreTest, public ::testing::WithParamInterface<SecondCopyCase> {};

// The controller is built by hand instead of through startDemo because another holder must own the
// lock name before onCreate runs. firstCopy lives to the end of the test, and the name has to be
// set before onCreate, which answers -1 when refused.
TEST_P(SecondCopy, IsRefusedWithoutTouchingTheCards) {
  const SecondCopyCase& c = GetParam();
  loadLibrary(cardsOptions(2));
  const std::string name = uniqueLockName("second");
  vexa36demo::InstanceLock firstCopy;
  ASSERT_EQ(firstCopy.acquire(name.c_str()), vexa36demo::InstanceLock::Result::kAcquired);
  main = std::make_unique<vexa36demo::MainWindowController>(state, c.language, mainView);
  main->setInstanceLockName(name);
  EXPECT_EQ(main->onCreate(lock), -1);
  ASSERT_EQ(mainView.messages.size(), 1u);
  EXPECT_EQ(mainView.messages[0].first, c.message);
  EXPECT_EQ(mainView.messages[0].second, c.style);
  EXPECT_EQ(state.pendingMessage, c.pendingMessageSet ? c.message : "");
  EXPECT_TRUE(calls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SecondCopy,
    ::testing::Values(SecondCopyCase{Language::kEnglish, "Can't open mutiple instances！",
                                     vexa36demo::MessageStyle::kSelfClosing, true},
                      SecondCopyCase{Language::kChinese, "不能同时打开多个实例！",
                                     vexa36demo::MessageStyle::kOkBox, false}));

}  // namespace
}  // namespace demo_core_testing
