// SPDX-License-Identifier: MIT
// Start-up, status line, page switching, the About box, the scope window and
// the two builds' differences of the main window.
// Clicks go through the window system's path, where a modal window blocks
// the others, as a user's clicks do.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "about_dialog.h"
#include "build_variant.h"
#include "demo_app.h"
#include "demo_fixture.h"
#include "recording.h"
#include "scope_window.h"
#include "test_registry.h"
#include "vexa36.h"
#include "vexa36_errors.h"
#include "vexa36demo/global_variable.h"

using demo_testing::cardsOptions;

// Starts the demo on simulated cards and checks what the main window shows and which library calls
// lie behind it; one test feeds card counts straight to the shared state without a window. Library
// calls made by the tests, such as set_abs_pos, reach the same simulated machine as the demo's
// own. Modal windows block the code that opens them, so tests that meet one first queue a
// single-shot timer which acts from inside the modal event loop. The build variant is
// process-wide, so it must be chosen before the window is built and put back to English
// afterwards.
class MainWindowTest : public demo_testing::DemoTest {
  Q_OBJECT

  QString statusText(const char* name) { return child<QLabel>(dialog.get(), name)->text(); }

 private slots:
  // A failed comparison in a Chinese test returns before that test's own reset, so the variant is
  // put back here too.
  void cleanupTestCase() { CVexa36DEMOApp::UseVariant(BuildVariant::kEnglish); }

  void startUp_data() {
    QTest::addColumn<vexa36sim::Options>("options");
    QTest::addColumn<int>("ready");
    QTest::addColumn<bool>("initBoardCalled");
    QTest::newRow("two cards of four axes") << cardsOptions(2) << 1 << true;
    vexa36sim::Options twoAxesOnCardTwo = cardsOptions(2);
    // Two cards with 4 + 2 = 6 axes: the cards are found and init_board runs, but the counts do
    // not fit and start-up reports failure.
    twoAxesOnCardTwo.axes = {4, 2, 4, 4, 4, 4};
    QTest::newRow("a card with two axes") << twoAxesOnCardTwo << 0 << true;
    QTest::newRow("no card") << cardsOptions(0) << 0 << false;
  }

  void startUp() {
    QFETCH(vexa36sim::Options, options);
    QFETCH(int, ready);
    QFETCH(bool, initBoardCalled);
    QVERIFY(startDemo(options));
    QCOMPARE(globalState.cardsReady, ready);
    // init_board is expected exactly once when cards were found, ready or not, and not at all when
    // there is none.
    QCOMPARE(callsStartingWith("init_board(").size(), initBoardCalled ? 1 : 0);
    if (ready == 1) {
      QCOMPARE(statusText("initStatusText"), QStringLiteral("Initialization Success！"));
      QCOMPARE(statusText("readyStatusText"), QStringLiteral("Ready"));
    } else {
      QCOMPARE(statusText("initStatusText"), QStringLiteral("Initialization Fails！"));
      // The code shown is the library's last error in eight hex digits, so 26 would read 0000001a.
      const QString code = QString::asprintf("%08x", static_cast<unsigned>(get_last_err()));
      QCOMPARE(statusText("readyStatusText"), QStringLiteral("ErrorCode： 0x") + code);
      const QString meaning = child<QLabel>(dialog.get(), "readyStatusText")->toolTip();
      QVERIFY2(meaning.startsWith(QLatin1String(vexa36_error_name(get_last_err())) + ": "),
               qPrintable(meaning));
    }
  }

  void startUpCountsForTwoCardsOfFourAxes() {
    QVERIFY(startDemo(cardsOptions(2)));
    QCOMPARE(globalState.axisCount, 8);
    QCOMPARE(globalState.cardCount, 2);
    // Polling may already have added calls, so only the first two are compared; auto_set has to
    // come before init_board.
    QCOMPARE(calls().mid(0, 2),
             QStringList({QStringLiteral("auto_set()"), QStringLiteral("init_board()")}));
  }

  void checkCardCounts_data() {
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("axes");
    QTest::addColumn<int>("ready");
    // The ready rows have 1 to 6 cards with four axes each. Seven cards fail on the card limit
    // although 7 * 4 = 28 matches, and 6 axes on two cards fail because 8 are needed.
    QTest::newRow("one card") << 1 << 4 << 1;
    QTest::newRow("six cards") << 6 << 24 << 1;
    QTest::newRow("no card") << 0 << 0 << 0;
    QTest::newRow("seven cards") << 7 << 28 << 0;
    QTest::newRow("axes do not match the cards") << 2 << 6 << 0;
    QTest::newRow("more than 24 axes") << 6 << 25 << 0;
  }

  void checkCardCounts() {
    QFETCH(int, cards);
    QFETCH(int, axes);
    QFETCH(int, ready);
    CGlobalVariable state;
    // The flag starts at the opposite of the expected value, so a check that writes nothing fails.
    state.cardsReady = 1 - ready;
    state.cardCount = cards;
    state.axisCount = axes;
    state.CheckCardCounts();
    QCOMPARE(state.cardsReady, ready);
  }

  void menuShowsExactlyOnePage_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("page");
    QTest::newRow("motion") << "motionAction"
                            << "CVexaSimpleMotionDlg";
    QTest::newRow("io") << "ioAction"
                        << "CVexaBCIODlg";
    QTest::newRow("board") << "boardAction"
                           << "CVexaBoardSettingsDlg";
    QTest::newRow("system") << "systemAction"
                            << "CVexaSystemInformationDlg";
  }

  void menuShowsExactlyOnePage() {
    QFETCH(QString, action);
    QFETCH(QString, page);
    QVERIFY(startDemo(cardsOptions(2)));
    QVERIFY(child<QWidget>(dialog.get(), "CVexaSimpleMotionDlg")->isVisible());
    // The second round triggers an entry that is already checked; it must stay checked and its
    // page must stay shown.
    for (int time = 0; time < 2; ++time) {
      child<QAction>(dialog.get(), qPrintable(action))->trigger();
      for (const char* name : {"CVexaSimpleMotionDlg", "CVexaBCIODlg", "CVexaBoardSettingsDlg",
                               "CVexaSystemInformationDlg"}) {
        QCOMPARE(child<QWidget>(dialog.get(), name)->isVisible(), page == QLatin1String(name));
      }
      for (const char* name : {"motionAction", "ioAction", "boardAction", "systemAction"}) {
        QCOMPARE(child<QAction>(dialog.get(), name)->isChecked(), action == QLatin1String(name));
      }
    }
  }

  void hiddenPagesKeepTheirTimers() {
    QVERIFY(startDemo(cardsOptions(2)));
    child<QAction>(dialog.get(), "systemAction")->trigger();
    QWidget* io = child<QWidget>(dialog.get(), "CVexaBCIODlg");
    QVERIFY(!io->isVisible());
    // Emptied after the page was hidden, so the calls awaited below come from a hidden page.
    clearCalls();
    QTRY_VERIFY(!callsStartingWith("check_SFR(1)").isEmpty());
    QTRY_VERIFY(!callsStartingWith("checkin_byte(1)").isEmpty());
  }

  void menuHoldsTheFourPopupsAndTheAboutEntry() {
    QVERIFY(startDemo(cardsOptions(2)));
    QStringList titles;
    for (QAction* popup : child<QMenuBar>(dialog.get(), "menuBar")->actions()) {
      titles << popup->text();
    }
    QCOMPARE(titles, QStringList({"&File", "F&unction", "&Settings", "Inf&omation", "&Help"}));
    QCOMPARE(child<QAction>(dialog.get(), "aboutAction")->text(),
             QStringLiteral("&About Vexa52DEMO..."));
  }

  void scopeEntryOpensTheScopeOnTheDemosMachine() {
    QVERIFY(startDemo(cardsOptions(2)));
    // A position that is not the start value lets the samples show that the scope reads this
    // machine and not one of its own.
    QCOMPARE(set_abs_pos(3, 4321), 0);
    clearCalls();
    child<QAction>(dialog.get(), "scopeAction")->trigger();
    // QPointer turns null when the window is destroyed, which is how the end of the test sees that
    // close() also deletes it.
    QPointer<vexa36scope::ScopeWindow> scope = dialog->scopeWindow();
    QVERIFY(scope);
    QVERIFY(scope->isVisible());
    QCOMPARE(scope->windowModality(), Qt::NonModal);
    QVERIFY2(scope->sampling(), qPrintable(scope->problem()));
    QCOMPARE(scope->axes(), QList<int>({1, 2, 3, 4}));
    // It reads the demo's machine, where axis 3 stands at 4321.
    QTRY_VERIFY(!scope->recording().empty());
    const auto samples = scope->recording().samples();
    QVERIFY(std::any_of(samples.begin(), samples.end(), [](const vexa36scope::Sample& s) {
      return s.axis == 3 && s.position == 4321;
    }));
    // A second time brings the same window to the front.
    child<QAction>(dialog.get(), "scopeAction")->trigger();
    QCOMPARE(dialog->scopeWindow(), scope.data());
    QCOMPARE(dialog->findChildren<vexa36scope::ScopeWindow*>().size(), 1);
    scope->close();
    QTRY_VERIFY(scope.isNull());
    // The demo had started the cards; the scope did not start them again.
    QVERIFY(callsStartingWith("auto_set").isEmpty());
    QVERIFY(callsStartingWith("init_board").isEmpty());
    QVERIFY(!callsStartingWith("get_abs_pos(3, ").isEmpty());
  }

  void scopeStaysUsableBesideTheModalDemo() {
    QVERIFY(startDemo(cardsOptions(2)));
    // exec() makes a dialog modal as it shows it, and Qt applies a change of modality only when a
    // window is shown again, so the window is hidden first.
    dialog->hide();
    bool heldByAClick = false;
    QTimer::singleShot(0, this, [&] {
      child<QAction>(dialog.get(), "scopeAction")->trigger();
      vexa36scope::ScopeWindow* scope = dialog->scopeWindow();
      if (QTest::qWaitForWindowExposed(scope)) {
        auto* hold = scope->findChild<QAction*>(QStringLiteral("holdAction"));
        // The click has to go to the tool button itself: triggering the action would work even if
        // the modal demo blocked the scope's input.
        QWidget* button =
            scope->findChild<QToolBar*>(QStringLiteral("samplingBar"))->widgetForAction(hold);
        QTest::mouseClick(button, Qt::LeftButton);
        // Kept for a check after exec(): a failing QVERIFY in here would leave the lambda before
        // reject(), and exec() would not return.
        heldByAClick = scope->held();
      }
      // Outside the if, so that exec() ends even when the scope was never exposed.
      dialog->reject();
    });
    // As the program runs it.
    dialog->exec();
    QVERIFY(heldByAClick);
  }

  void aboutEntryOpensTheAboutBoxModally() {
    QVERIFY(startDemo(cardsOptions(2)));
    QString shownTitle;
    bool wasModal = false;
    // Queued before the entry is triggered, since trigger() comes back only once the modal box is
    // closed.
    QTimer::singleShot(0, this, [&] {
      auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
      if (about == nullptr) return;
      shownTitle = about->windowTitle();
      wasModal = about->isModal();
      about->close();
    });
    child<QAction>(dialog.get(), "aboutAction")->trigger();
    QVERIFY(wasModal);
    // The entry's text says Vexa52DEMO and the box's title Vexa36DEMO; they are separate strings
    // and each is checked as it stands.
    QCOMPARE(shownTitle, QStringLiteral("About Vexa36DEMO"));
  }

  void exitClosesTheWindowAndEndsARun() {
    QVERIFY(startDemo(cardsOptions(2)));
    // No run is started; raising the flag is enough to see that Exit clears it.
    globalState.reciprocating = 1;
    child<QAction>(dialog.get(), "exitAction")->trigger();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(globalState.reciprocating, 0);
  }

  void chineseBuild() {
    CVexa36DEMOApp::UseVariant(BuildVariant::kChinese);
    QVERIFY(startDemo(cardsOptions(2)));
    auto* left = child<QLabel>(dialog.get(), "initStatusText");
    auto* right = child<QLabel>(dialog.get(), "readyStatusText");
    QCOMPARE(left->text(), QStringLiteral("初始化成功 ！"));
    QCOMPARE(right->text(), QStringLiteral("准备就绪 ！"));
    QVERIFY(left->x() < right->x());
    QCOMPARE(child<QWidget>(dialog.get(), "clientArea")->height(), 450);
    // This title differs from the English build's, which reads Inf&omation.
    QCOMPARE(child<QMenu>(dialog.get(), "informationMenu")->title(),
             QStringLiteral("Inf&ormation"));
    QCOMPARE(child<QAction>(dialog.get(), "scopeAction")->text(), QStringLiteral("示波器(&S)..."));
    QCOMPARE(QString::fromLatin1(instanceLockName()), QStringLiteral("Vexa36B_Orvane"));
    CVexa36DEMOApp::UseVariant(BuildVariant::kEnglish);
  }

  void chineseBuildFailure() {
    CVexa36DEMOApp::UseVariant(BuildVariant::kChinese);
    QVERIFY(startDemo(cardsOptions(0)));
    QCOMPARE(statusText("initStatusText"), QStringLiteral("初始化失败！"));
    QVERIFY(statusText("readyStatusText").startsWith(QStringLiteral("ErrorCode： 0x")));
    CVexa36DEMOApp::UseVariant(BuildVariant::kEnglish);
  }

  void secondWindowInTheSameRunIsRefused() {
    QVERIFY(startDemo(cardsOptions(2)));
    clearCalls();
    CVexa36DEMODlg second;
    // OnCreate shows a message box and waits for it, so the closing is queued first.
    QTimer::singleShot(0, this, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    QCOMPARE(second.OnCreate(), -1);
    QCOMPARE(QString::fromStdString(globalState.pendingMessage),
             QStringLiteral("Can't open mutiple instances！"));
    // The first window's page timers go on polling; the refused one starts nothing.
    QVERIFY(callsStartingWith("auto_set").isEmpty());
    QVERIFY(callsStartingWith("init_board").isEmpty());
  }
};

DEMO_TEST(MainWindowTest);
#include "main_window_test.moc"
