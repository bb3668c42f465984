// SPDX-License-Identifier: MIT
// The golden sequence on the Qt demo: the script of golden/scripted_calls.txt
// played on the real widgets, and the library calls it made, normalised,
// against that file (the core's tests and the Windows front end's check the
// same file).
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "colour_button.h"
#include "demo_fixture.h"
#include "board_settings_dialog.h"
#include "io_dialog.h"
#include "normalise_calls.h"
#include "readout_text.h"
#include "simple_motion_dialog.h"
#include "test_registry.h"

using demo_testing::cardsOptions;
using namespace std::chrono_literals;

class GoldenSequenceTest : public demo_testing::DemoTest {
  Q_OBJECT

  void click(QWidget* page, const char* button) { child<QPushButton>(page, button)->click(); }
  void menu(const char* action) { child<QAction>(dialog.get(), action)->trigger(); }
  QString readout(const char* name) {
    return child<ReadoutText>(dialog->motionPage(), name)->text();
  }

 private slots:
  void callsOfTheScript() {
    vexa36sim::Options wired = cardsOptions(2);
    wired.loopback = true;
    QVERIFY(startDemo(wired));
    QCOMPARE(globalState.cardsReady, 1);
    CVexaSimpleMotionDlg* motion = dialog->motionPage();

    // 2. A point move of X = 1 and Y = 2 with the page's start values, to its end.
    child<QLineEdit>(motion, "axisXEdit")->setText("1");
    child<QLineEdit>(motion, "axisYEdit")->setText("2");
    click(motion, "startButton");
    driver->advance(30s);
    QTRY_COMPARE(readout("positionText"), QStringLiteral("  1:           2000  2:           2000"));

    // 3. "Manual" held for a moment, then released.
    auto* manual = child<QPushButton>(motion, "manualButton");
    QTest::mousePress(manual, Qt::LeftButton);
    driver->advance(200ms);
    QTest::mouseRelease(manual, Qt::LeftButton);
    driver->advance(100ms);
    QTRY_COMPARE(readout("speedText"), QStringLiteral("  1:           0.00  2:           0.00"));

    // 4. A reciprocating run of X = 1, stopped by "Stop" during its first move.
    child<QCheckBox>(motion, "reciprocatingEnableCheck")->click();
    click(motion, "reciprocatingStartButton");
    driver->advance(500ms);
    QTest::qWait(30);
    click(motion, "reciprocatingStopButton");
    driver->advance(100ms);
    QTRY_VERIFY_WITH_TIMEOUT(!motion->controller().reciprocatingRunActive(), 5000);

    // 5. The I/O page: OUT1 clicked twice; IN 1 turns red through the wiring.
    menu("ioAction");
    CVexaBCIODlg* io = dialog->ioPage();
    click(io, "out1Button");
    QTest::qWait(40);
    QCOMPARE(child<ColourButton>(io, "in1Button")->faceColor(), qRgb(0, 255, 0));
    click(io, "out1Button");
    QTRY_COMPARE(child<ColourButton>(io, "in1Button")->faceColor(), qRgb(255, 0, 0));

    // 6. The board settings page: CONFIRM on card 1 with the start values.
    menu("boardAction");
    click(dialog->boardPage(), "confirmButton");

    // 7. The system information page, then Exit.
    menu("systemAction");
    menu("exitAction");
    QVERIFY(!dialog->isVisible());

    std::vector<std::string> lines;
    for (const QString& line : calls()) lines.push_back(line.toStdString());
    QFile file(QStringLiteral(VEXA36_GOLDEN_CALLS));
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::istringstream golden(file.readAll().toStdString());
    const std::vector<std::string> expected = vexa36demo_golden::readGolden(golden);
    const std::vector<std::string> made = vexa36demo_golden::normaliseCalls(lines);
    QStringList madeList, expectedList;
    for (const std::string& call : made) madeList << QString::fromStdString(call);
    for (const std::string& call : expected) expectedList << QString::fromStdString(call);
    QCOMPARE(madeList, expectedList);
  }
};

DEMO_TEST(GoldenSequenceTest);
#include "golden_sequence_test.moc"
