// SPDX-License-Identifier: MIT
// The simple motion page: rows and lists read into library calls, enabling
// rules, stops, jog, the reciprocating run and the display.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "demo_fixture.h"
#include "readout_text.h"
#include "simple_motion_dialog.h"
#include "test_registry.h"
#include "vexa36.h"
#include "vexa36demo/global_variable.h"

using demo_testing::cardsOptions;
using Motion = vexa36demo::SimpleMotionController;

namespace {
// Plays the operator on the simple motion page: fills in rows and lists, presses buttons and
// compares the library calls that come out. The four rows X, Y, Z and A hold axis numbers; Start
// and the jog take the valid ones, sort them by axis and remember them for the stops, the reset
// and the display. The simulated clock stands still unless a test advances it, so a test that
// needs moves to finish runs keepClockRunning. A reciprocating run is stepped by a page timer
// after its button returned, so those tests must wait through the event loop.
constexpr unsigned kBusyBit = 1u << 7;  // the status word's busy bit
}

class SimpleMotionTest : public demo_testing::DemoTest {
  Q_OBJECT

  CVexaSimpleMotionDlg* page = nullptr;

  void start(const vexa36sim::Options& options = cardsOptions(2)) {
    QVERIFY(startDemo(options));
    page = dialog->motionPage();
    clearCalls();
  }
  void setText(const char* edit, const QString& text) {
    child<QLineEdit>(page, edit)->setText(text);
  }
  // Each row takes an axis number; the default 0 for Z and A selects no axis.
  void setRows(const QString& x, const QString& y, const QString& z = "0", const QString& a = "0") {
    setText("axisXEdit", x);
    setText("axisYEdit", y);
    setText("axisZEdit", z);
    setText("axisAEdit", a);
  }
  void tick(const char* box) { child<QCheckBox>(page, box)->setChecked(true); }
  void choose(const char* combo, int index) {
    child<QComboBox>(page, combo)->setCurrentIndex(index);
  }
  void press(const char* button) { child<QPushButton>(page, button)->click(); }
  bool enabled(const char* name) { return child<QWidget>(page, name)->isEnabled(); }

  // The run goes on after its button returned, stepped by the page's timer.
  void waitForTheRunToEnd() {
    QTRY_VERIFY_WITH_TIMEOUT(!page->controller().reciprocatingRunActive(), 10000);
  }

  // Lets the simulated cards finish their moves while a run waits.
  void keepClockRunning(QTimer& clock) {
    // Each millisecond tick passes ten simulated seconds, so moves end within a few ticks. The
    // timer belongs to the test, which must keep it alive until the run has ended.
    connect(&clock, &QTimer::timeout, this, [this] { driver->advance(std::chrono::seconds(10)); });
    clock.start(1);
  }

 private slots:
  void initialState() {
    start();
    QCOMPARE(child<QComboBox>(page, "speedTypeCombo")->currentText(),
             QStringLiteral("constant speed"));
    QCOMPARE(child<QComboBox>(page, "moveKindCombo")->currentText(), QStringLiteral("pmove"));
    QCOMPARE(child<QLineEdit>(page, "lowSpeedEdit")->text(), QStringLiteral("100"));
    QCOMPARE(child<QLineEdit>(page, "displacementEdit")->text(), QStringLiteral("2000"));
    QCOMPARE(child<QLineEdit>(page, "delayTimeEdit")->text(), QStringLiteral("0.5"));
    QVERIFY(!enabled("decelerationEdit"));
    QVERIFY(!enabled("highSpeedEdit"));
    QVERIFY(!enabled("accelerationEdit"));
    QVERIFY(enabled("displacementEdit"));
    QVERIFY(!enabled("timesEdit"));
    QVERIFY(!enabled("reciprocatingStartButton"));
    QVERIFY(enabled("startButton"));
    auto* timer = page->findChild<QTimer*>(QStringLiteral("displayTimer"));
    QVERIFY(timer && timer->isActive());
    QTRY_COMPARE(timer->interval(), 20);
  }

  void enablingRules() {
    start();
    choose("speedTypeCombo", Motion::kFastSpeed);
    QVERIFY(enabled("highSpeedEdit") && enabled("accelerationEdit"));
    QVERIFY(!enabled("decelerationEdit"));
    choose("moveKindCombo", Motion::kVelocityMove);
    QVERIFY(!enabled("displacementEdit"));

    // click() and not setChecked(), because only click() emits clicked as an operator's click
    // does.
    child<QCheckBox>(page, "reciprocatingEnableCheck")->click();
    // Ticking the box puts the move kind back to index 0, pmove, which also makes the displacement
    // field usable again.
    QCOMPARE(child<QComboBox>(page, "moveKindCombo")->currentIndex(), 0);
    QVERIFY(enabled("displacementEdit"));
    // Only the X row stays usable, since a reciprocating run moves the X axis alone.
    for (const char* on :
         {"timesEdit", "delayTimeEdit", "reciprocatingStartButton", "reciprocatingStopButton",
          "axisXEdit", "negDirXCheck", "resetPosButton"}) {
      QVERIFY2(enabled(on), on);
    }
    for (const char* off : {"axisYEdit", "negDirZCheck", "cwCcwACheck", "startButton",
                            "suddenStopButton", "decelStopButton", "manualButton"}) {
      QVERIFY2(!enabled(off), off);
    }
    child<QCheckBox>(page, "reciprocatingEnableCheck")->click();
    QVERIFY(enabled("startButton") && enabled("axisYEdit") && !enabled("timesEdit"));
  }

  void startWithConstantSpeedSetsEveryAxis() {
    start();
    setRows("1", "2");
    press("startButton");
    QStringList expected{"set_outmode(1, 1, 0)", "set_outmode(2, 1, 0)"};
    // Speeds go to all 8 axes, two cards of four, although only 1 and 2 move; the output mode goes
    // to the chosen axes first and the move comes last.
    for (int axis = 1; axis <= 8; ++axis) {
      expected << QStringLiteral("set_maxspeed(%1, 100)").arg(axis)
               << QStringLiteral("set_conspeed(%1, 100)").arg(axis);
    }
    expected << "con_pmove2(1, 2000, 2, 2000)";
    // The whole log can be compared because no events are processed between the press and this
    // line, so the pages' timers add nothing to it.
    QCOMPARE(calls(), expected);
  }

  void startPicksTheMoveFunction_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<int>("speedType");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("move");
    // X names axis 3 with its direction reversed and Y names axis 1; sorting puts 1 first and
    // keeps each distance with its axis.
    QTest::newRow("fast pmove in axis order")
        << QStringList{"3", "1", "0", "0"} << QStringList{"negDirXCheck"} << 1 << 0
        << "fast_pmove2(1, 2000, 3, -2000)";
    // X and Y both name axis 2. X's row counts, with its minus sign, and one axis left means the
    // function without a number.
    QTest::newRow("same axis twice: the earlier row wins")
        << QStringList{"2", "2", "0", "0"} << QStringList{"negDirXCheck"} << 0 << 0
        << "con_pmove(2, -2000)";
    QTest::newRow("velocity, negative direction")
        << QStringList{"0", "0", "4", "0"} << QStringList{"negDirZCheck"} << 0 << 1
        << "con_vmove(4, -1)";
    QTest::newRow("fast velocity")
        << QStringList{"5", "0", "0", "0"} << QStringList{} << 1 << 1 << "fast_vmove(5, 1)";
    // Y is 0 and drops out; 7, 2 and 5 become 2, 5, 7, and the -1 stays with axis 5 from row A.
    QTest::newRow("homing, three axes")
        << QStringList{"7", "0", "2", "5"} << QStringList{"negDirACheck"} << 0 << 2
        << "con_hmove3(2, 1, 5, -1, 7, 1)";
    // With 8 axes, 9 and -1 are out of range, which leaves 1 and 8 and so the two-axis function.
    QTest::newRow("four axes, out of range ignored")
        << QStringList{"1", "9", "-1", "8"} << QStringList{} << 1 << 2 << "fast_hmove2(1, 1, 8, 1)";
    QTest::newRow("fast pmove, four axes")
        << QStringList{"4", "3", "2", "1"} << QStringList{} << 1 << 0
        << "fast_pmove4(1, 2000, 2, 2000, 3, 2000, 4, 2000)";
  }

  void startPicksTheMoveFunction() {
    QFETCH(QStringList, rows);
    QFETCH(QStringList, ticked);
    QFETCH(int, speedType);
    QFETCH(int, kind);
    QFETCH(QString, move);
    start();
    setRows(rows[0], rows[1], rows[2], rows[3]);
    for (const QString& box : ticked) tick(qPrintable(box));
    choose("speedTypeCombo", speedType);
    choose("moveKindCombo", kind);
    press("startButton");
    // The opening bracket is part of the prefix, so con_pmove( does not also match con_pmove2(.
    const QString name = move.left(move.indexOf('(') + 1);
    QCOMPARE(callsStartingWith(name), QStringList{move + ""});
  }

  void cwCcwBoxSelectsThePulseOutput() {
    start();
    // Row X holds axis 2, so its box sets mode 0 for axis 2, and the calls still come in axis
    // order.
    setRows("2", "1");
    tick("cwCcwXCheck");
    press("startButton");
    QCOMPARE(callsStartingWith("set_outmode"),
             QStringList({"set_outmode(1, 1, 0)", "set_outmode(2, 0, 0)"}));
  }

  void fastSpeedTakesMagnitudes() {
    start();
    setRows("1", "0");
    choose("speedTypeCombo", Motion::kFastSpeed);
    setText("lowSpeedEdit", "-100");
    // Signs typed into the fields are dropped: -300 becomes 300, and only the direction box can
    // turn a move round.
    setText("displacementEdit", "-300");
    press("startButton");
    QCOMPARE(callsStartingWith("set_profile(1,"), QStringList{"set_profile(1, 100, 5000, 10000)"});
    QCOMPARE(callsStartingWith("set_maxspeed(1,"), QStringList{"set_maxspeed(1, 5000)"});
    QCOMPARE(callsStartingWith("fast_pmove"), QStringList{"fast_pmove(1, 300)"});
  }

  void noValidRowCallsNothing() {
    start();
    // Four kinds of invalid row: zero, above the 8 axes, not a number and negative. The stop then
    // has no selection to act on either.
    setRows("0", "99", "abc", "-3");
    press("startButton");
    press("suddenStopButton");
    QVERIFY(calls().isEmpty());
  }

  void stopsAndResetActOnTheLastStart_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("call");
    QTest::newRow("sudden stop") << "suddenStopButton"
                                 << "sudden_stop";
    QTest::newRow("decel. stop") << "decelStopButton"
                                 << "decel_stop";
    QTest::newRow("reset pos.") << "resetPosButton"
                                << "reset_pos";
  }

  void stopsAndResetActOnTheLastStart() {
    QFETCH(QString, button);
    QFETCH(QString, call);
    start();
    press(qPrintable(button));
    QVERIFY(calls().isEmpty());  // nothing started yet
    // Entered as 6 and 2 but stopped as 2 and 6: the remembered selection keeps the sorted order
    // of the start.
    setRows("6", "2");
    press("startButton");
    clearCalls();
    press(qPrintable(button));
    QCOMPARE(calls(), QStringList({call + "(2)", call + "(6)"}));
  }

  void jogMovesWhileHeld() {
    start();
    // Row Y holds axis 1 and has the reversed direction, so after sorting axis 1 comes first with
    // -1 and axis 3 follows with 1.
    setRows("3", "1");
    tick("negDirYCheck");
    auto* manual = child<QPushButton>(page, "manualButton");
    QTest::mousePress(manual, Qt::LeftButton);
    QCOMPARE(callsStartingWith("con_vmove"), QStringList{"con_vmove2(1, -1, 3, 1)"});
    QCOMPARE(callsStartingWith("set_conspeed").size(), 8);
    clearCalls();
    QTest::mouseRelease(manual, Qt::LeftButton);
    QCOMPARE(calls(), QStringList({"sudden_stop(1)", "sudden_stop(3)"}));
  }

  void fastJog() {
    start();
    setRows("2", "0");
    choose("speedTypeCombo", Motion::kFastSpeed);
    QTest::mousePress(child<QPushButton>(page, "manualButton"), Qt::LeftButton);
    QCOMPARE(callsStartingWith("fast_vmove"), QStringList{"fast_vmove(2, 1)"});
  }

  void reciprocatingCounts_data() {
    QTest::addColumn<QString>("times");
    QTest::addColumn<QStringList>("moves");
    // The count is cut to whole times and each time is a move out and one back: 2.9 gives 2 times,
    // so 4 moves, while 0.5 and text give 0.
    QTest::newRow("2.9 times: four moves")
        << "2.9"
        << QStringList{"con_pmove(1, 2000)", "con_pmove(1, -2000)", "con_pmove(1, 2000)",
                       "con_pmove(1, -2000)"};
    QTest::newRow("0.5 times: nothing moves") << "0.5" << QStringList{};
    QTest::newRow("not a number") << "many" << QStringList{};
  }

  void reciprocatingCounts() {
    QFETCH(QString, times);
    QFETCH(QStringList, moves);
    start();
    setRows("1", "0");
    child<QCheckBox>(page, "reciprocatingEnableCheck")->click();
    setText("timesEdit", times);
    setText("delayTimeEdit", "0");
    QTimer clock;
    keepClockRunning(clock);
    press("reciprocatingStartButton");
    waitForTheRunToEnd();
    QCOMPARE(callsStartingWith("con_pmove"), moves);
    QCOMPARE(callsStartingWith("set_outmode"), QStringList{"set_outmode(1, 1, 0)"});
    // Only the X axis gets its speed, and only when the run goes ahead.
    QCOMPARE(callsStartingWith("set_conspeed"),
             moves.isEmpty() ? QStringList{} : QStringList{"set_conspeed(1, 100)"});
    QCOMPARE(globalState.reciprocating, 0);
  }

  void reciprocatingStopDuringTheSecondMove() {
    start();
    setRows("2", "0");
    tick("negDirXCheck");
    choose("speedTypeCombo", Motion::kFastSpeed);
    child<QCheckBox>(page, "reciprocatingEnableCheck")->click();
    setText("delayTimeEdit", "0");
    QTimer clock;
    keepClockRunning(clock);
    bool stopped = false;
    QTimer operatorHand;
    // Runs every millisecond beside the run. At the second move it holds axis 2 busy, so that the
    // move cannot end before Stop is pressed; on the next tick it lifts the override, so that the
    // run can see the axis at rest and finish.
    connect(&operatorHand, &QTimer::timeout, this, [&] {
      const int moves = static_cast<int>(callsStartingWith("fast_pmove(").size());
      if (moves == 2 && !stopped) {
        driver->force_status_bits(2, kBusyBit);  // the second move is under way
        QCOMPARE(globalState.reciprocating, 1);
        press("reciprocatingStopButton");
        stopped = true;
      } else if (stopped) {
        driver->force_status_bits(2, 0);
      }
    });
    operatorHand.start(1);
    press("reciprocatingStartButton");
    waitForTheRunToEnd();
    QVERIFY(stopped);
    // Reversed by the box, the run goes out with -2000 and back with 2000; no third move follows
    // the stop.
    QCOMPARE(callsStartingWith("fast_pmove("),
             QStringList({"fast_pmove(2, -2000)", "fast_pmove(2, 2000)"}));
    QCOMPARE(callsStartingWith("sudden_stop"), QStringList{"sudden_stop(2)"});
    QCOMPARE(globalState.reciprocating, 0);
  }

  void reciprocatingStartWhileTheAxisMovesStartsNothing() {
    start();
    setRows("1", "0");
    child<QCheckBox>(page, "reciprocatingEnableCheck")->click();
    // Axis 1 reports busy before the button is pressed. The speed is still set, but no move is
    // sent and the flag stays at 1.
    driver->force_status_bits(1, kBusyBit);
    press("reciprocatingStartButton");
    QVERIFY(callsStartingWith("con_pmove").isEmpty());
    QCOMPARE(callsStartingWith("set_conspeed"), QStringList{"set_conspeed(1, 100)"});
    QCOMPARE(globalState.reciprocating, 1);  // left to the run in progress
  }

  void reciprocatingRunGivesUpWhenTheStatusStaysUnreadable() {
    start();
    setRows("1", "0");
    child<QCheckBox>(page, "reciprocatingEnableCheck")->click();
    setText("delayTimeEdit", "0");
    QTimer failing;
    // Waits for the first move so that the run is under way, then renews the failures at each tick
    // so that they do not run out.
    connect(&failing, &QTimer::timeout, this, [this] {
      if (!callsStartingWith("con_pmove").isEmpty())
        driver->fail_next(vexa36sim::RequestKind::kDeviceCommand, 1000);
    });
    failing.start(1);
    press("reciprocatingStartButton");
    waitForTheRunToEnd();  // the run did not wait for ever
    // Five times would be ten moves; the run ended after the status went bad.
    QVERIFY(callsStartingWith("con_pmove").size() <= 2);
    QCOMPARE(globalState.reciprocating, 0);
  }

  void displayShowsEachAxisInNineteenCharacters() {
    start();
    setRows("2", "1");
    press("startButton");
    page->controller().OnDisplayTimer();
    const double rate1 = get_rate(1), rate2 = get_rate(2);
    int p1 = 0, p2 = 0, e1 = 0, e2 = 0;
    get_abs_pos(1, &p1);
    get_abs_pos(2, &p2);
    get_encoder(1, &e1);
    get_encoder(2, &e2);
    // The clock has not moved since the values were read, so this refresh must show the same
    // numbers.
    page->controller().OnDisplayTimer();
    const QString speed = child<ReadoutText>(page, "speedText")->text();
    // Each axis takes 3 + 1 + 15 = 19 characters, so two take 38; the format has no separator
    // between axes and relies on the widths.
    QCOMPARE(speed.size(), 38);
    QCOMPARE(speed, QString::asprintf("%3d:%15.2f%3d:%15.2f", 1, rate1, 2, rate2));
    QCOMPARE(child<ReadoutText>(page, "positionText")->text(),
             QString::asprintf("%3d:%15d%3d:%15d", 1, p1, 2, p2));
    QCOMPARE(child<ReadoutText>(page, "encoderText")->text(),
             QString::asprintf("%3d:%15d%3d:%15d", 1, e1, 2, e2));
  }

  // Before any start, jog or run has selected axes, the display asks the
  // library nothing and leaves its texts as they are; a start with no valid
  // row keeps the previous selection's display.
  void displayWithoutSelectionCallsNothing() {
    start();
    clearCalls();
    page->controller().OnDisplayTimer();
    QVERIFY(callsStartingWith("get_").isEmpty());
    QCOMPARE(child<ReadoutText>(page, "speedText")->text(), QString());
    setRows("0", "0");
    press("startButton");
    page->controller().OnDisplayTimer();
    QVERIFY(callsStartingWith("get_").isEmpty());
  }

  void displayFollowsThePosition() {
    start();
    setRows("1", "0");
    // Set through the library before the start; as the clock stands still, the move of 2000 has
    // not changed it when the display reads it.
    set_abs_pos(1, -1234);
    press("startButton");
    page->controller().OnDisplayTimer();
    QCOMPARE(child<ReadoutText>(page, "positionText")->text().right(6), QStringLiteral(" -1234"));
  }

  void cardsNotReadyCallNothing() {
    vexa36sim::Options twoAxes = cardsOptions(2);
    // Six axes do not fit two cards, so every button below must leave the library alone, those for
    // jog, run and reset included.
    twoAxes.axes = {4, 2, 4, 4, 4, 4};
    start(twoAxes);
    setRows("1", "2");
    press("startButton");
    QTest::mousePress(child<QPushButton>(page, "manualButton"), Qt::LeftButton);
    QTest::mouseRelease(child<QPushButton>(page, "manualButton"), Qt::LeftButton);
    child<QCheckBox>(page, "reciprocatingEnableCheck")->click();
    press("reciprocatingStartButton");
    press("reciprocatingStopButton");
    press("resetPosButton");
    QVERIFY(!page->findChild<QTimer*>(QStringLiteral("displayTimer"))->isActive());
    QVERIFY(calls().isEmpty());
  }
};

DEMO_TEST(SimpleMotionTest);
#include "simple_motion_test.moc"
