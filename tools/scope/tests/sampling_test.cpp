// SPDX-License-Identifier: MIT
// Live sampling on the simulated cards in real time: what a move looks like,
// start-up and range messages, a failing driver, hold, and a fresh start.
#include <algorithm>

#include "machine.h"
#include "plots.h"
#include "scope_fixture.h"
#include "scope_window.h"
#include "vexa36.h"

using vexa36scope::Sample;
using vexa36scope::ScopeWindow;
using vexa36sim::RequestKind;

// Both types are used as columns of test data, which Qt keeps in a QVariant. The macro must stand
// outside any namespace and ahead of the first use as a column.
Q_DECLARE_METATYPE(std::shared_ptr<vexa36sim::Driver>)
Q_DECLARE_METATYPE(ScopeWindow::Library)

namespace {

// The recording is filtered afresh on each call, so a QTRY macro that calls this sees the count
// grow as samples arrive.
QList<Sample> samplesOf(const ScopeWindow& window, int axis) {
  QList<Sample> found;
  for (const Sample& sample : window.recording().samples()) {
    if (sample.axis == axis) found << sample;
  }
  return found;
}

// Speeds of a trapezoidal move: at rest, a ramp up, a plateau at `peak`, a
// ramp down, at rest. Returns what is wrong with them, or an empty string.
QString trapezoidFault(const QList<double>& speeds, double peak) {
  // There must be at least one speed, as the result is dereferenced at once. The caller has waited
  // for samples before it gets here.
  const auto top = std::max_element(speeds.begin(), speeds.end());
  // The top may be 2 % off: for a peak of 10000 it may lie between 9800 and 10200. Passing this
  // also means that some speeds are above 0, so the searches below all find something.
  if (std::abs(*top - peak) > 0.02 * peak) return QStringLiteral("peak %1").arg(*top);
  const auto moving = [](double s) { return s > 0; };
  // The plateau is measured against the highest speed seen, not the one asked for, so a small
  // offset of the whole move does not break it up.
  const auto atPeak = [&](double s) { return s >= 0.98 * *top; };
  const auto firstMoving = std::find_if(speeds.begin(), speeds.end(), moving);
  // The search runs from the back, and base() turns its result into the position just after the
  // last moving sample. The pair firstMoving and lastMoving is then an ordinary half-open range,
  // and so is the pair for the plateau.
  const auto lastMoving = std::find_if(speeds.rbegin(), speeds.rend(), moving).base();
  const auto firstPeak = std::find_if(speeds.begin(), speeds.end(), atPeak);
  const auto lastPeak = std::find_if(speeds.rbegin(), speeds.rend(), atPeak).base();
  if (firstMoving - speeds.begin() < 3 || speeds.end() - lastMoving < 3) {
    return QStringLiteral("no rest before or after the move");
  }
  // Equal neighbours pass is_sorted, so two samples that read the same speed do not count as a
  // fall.
  if (!std::is_sorted(firstMoving, firstPeak)) return QStringLiteral("the ramp up falls");
  if (!std::is_sorted(lastPeak, lastMoving, std::greater<>())) {
    return QStringLiteral("the ramp down rises");
  }
  // Once the plateau is reached, no sample up to its end may drop below 98 % of the top. Ten
  // samples are few beside the 40 or so that 0.2 s at 5 ms gives, which leaves room for late
  // sampling.
  if (!std::all_of(firstPeak, lastPeak, atPeak) || lastPeak - firstPeak < 10) {
    return QStringLiteral("no plateau");
  }
  // For a top of 10000 this is the part between 1500 and 9000. The start speed of 1000 lies below
  // it, so a jump straight from the start speed to the plateau has no sample here and is reported.
  const auto onRamp = [&](double s) { return s > 0.15 * *top && s < 0.9 * *top; };
  if (std::count_if(firstMoving, firstPeak, onRamp) < 3 ||
      std::count_if(lastPeak, lastMoving, onRamp) < 3) {
    return QStringLiteral("a ramp without samples on it");
  }
  return {};
}

QString speedsText(const QList<double>& speeds) {
  QStringList texts;
  for (double s : speeds) texts << QString::number(s, 'f', 0);
  return texts.join(QLatin1Char(' '));
}

}  // namespace

// Sampling runs in real time, so the tests wait for a condition with the QTRY macros and not for a
// fixed time. With kStartedByOwner the test starts the cards itself through startMachine; with the
// other two choices the window does so when it is made. The fixture's record of library calls
// shows which way was taken.
class SamplingTest : public scope_testing::ScopeTest {
  Q_OBJECT

 private slots:
  void trapezoidalMoveOnTheOwnersMachine() {
    startMachine(1);
    QCOMPARE(set_maxspeed(1, 20000), 0);
    // From 1000 to 10000 pulses/s at 100000 pulses/s² takes 0.09 s and covers 495 pulses. Of the
    // 3000 pulses, 2010 remain for the plateau, which is 0.2 s at full speed.
    QCOMPARE(set_profile(1, 1000, 10000, 100000), 0);
    ScopeWindow window(ScopeWindow::Library::kStartedByOwner);
    window.setAxes({1});
    window.setPeriodMs(5);
    QVERIFY2(window.startSampling(), qPrintable(window.problem()));
    // Samples of the axis at rest before and after the move, counted rather
    // than waited for: a loaded machine may sample late.
    QTRY_VERIFY_WITH_TIMEOUT(samplesOf(window, 1).size() >= 3, 5000);
    // 0.09 s up, 0.2 s at 10000 pulses/s, 0.09 s down.
    QCOMPARE(fast_pmove(1, 3000), 0);
    // check_done gives 0 once the axis has stopped, so this waits for the end of the move.
    QTRY_COMPARE_WITH_TIMEOUT(check_done(1), 0, 5000);
    const qsizetype atTheEnd = samplesOf(window, 1).size();
    // trapezoidFault wants three samples at rest after the move. Four more leave three even if one
    // of them was taken just before the stop.
    QTRY_VERIFY_WITH_TIMEOUT(samplesOf(window, 1).size() >= atTheEnd + 4, 5000);
    window.stopSampling();

    QList<int> positions;
    QList<double> speeds;
    for (const Sample& sample : samplesOf(window, 1)) {
      positions << sample.position;
      speeds << sample.speed;
    }
    QCOMPARE(positions.front(), 0);
    QCOMPARE(positions.back(), 3000);
    QVERIFY(std::is_sorted(positions.begin(), positions.end()));
    // The whole move takes about 0.38 s, some 76 samples at 5 ms, so 20 on the way is a low bar
    // that a loaded machine can still meet.
    QVERIFY(std::count_if(positions.begin(), positions.end(),
                          [](int p) { return p > 0 && p < 3000; }) >= 20);
    const QString fault = trapezoidFault(speeds, 10000);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + speedsText(speeds)));
    // The plots show the move (thinned to their width, peaks kept).
    const QList<QPointF> plotted = window.plots()->speedPoints(1);
    // The highest plotted point must equal the highest sample: thinning picks samples and does not
    // average them.
    QCOMPARE(std::max_element(plotted.begin(), plotted.end(),
                              [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); })
                 ->y(),
             *std::max_element(speeds.begin(), speeds.end()));
    QCOMPARE(window.plots()->positionPoints(1).back().y(), 3000.0);
    // The cards were the owner's to start.
    QVERIFY(callsStartingWith(QStringLiteral("auto_set")).isEmpty());
    QVERIFY(callsStartingWith(QStringLiteral("init_board")).isEmpty());
    // With the owner's cards the speed is read through the library's get_rate. A watching window
    // must not call it, as the next test checks.
    QVERIFY(!callsStartingWith(QStringLiteral("get_rate(1)")).isEmpty());
  }

  void startingTheCardsItself_data() {
    QTest::addColumn<std::shared_ptr<vexa36sim::Driver>>("device");
    QTest::addColumn<ScopeWindow::Library>("library");
    QTest::addColumn<QString>("problem");
    // Each call makes a new driver, so the rows do not share a machine that an earlier row has
    // already started.
    const auto twoCards = [] {
      return std::make_shared<vexa36sim::Driver>(scope_testing::cardsOptions(2));
    };
    vexa36sim::Options oldDriver = scope_testing::cardsOptions(1);
    oldDriver.driver = {2, 9, 0};
    for (const auto library : {ScopeWindow::Library::kWatch, ScopeWindow::Library::kProgramCards}) {
      const char* how = library == ScopeWindow::Library::kWatch ? "watching" : "programming";
      QTest::addRow("two cards, %s", how) << twoCards() << library << QString();
      QTest::addRow("no card, %s", how)
          << std::make_shared<vexa36sim::Driver>(scope_testing::cardsOptions(0)) << library
          << "auto_set() returned 0, so the cards are not started. NO_CARD "
             "(error 7): The driver reports no card";
      // A null driver stands for a library that opened no device, and auto_set gives -1. A driver
      // without cards is another case and gives 0.
      QTest::addRow("no device, %s", how)
          << std::shared_ptr<vexa36sim::Driver>() << library
          << "auto_set() returned -1, so the cards are not started. "
             "NO_DEVICE (error 5): No card driver is open";
    }
    // A watcher reads registers only: the driver's version is init_board's concern.
    QTest::newRow("an older driver, watching") << std::make_shared<vexa36sim::Driver>(oldDriver)
                                               << ScopeWindow::Library::kWatch << QString();
    // The same driver that a watching window accepts is refused here, because only this choice
    // goes on to init_board.
    QTest::newRow("an older driver, programming")
        << std::make_shared<vexa36sim::Driver>(oldDriver) << ScopeWindow::Library::kProgramCards
        << "init_board() returned -5, so the cards are not started. DRIVER_VERSION (error 18)";
  }

  void startingTheCardsItself() {
    QFETCH(std::shared_ptr<vexa36sim::Driver>, device);
    QFETCH(ScopeWindow::Library, library);
    QFETCH(QString, problem);
    // This must come before the window is made, as its constructor already calls auto_set and sets
    // the problem.
    loadLibrary(device);
    ScopeWindow window(library);
    QVERIFY2(window.problem().startsWith(problem), qPrintable(window.problem()));
    // Every text starts with an empty one, so the check above passes any problem when none is
    // expected. This one closes that gap.
    QCOMPARE(window.problem().isEmpty(), problem.isEmpty());
    QCOMPARE(callsStartingWith(QStringLiteral("auto_set")).size(), 1);
    const bool programs = library == ScopeWindow::Library::kProgramCards;
    // When auto_set itself failed, the count of init_board calls is left open. Otherwise it is one
    // for a programming window and none for a watching one.
    if (problem.isEmpty() || problem.startsWith(QLatin1String("init_board"))) {
      QCOMPARE(callsStartingWith(QStringLiteral("init_board")).size(), programs ? 1 : 0);
    }
    if (problem.isEmpty()) {
      // Two cards have eight axes, but a window starts with the first four, as many as it can
      // plot.
      QCOMPARE(window.axes(), QList<int>({1, 2, 3, 4}));
      QVERIFY(window.startSampling());
      QTRY_VERIFY(window.recording().size() >= 8);
      window.stopSampling();
      // A watcher reads the registers alone: no guarded call, nothing written.
      if (!programs) {
        QVERIFY(callsStartingWith(QStringLiteral("read_reg")).size() >= 8);
        QVERIFY(callsStartingWith(QStringLiteral("get_abs_pos")).isEmpty());
        QVERIFY(callsStartingWith(QStringLiteral("get_rate")).isEmpty());
        QVERIFY(callsStartingWith(QStringLiteral("write")).isEmpty());
      }
    } else {
      QVERIFY(!window.startSampling());
      QVERIFY(!window.problem().isEmpty());
    }
  }

  // The library's own reason when it opened no device: here no daemon at the
  // socket that VEXA36_DEVICE names.
  void noDeviceSaysWhy() {
    const QString socket = scratchPath(QStringLiteral("no-daemon.sock"));
    qputenv("VEXA36_DEVICE", ("simd:" + socket).toLocal8Bit());
    loadLibraryFromEnvironment();
    ScopeWindow window(ScopeWindow::Library::kWatch);
    // The variable is put back before the first check, since a failing QVERIFY2 returns at once
    // and would leave it set for later tests.
    qunsetenv("VEXA36_DEVICE");
    // QString::arg fills in every %1, so one argument gives the socket in both places.
    QVERIFY2(window.problem().contains(
                 QStringLiteral("The library opened no device: VEXA36_DEVICE='simd:%1': no "
                                "simulated machine (vexa36-simd) accepts at %1")
                     .arg(socket)),
             qPrintable(window.problem()));
    QVERIFY(!window.startSampling());
  }

  void refusedAxes_data() {
    QTest::addColumn<bool>("started");
    QTest::addColumn<QList<int>>("axes");
    QTest::addColumn<QString>("problem");
    QTest::newRow("cards not started by the owner")
        << false << QList<int>{1}
        << "The cards are not started: the library reports no axes. NOT_INITIALISED (error 9): "
           "The cards are not started: call auto_set, then init_board, before any axis or card "
           "call.";
    QTest::newRow("an axis out of range")
        << true << QList<int>{1, 6} << "Axis 6 is out of range: this machine has axes 1..4.";
    // Only the axes that are out of range are named, in the order given: 5 and 9, without the
    // valid 2 between them.
    QTest::newRow("two axes out of range")
        << true << QList<int>{5, 2, 9} << "Axes 5, 9 are out of range: this machine has axes 1..4.";
    QTest::newRow("no axis") << true << QList<int>{} << "Choose at least one axis to sample.";
  }

  void refusedAxes() {
    QFETCH(bool, started);
    QFETCH(QList<int>, axes);
    QFETCH(QString, problem);
    if (started) {
      startMachine(1);
    } else {
      // The driver is there, but neither auto_set nor init_board has been called, so the library
      // has no axes to report.
      loadLibrary(std::make_shared<vexa36sim::Driver>(scope_testing::cardsOptions(1)));
    }
    ScopeWindow window(ScopeWindow::Library::kStartedByOwner);
    window.setAxes(axes);
    QVERIFY(!window.startSampling());
    QCOMPARE(window.problem(), problem);
    QVERIFY(!window.sampling());
    // The window itself is never shown, so isVisible would be false in any case. isVisibleTo asks
    // whether the label would appear along with the window.
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("problemLabel"))->isVisibleTo(&window));
  }

  void failingDriverStopsSamplingWithItsError() {
    startMachine(1);
    ScopeWindow window(ScopeWindow::Library::kStartedByOwner);
    QVERIFY(window.startSampling());
    QTRY_VERIFY(window.recording().size() >= 8);
    // The count is far above what the sampler can use up, so no later read succeeds and hides the
    // failure before sampling stops.
    driver->fail_next(RequestKind::kDeviceCommand, 1000000);
    QTRY_VERIFY(!window.sampling());
    driver->clear_faults();
    QVERIFY2(window.problem().contains(
                 QStringLiteral("failed, so sampling stopped. TRANSFER (error 6)")),
             qPrintable(window.problem()));
    // What was sampled before stays on show.
    QVERIFY(window.shown().samples.size() >= 8);
    QVERIFY(window.findChild<QAction*>(QStringLiteral("startAction"))->isEnabled());
  }

  void holdFreezesTheViewWhileSamplingGoesOn() {
    startMachine(1);
    ScopeWindow window(ScopeWindow::Library::kStartedByOwner);
    window.setAxes({1, 2});
    QVERIFY(window.startSampling());
    QTRY_VERIFY(window.recording().size() >= 10);
    window.findChild<QAction*>(QStringLiteral("holdAction"))->trigger();
    QVERIFY(window.held());
    // These are copies taken at the moment of holding, to be compared once the recording has
    // grown.
    const auto held = window.shown().samples;
    const QList<QPointF> heldPoints = window.plots()->speedPoints(2);
    const std::size_t sampledWhenHeld = window.recording().size();
    // Twenty more samples show that sampling goes on behind the held view. The recording grows
    // while shown() stays the same.
    QTRY_VERIFY(window.recording().size() >= sampledWhenHeld + 20);
    QTest::qWait(120);  // refreshes come and go
    QCOMPARE(window.shown().samples, held);
    QCOMPARE(window.plots()->speedPoints(2), heldPoints);
    window.findChild<QAction*>(QStringLiteral("holdAction"))->trigger();
    QVERIFY(!window.held());
    // Releasing the hold brings in what was sampled meanwhile, at least the 20 samples waited for
    // above.
    QVERIFY(window.shown().samples.size() >= held.size() + 20);
    QVERIFY(window.plots()->speedPoints(2).back().x() > heldPoints.back().x());
  }

  void aNewStartBeginsAfresh() {
    startMachine(1);
    ScopeWindow window(ScopeWindow::Library::kStartedByOwner);
    window.setAxes({1});
    window.setPeriodMs(1);
    QVERIFY(window.startSampling());
    QTRY_VERIFY(window.recording().lastMs() >= 200);
    // Batches of the first run are still on their way when the second starts.
    window.setAxes({2});
    // The second start comes without a stop in between, so it must end the first run itself.
    QVERIFY(window.startSampling());
    QTRY_VERIFY(window.recording().size() >= 5);
    window.stopSampling();
    // One late sample of axis 1 let into the new recording would put axis 1 in this list.
    QCOMPARE(window.recording().axes(), QList<int>{2});
    // The clock starts again with the new run. The first run had passed 200 ms, so a time carried
    // over from it would be well above 50.
    QVERIFY(window.recording().firstMs() < 50);
  }

  // The recorded file's device, read as the library reads VEXA36_DEVICE:
  // set but empty is the default node, as unset is.
  void deviceNameFollowsTheLibrary_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("name");
    QTest::newRow("unset") << QByteArray() << false << "/dev/vexa36-0";
    QTest::newRow("empty") << QByteArray() << true << "/dev/vexa36-0";
    QTest::newRow("simulated") << QByteArray("sim:cards=2") << true << "sim:cards=2";
  }

  void deviceNameFollowsTheLibrary() {
    QFETCH(QByteArray, value);
    QFETCH(bool, set);
    QFETCH(QString, name);
    const QByteArray saved = qgetenv("VEXA36_DEVICE");
    // qgetenv gives an empty value both for an unset variable and for one set to nothing, so this
    // flag is needed to restore the right one.
    const bool wasSet = qEnvironmentVariableIsSet("VEXA36_DEVICE");
    if (set) {
      qputenv("VEXA36_DEVICE", value);
    } else {
      qunsetenv("VEXA36_DEVICE");
    }
    // The name is taken while the variable holds the row's value but compared only after the old
    // value is back, so a failed comparison leaves the environment as it was.
    const QString named = vexa36scope::deviceName();
    if (wasSet) {
      qputenv("VEXA36_DEVICE", saved);
    } else {
      qunsetenv("VEXA36_DEVICE");
    }
    QCOMPARE(named, name);
  }
};

SCOPE_TEST(SamplingTest);
#include "sampling_test.moc"
