// SPDX-License-Identifier: MIT
// The I/O page: colours of indicators and outputs, polling of the selected
// card, output toggling per card and the grey, silent page without ready cards.
#include "core_fixture.h"
#include "vexa36sim/card_model.h"

namespace demo_core_testing {
namespace {

using vexa36demo::Page;
using vexa36demo::rgb;
namespace ids = vexa36demo::ids;
namespace timers = vexa36demo::timers;

// A set bit is shown in red and a clear bit in green, for inputs and outputs alike; grey is what
// the controls show while the cards are not ready.
const vexa36demo::Rgb kGreen = rgb(0, 255, 0);
const vexa36demo::Rgb kRed = rgb(255, 0, 0);
const vexa36demo::Rgb kGrey = rgb(64, 64, 64);

// The ids are asked for bit by bit because they do not run on with the bits: bits 0 and 1 belong
// to 1072 and 1080.
std::vector<int> allIndicators() {
  std::vector<int> found;
  for (int bit = 0; bit < ids::kIoDedicatedBits; ++bit)
    found.push_back(ids::dedicatedIndicator(bit));
  return found;
}

// The helpers count cards and outputs from 1, as the library calls do, while list entries and
// control ids count from 0: card 2 is entry 1, output 3 is kIoOutputFirst + 2.
class IoTest : public CoreTest {
 protected:
  void start(const vexa36sim::Options& options = cardsOptions(2)) {
    ASSERT_TRUE(startDemo(options));
    // Set-up makes library calls of its own; dropping them lets a test compare the trace with what
    // its own steps caused.
    clearCalls();
  }
  void selectCard(int card) { choose(Page::kIo, ids::kIoCardList, card - 1); }
  void clickOutput(int n) { click(Page::kIo, ids::kIoOutputFirst + n - 1); }
  vexa36demo::Rgb colour(int id) { return ioPage().colour(id); }
};

TEST_F(IoTest, TimersCardListAndInitialOutputs) {
  start();
  EXPECT_EQ(ioPage().timers,
            (std::map<int, int>{{timers::kDedicatedInputs, 10}, {timers::kGeneralInputs, 15}}));
  EXPECT_EQ(ioPage().items(ids::kIoCardList), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(ioPage().selection(ids::kIoCardList), 0);
  for (int n = 0; n < 16; ++n) EXPECT_EQ(colour(ids::kIoOutputFirst + n), kRed);
}

TEST_F(IoTest, TimersPollTheSelectedCard) {
  start();
  // In 30 ms the 10 ms timer fires at 10, 20 and 30 and the 15 ms timer at 15 and 30, hence three
  // reads and two.
  run(30);
  EXPECT_EQ(callsStartingWith("check_SFR(1)").size(), 3u);
  EXPECT_EQ(callsStartingWith("checkin_byte(1)").size(), 2u);
  // A card switch: the next ticks read the new card, and only it.
  selectCard(2);
  clearCalls();
  run(30);
  EXPECT_EQ(callsStartingWith("check_SFR(2)").size(), 3u);
  EXPECT_EQ(callsStartingWith("checkin_byte(2)").size(), 2u);
  EXPECT_TRUE(callsStartingWith("check_SFR(1)").empty());
  EXPECT_TRUE(callsStartingWith("checkin_byte(1)").empty());
}

TEST_F(IoTest, GeneralInputFromTheCard) {
  start();
  driver->model()->set_general_input(1, 1, true);
  run(15);
  EXPECT_EQ(colour(ids::kIoInputFirst), kRed);
  for (int k = 1; k < 16; ++k) EXPECT_EQ(colour(ids::kIoInputFirst + k), kGreen);
}

struct WordCase {
  const char* name;
  int word;
  std::vector<int> red;
};

class DedicatedWord : public IoTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(DedicatedWord, PaintsEachIndicatorByItsBit) {
  start();
  // The word goes straight into the shared state and is painted by a direct call. The clock does
  // not run in between, so no timer read can replace it.
  state.dedicatedInputs = GetParam().word;
  main->io().ShowDedicatedInputs();
  for (int id : allIndicators()) {
    const bool red =
        std::find(GetParam().red.begin(), GetParam().red.end(), id) != GetParam().red.end();
    EXPECT_EQ(colour(id), red ? kRed : kGreen) << id;
  }
}

// The red lists hold control ids, and an indicator that is not listed must be green. 0xE0000000
// sets bits 29 to 31 alone, which have no indicator, so nothing turns red. -1 has all its bits
// set, so a failed read lights every indicator.
INSTANTIATE_TEST_SUITE_P(
    Words, DedicatedWord,
    ::testing::Values(WordCase{"AlarmOnly", 1 << 16, {1084}},
                      WordCase{"Axis1SlowDownAndNegativeLimit", 0b0011, {1072, 1080}},
                      WordCase{"Axis2PositiveLimitAxis4Origin", (1 << 6) | (1 << 15), {1077, 1071}},
                      WordCase{
                          "EncoderA1B2Z4", (1 << 17) | (1 << 21) | (1 << 28), {1085, 1090, 1096}},
                      WordCase{"Bits29To31NotShown", static_cast<int>(0xE0000000u), {}},
                      WordCase{"FailedRead", -1, allIndicators()}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(IoTest, GeneralWordWithBitZeroOnly) {
  start();
  state.generalInputs = 1;
  main->io().ShowGeneralInputs();
  EXPECT_EQ(colour(ids::kIoInputFirst), kRed);
  for (int k = 1; k < 16; ++k) EXPECT_EQ(colour(ids::kIoInputFirst + k), kGreen);
}

TEST_F(IoTest, FailedGeneralReadShowsAllRed) {
  start();
  driver->fail_next(vexa36sim::RequestKind::kDeviceCommand, 10);
  main->io().OnGeneralTimer();
  // The failed read is stored as it is; all sixteen low bits of -1 are set, which is why the
  // inputs turn red without a separate error path in the display.
  EXPECT_EQ(state.generalInputs, -1);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(colour(ids::kIoInputFirst + k), kRed);
}

TEST_F(IoTest, OutputToggledTwiceOnCardTwo) {
  start();
  selectCard(2);
  clickOutput(3);
  // Outputs of all cards share one bit set, sixteen to a card: card 2, output 3 is bit (2 - 1) *
  // 16 + (3 - 1) = 18. It starts at 1, so the first click writes 0.
  EXPECT_FALSE(state.outputBits.test(18));
  EXPECT_EQ(colour(ids::kIoOutputFirst + 2), kGreen);
  clickOutput(3);
  EXPECT_TRUE(state.outputBits.test(18));
  EXPECT_EQ(colour(ids::kIoOutputFirst + 2), kRed);
  EXPECT_EQ(calls(), (Calls{"outport_bit(2, 3, 0)", "outport_bit(2, 3, 1)"}));
}

TEST_F(IoTest, OutputsAreRememberedPerCard) {
  start();
  selectCard(2);
  clickOutput(1);
  selectCard(1);
  EXPECT_EQ(colour(ids::kIoOutputFirst), kRed);
  selectCard(2);
  EXPECT_EQ(colour(ids::kIoOutputFirst), kGreen);
  EXPECT_EQ(state.ioCard, 2);
}

// With the outputs wired to the inputs, a toggled output shows on its input
// at the next general input tick. The cards start with their outputs at 0,
// which the page believes to be 1: the first click writes 0 and changes
// nothing, the second writes 1.
TEST_F(IoTest, ToggledOutputSeenOnItsInputWithLoopback) {
  vexa36sim::Options wired = cardsOptions(2);
  wired.loopback = true;
  start(wired);
  run(15);
  EXPECT_EQ(state.generalInputs & 1, 0);
  clickOutput(1);
  run(15);
  EXPECT_EQ(state.generalInputs & 1, 0);
  EXPECT_EQ(colour(ids::kIoInputFirst), kGreen);
  clickOutput(1);
  run(15);
  EXPECT_EQ(state.generalInputs & 1, 1);
  EXPECT_EQ(colour(ids::kIoInputFirst), kRed);
  EXPECT_EQ(colour(ids::kIoOutputFirst), kRed);
}

TEST_F(IoTest, CardsNotReadyStayGreyAndSilent) {
  vexa36sim::Options twoAxes = cardsOptions(2);
  // The second card brings two axes, so two cards have 4 + 2 = 6 axes instead of 8 and do not
  // count as ready.
  twoAxes.axes = {4, 2, 4, 4, 4, 4};
  start(twoAxes);
  EXPECT_TRUE(ioPage().timers.empty());
  clickOutput(5);
  selectCard(2);
  // Long enough for four ticks of the 10 ms timer and two of the 15 ms timer, had they been
  // started.
  run(40);
  std::vector<int> everything = allIndicators();
  for (int n = 0; n < 16; ++n) {
    everything.push_back(ids::kIoInputFirst + n);
    everything.push_back(ids::kIoOutputFirst + n);
  }
  for (int id : everything) EXPECT_EQ(colour(id), kGrey) << id;
  EXPECT_TRUE(state.outputBits.all());
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace demo_core_testing
