// SPDX-License-Identifier: MIT
// The I/O page: colours of indicators and outputs, polling, output toggling
// per card and the grey, silent page without ready cards.
#include <QAction>
#include <QComboBox>
#include <QPalette>
#include <QTimer>

#include "colour_button.h"
#include "demo_fixture.h"
#include "io_dialog.h"
#include "test_registry.h"
#include "vexa36demo/global_variable.h"
#include "vexa36sim/card_model.h"

using demo_testing::cardsOptions;

namespace {
// Opens the demo on simulated cards, works the I/O page and compares the faces of its buttons and
// the library calls made. Data reaches the page in two ways: through its polling timers, or by a
// test writing the shared state and calling the controller. A test of the second kind must call
// stopPolling first, or the next poll would overwrite its word. For inputs green means off and red
// means on or a failed read; outputs start red, and grey stands for cards that are not ready.
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGrey = qRgb(64, 64, 64);
}  // namespace

class IoPageTest : public demo_testing::DemoTest {
  Q_OBJECT

  CVexaBCIODlg* page = nullptr;

  void start(const vexa36sim::Options& options = cardsOptions(2)) {
    QVERIFY(startDemo(options));
    page = dialog->ioPage();
    clearCalls();
  }
  // The timers are stopped so that a test sets the readings itself.
  void stopPolling() {
    for (QTimer* timer : page->findChildren<QTimer*>()) timer->stop();
  }
  QRgb colour(const QString& button) {
    return child<ColourButton>(page, qPrintable(button))->faceColor();
  }
  QRgb colour(const char* button) { return colour(QString::fromLatin1(button)); }
  void selectCard(int card) { child<QComboBox>(page, "cardCombo")->setCurrentIndex(card - 1); }
  void clickOutput(int n) {
    child<ColourButton>(page, qPrintable(QStringLiteral("out%1Button").arg(n)))->click();
  }

  // The alarm and seven indicators for each of four axes, 29 names, which match bits 0 to 28 of
  // the dedicated word.
  static QStringList allIndicators() {
    QStringList names{"alarmButton"};
    for (int n = 1; n <= 4; ++n) {
      for (const char* kind : {"org", "sd", "elPlus", "elMinus", "ea", "eb", "ez"}) {
        names << QStringLiteral("%1%2Button").arg(QLatin1String(kind)).arg(n);
      }
    }
    return names;
  }

 private slots:
  void timersAndInitialOutputs() {
    start();
    QTRY_COMPARE(page->findChild<QTimer*>(QStringLiteral("dedicatedTimer"))->interval(), 10);
    QTRY_COMPARE(page->findChild<QTimer*>(QStringLiteral("generalTimer"))->interval(), 15);
    QCOMPARE(child<QComboBox>(page, "cardCombo")->count(), 2);
    for (int n = 1; n <= 16; ++n) QCOMPARE(colour(QStringLiteral("out%1Button").arg(n)), kRed);
  }

  void pollingReadsTheSelectedCard() {
    start();
    selectCard(2);
    // Polls of card 1 may already be in the log, so it is emptied after the selection; a
    // check_SFR(1) found later would come from a page that ignored it.
    clearCalls();
    QTRY_VERIFY(!callsStartingWith("check_SFR(2)").isEmpty());
    QTRY_VERIFY(!callsStartingWith("checkin_byte(2)").isEmpty());
    QVERIFY(callsStartingWith("check_SFR(1)").isEmpty());
  }

  void generalInputFromTheCard() {
    start();
    {
      auto model = driver->model();
      model->set_general_input(1, 1, true);
    }
    QTRY_COMPARE(colour("in1Button"), kRed);
    for (int k = 2; k <= 16; ++k) QCOMPARE(colour(QStringLiteral("in%1Button").arg(k)), kGreen);
  }

  void dedicatedWord_data() {
    QTest::addColumn<int>("word");
    QTest::addColumn<QStringList>("red");
    QTest::newRow("alarm only") << (1 << 16) << QStringList{"alarmButton"};
    // Each axis has four bits starting at 4 * (axis - 1), so bit 6 is offset 2 of axis 2 and bit
    // 15 is offset 3 of axis 4.
    QTest::newRow("axis 1 slow-down and negative limit")
        << 0b0011 << QStringList{"sd1Button", "elMinus1Button"};
    QTest::newRow("axis 2 positive limit, axis 4 origin")
        << ((1 << 6) | (1 << 15)) << QStringList{"elPlus2Button", "org4Button"};
    // The encoder bits fit 17 + 3 * (axis - 1) plus 0, 1 or 2 for A, B and Z: B2 is 17 + 3 + 1 =
    // 21 and Z4 is 17 + 9 + 2 = 28.
    QTest::newRow("encoder A1, B2, Z4") << ((1 << 17) | (1 << 21) | (1 << 28))
                                        << QStringList{"ea1Button", "eb2Button", "ez4Button"};
    QTest::newRow("bits 29-31 are not shown") << static_cast<int>(0xE0000000u) << QStringList{};
    // -1 has every bit set, so a failed read turns all indicators red.
    QTest::newRow("failed read") << -1 << allIndicators();
  }

  void dedicatedWord() {
    QFETCH(int, word);
    QFETCH(QStringList, red);
    start();
    stopPolling();
    globalState.dedicatedInputs = word;
    page->controller().ShowDedicatedInputs();
    for (const QString& name : allIndicators()) {
      QVERIFY2(colour(name) == (red.contains(name) ? kRed : kGreen), qPrintable(name));
    }
  }

  // What the operator sees is the painted face, not the stored colour: the
  // page paints at once while shown, and colours noted while it was hidden
  // appear when it is shown again.
  void paintedFacesFollowTheWord() {
    start();
    stopPolling();
    auto painted = [this](const char* name) {
      return child<ColourButton>(page, name)->palette().color(QPalette::Button).rgb();
    };
    globalState.dedicatedInputs = 1 << 16;
    page->controller().ShowDedicatedInputs();  // the I/O page is hidden: noted only
    child<QAction>(dialog.get(), "ioAction")->trigger();
    QTRY_VERIFY(page->isVisible());
    QCOMPARE(painted("alarmButton"), kRed);
    QCOMPARE(painted("org1Button"), kGreen);
    globalState.dedicatedInputs = 1 << 3;
    page->controller().ShowDedicatedInputs();
    QCOMPARE(painted("alarmButton"), kGreen);
    QCOMPARE(painted("org1Button"), kRed);
  }

  void failedGeneralReadShowsAllRed() {
    start();
    stopPolling();
    // With the timers stopped, the queued failures are met by the direct call below and not by a
    // poll.
    driver->fail_next(vexa36sim::RequestKind::kDeviceCommand, 10);
    page->controller().OnGeneralTimer();
    QCOMPARE(globalState.generalInputs, -1);
    for (int k = 1; k <= 16; ++k) QCOMPARE(colour(QStringLiteral("in%1Button").arg(k)), kRed);
  }

  void outputToggledTwiceOnCardTwo() {
    start();
    stopPolling();
    selectCard(2);
    clearCalls();
    clickOutput(3);
    // Outputs are numbered through the cards, 16 to each: card 2, output 3 is bit (2 - 1) * 16 + 3
    // - 1 = 18. A cleared bit goes with a green face and the value 0 in outport_bit.
    QVERIFY(!globalState.outputBits.test(18));
    QCOMPARE(colour("out3Button"), kGreen);
    clickOutput(3);
    QVERIFY(globalState.outputBits.test(18));
    QCOMPARE(colour("out3Button"), kRed);
    QCOMPARE(calls(), QStringList({"outport_bit(2, 3, 0)", "outport_bit(2, 3, 1)"}));
  }

  void outputsAreRememberedPerCard() {
    start();
    stopPolling();
    selectCard(2);
    clickOutput(1);
    selectCard(1);
    QCOMPARE(colour("out1Button"), kRed);
    selectCard(2);
    QCOMPARE(colour("out1Button"), kGreen);
    QCOMPARE(globalState.ioCard, 2);
  }

  void cardsNotReadyStayGreyAndSilent() {
    vexa36sim::Options twoAxes = cardsOptions(2);
    // The second card gets two axes, which makes 6 where two cards need 8, so the demo is not
    // ready.
    twoAxes.axes = {4, 2, 4, 4, 4, 4};
    start(twoAxes);
    QVERIFY(!page->findChild<QTimer*>(QStringLiteral("dedicatedTimer"))->isActive());
    clickOutput(5);
    selectCard(2);
    // 40 ms is longer than both polling intervals, 10 and 15 ms, so a running poll would show up
    // in the calls.
    QTest::qWait(40);
    QStringList everything = allIndicators();
    for (int n = 1; n <= 16; ++n) {
      everything << QStringLiteral("in%1Button").arg(n) << QStringLiteral("out%1Button").arg(n);
    }
    for (const QString& name : everything) QVERIFY2(colour(name) == kGrey, qPrintable(name));
    QVERIFY(globalState.outputBits.all());
    QVERIFY(calls().isEmpty());
  }
};

DEMO_TEST(IoPageTest);
#include "io_page_test.moc"
