// SPDX-License-Identifier: MIT
// The golden sequence on the core with fake views: the operator's script of
// tests/demo/golden/scripted_calls.txt, and the library calls it makes,
// normalised, against that file. The Qt and the Windows front end check
// their calls for the same script against the same file.
#include <cstdlib>
#include <fstream>

#include "api/trace.h"
#include "core_fixture.h"
#include "normalise_calls.h"

namespace demo_core_testing {
namespace {

using vexa36demo::Page;
namespace ids = vexa36demo::ids;

class GoldenSequence : public CoreTest {
 protected:
  void TearDown() override {
    vexa36::trace::configure(nullptr);
    CoreTest::TearDown();
  }
  // Runs the clock until the condition holds (at most a minute).
  template <class Condition>
  bool runUntil(Condition done) {
    for (int i = 0; i < 60000; ++i) {
      if (done()) return true;
      run(1);
    }
    return done();
  }
  // The motion page's speed readout shows both axes at rest (the test asks
  // the library nothing itself: its calls would be in the trace).
  bool bothAtRest() {
    return motionPage().text(ids::kSpeedText) == "  1:           0.00  2:           0.00";
  }
};

TEST_F(GoldenSequence, CallsOfTheScript) {
  // check_trace.py asks for the trace as the library writes it to a file.
  if (const char* file = std::getenv("VEXA36_GOLDEN_TRACE")) vexa36::trace::configure(file);
  vexa36sim::Options wired = cardsOptions(2);
  wired.loopback = true;

  // 1. Start-up on two cards with their outputs wired to their inputs.
  ASSERT_TRUE(startDemo(wired));
  ASSERT_EQ(state.cardsReady, 1);
  run(100);

  // 2. A point move of X = 1 and Y = 2 with the page's start values, to its end.
  motionPage().setText(ids::kAxisEdit[0], "1");
  motionPage().setText(ids::kAxisEdit[1], "2");
  click(Page::kMotion, ids::kStartButton);
  ASSERT_TRUE(runUntil([&] {
    return motionPage().text(ids::kPositionText) == "  1:           2000  2:           2000";
  }));

  // 3. "Manual" held for a moment, then released.
  main->motion().onJogStart();
  run(200);
  main->motion().onJogStop();
  ASSERT_TRUE(runUntil([&] { return bothAtRest(); }));

  // 4. A reciprocating run of X = 1, stopped by "Stop" during its first move.
  tick(Page::kMotion, ids::kReciprocatingEnableCheck);
  click(Page::kMotion, ids::kReciprocatingEnableCheck);
  click(Page::kMotion, ids::kReciprocatingStartButton);
  run(500);
  click(Page::kMotion, ids::kReciprocatingStopButton);
  ASSERT_TRUE(runUntil([&] { return !main->motion().reciprocatingRunActive(); }));

  // 5. The I/O page: OUT1 clicked twice (0, then 1); IN 1 turns red through the wiring.
  main->onCommand(ids::kCommandIo);
  run(20);
  click(Page::kIo, ids::kIoOutputFirst);
  run(20);
  ASSERT_EQ(ioPage().colour(ids::kIoInputFirst), vexa36demo::rgb(0, 255, 0));
  click(Page::kIo, ids::kIoOutputFirst);
  ASSERT_TRUE(
      runUntil([&] { return ioPage().colour(ids::kIoInputFirst) == vexa36demo::rgb(255, 0, 0); }));

  // 6. The board settings page: CONFIRM on card 1 with the start values.
  main->onCommand(ids::kCommandBoard);
  click(Page::kBoard, ids::kConfirmButton);
  run(20);

  // 7. The system information page, then Exit.
  main->onCommand(ids::kCommandSystem);
  run(20);
  main->onCommand(ids::kCommandExit);
  main->onClose();
  EXPECT_TRUE(mainView.closed);

  std::ifstream golden(VEXA36_GOLDEN_CALLS);
  ASSERT_TRUE(golden) << VEXA36_GOLDEN_CALLS;
  const std::vector<std::string> expected = vexa36demo_golden::readGolden(golden);
  const std::vector<std::string> made = vexa36demo_golden::normaliseCalls(calls());
  EXPECT_EQ(made, expected);
  if (made != expected && std::getenv("VEXA36_GOLDEN_PRINT") != nullptr) {
    for (const std::string& call : made) std::printf("%s\n", call.c_str());
  }
}

}  // namespace
}  // namespace demo_core_testing
