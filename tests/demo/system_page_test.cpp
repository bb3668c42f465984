// SPDX-License-Identifier: MIT
// The information text, the self-closing message box and the About box.
#include <QLabel>
#include <QTimer>

#include "about_dialog.h"
#include "build_variant.h"
#include "demo_app.h"
#include "demo_fixture.h"
#include "message_dialog.h"
#include "system_information_dialog.h"
#include "test_registry.h"
#include "vexa36.h"
#include "vexa36demo/global_variable.h"
#include "vexa36demo/system_information.h"

using demo_testing::cardsOptions;

// Each test starts the demo or builds one dialog, then compares the shown text with a string put
// together here. The card line is a literal matching the options from versioned(), while the
// library and driver numbers are asked from the loaded library when the test runs, so a new
// library version doesn't break the comparison.
class SystemPageTest : public demo_testing::DemoTest {
  Q_OBJECT

  static vexa36sim::Options versioned(int cards) {
    vexa36sim::Options options = cardsOptions(cards);
    options.card_type = 1;
    options.firmware = {2, 3, 4};
    return options;
  }

  QString infoText() { return child<QLabel>(dialog->systemPage(), "infoText")->text(); }

  QString versionLines(const QString& card, const QString& library, const QString& driverLine) {
    int a = 0, b = 0, c = 0;
    get_lib_ver(&a, &b, &c);
    const QString lib = QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(c);
    get_sys_ver(&a, &b, &c);
    const QString sys = QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(c);
    return card + library.arg(lib) + driverLine.arg(sys);
  }

 private slots:
  // A failed QVERIFY or QCOMPARE returns from its test function at once and skips the reset at the
  // end of informationInChinese. This runs after the last test even then, so test classes that
  // follow in the same process start in English.
  void cleanupTestCase() { CVexa36DEMOApp::UseVariant(BuildVariant::kEnglish); }

  void informationWithTwoCards() {
    QVERIFY(startDemo(versioned(2)));
    // Two cards give one card line, not two: only the axis total of 8 covers both.
    const QString expected =
        QStringLiteral(" 2 card(s) inserted， 8 axe in total：\r\n") +
        versionLines(QStringLiteral("\tCard Type： 1 , Firmware Ver.： 2.3.4 \r\n"),
                     QStringLiteral("\tLibrary Ver.： %1 \r\n"),
                     QStringLiteral("\tDriver Ver.： %1 \r\n"));
    QCOMPARE(infoText(), expected);
  }

  void informationInChinese() {
    CVexa36DEMOApp::UseVariant(BuildVariant::kChinese);
    QVERIFY(startDemo(versioned(2)));
    const QString expected = QStringLiteral("共 2 张板卡，共 8 个轴：\r\n") +
                             versionLines(QStringLiteral("\t板卡类型： 1 , 固件版本： 2.3.4 \r\n"),
                                          QStringLiteral("\t函数库版本： %1 \r\n"),
                                          QStringLiteral("\t驱动程序版本： %1 \r\n"));
    QCOMPARE(infoText(), expected);
    CVexa36DEMOApp::UseVariant(BuildVariant::kEnglish);
  }

  void informationWithoutCardsStillAsks() {
    QVERIFY(startDemo(cardsOptions(0)));
    QVERIFY(infoText().startsWith(QStringLiteral(" 0 card(s) inserted， 0 axe in total：\r\n")));
    QCOMPARE(callsStartingWith("get_card_ver(1").size(), 1);
    QCOMPARE(callsStartingWith("get_lib_ver").size(), 1);
  }

  // The driver's version query fails: the numbers of the call before remain.
  void failedVersionCallKeepsTheNumbersBefore() {
    loadLibrary(versioned(1));
    driver->fail_next_command(vexa36::DriverCommand::kDriverVersion, 100);
    const QString text =
        QString::fromStdString(vexa36demo::composeInformation(vexa36demo::Language::kEnglish));
    int a = 0, b = 0, c = 0;
    // The library version is the query before the failed one, so the driver line is expected to
    // repeat its three numbers.
    get_lib_ver(&a, &b, &c);
    QVERIFY(text.endsWith(QStringLiteral("\tDriver Ver.： %1.%2.%3 \r\n").arg(a).arg(b).arg(c)));
  }

  void messageBoxClosesItself() {
    globalState.pendingMessage = "Can't open mutiple instances！";
    CVexaMessageDlg box;
    // open() returns at once, whereas exec() would block here until the box had closed.
    box.open();
    QCOMPARE(child<QLabel>(&box, "messageText")->text(),
             QString::fromStdString(globalState.pendingMessage));
    QCOMPARE(box.findChild<QTimer*>(QStringLiteral("closeTimer"))->interval(), 2000);
    QVERIFY(box.isVisible());
    // The macro keeps the event loop running while it waits, which the close timer needs in order
    // to fire. The limit is twice the 2000 ms interval, to leave room on a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!box.isVisible(), 4000);
  }

  void aboutBox() {
    CAboutDlg about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Vexa36DEMO"));
    QCOMPARE(child<QLabel>(&about, "versionText")->text(),
             QStringLiteral("Vexa36DEMO, Version 1.1014.4.1208"));
  }
};

// The class name given here is also the text that the program's first argument is compared with.
DEMO_TEST(SystemPageTest);
#include "system_page_test.moc"
