// SPDX-License-Identifier: MIT
// The board settings page: the CONFIRM sequence, the per-card memory and the
// silent page without ready cards.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "board_settings_dialog.h"
#include "demo_fixture.h"
#include "test_registry.h"
#include "vexa36.h"
#include "vexa36demo/global_variable.h"

using demo_testing::cardsOptions;

// Drives the board settings page through its widgets, found by object name, and compares the
// library calls it makes with the expected ones. Each test calls start first, which builds a new
// demo on simulated cards, fetches its page and empties the call log, so later checks see just
// what the page did. Most tests then change controls, press CONFIRM and look at the log, the
// controls or globalState.
class BoardSettingsTest : public demo_testing::DemoTest {
  Q_OBJECT

  CVexaBoardSettingsDlg* page = nullptr;

  void start(const vexa36sim::Options& options = cardsOptions(2)) {
    QVERIFY(startDemo(options));
    page = dialog->boardPage();
    // Has to follow startDemo, whose own calls would otherwise be counted as the page's.
    clearCalls();
  }
  QComboBox* combo(const char* name) { return child<QComboBox>(page, name); }
  QCheckBox* box(const char* name) { return child<QCheckBox>(page, name); }
  // Cards are numbered from 1, combo entries from 0.
  void selectCard(int card) { combo("cardCombo")->setCurrentIndex(card - 1); }
  void confirm() { child<QPushButton>(page, "confirmButton")->click(); }

 private slots:
  void initialControls() {
    start();
    QCOMPARE(combo("pulseModeCombo")->currentText(), QStringLiteral("PUL/DIR"));
    QVERIFY(!combo("pulseModeCombo")->isEnabled());
    QCOMPARE(combo("positionModeCombo")->currentText(), QStringLiteral("PULSE"));
    QCOMPARE(combo("multiplierCombo")->currentText(), QStringLiteral("1"));
    QCOMPARE(combo("encoderModeCombo")->currentIndex(), 0);
    QVERIFY(box("axis1ElCheck")->isChecked() && box("axis4SdCheck")->isChecked());
    QVERIFY(box("alarmCheck")->isChecked() && !box("alarmCheck")->isEnabled());
    // The page has controls for axes 5 and 6 too, but they stay disabled for these cards.
    QVERIFY(!box("axis5OrgCheck")->isEnabled() && !box("axis6SdCheck")->isEnabled());
    QCOMPARE(combo("alarmLogicCombo")->currentText(), QStringLiteral("L"));
    QCOMPARE(combo("cardCombo")->count(), 2);
    // Filling in the controls must not touch the cards by itself.
    QVERIFY(calls().isEmpty());
  }

  void confirmOnCardTwoInOrder() {
    start();
    selectCard(2);
    confirm();
    QStringList expected;
    // Card 1 holds axes 1 to 4, so card 2's calls must carry the numbers 5 to 8, not 1 to 4.
    for (int axis = 5; axis <= 8; ++axis) {
      for (const char* call : {"enable_el(%1, 1)", "set_el_logic(%1, 0)", "enable_org(%1, 1)",
                               "set_org_logic(%1, 0)", "enable_sd(%1, 1)", "set_sd_logic(%1, 0)"}) {
        expected << QString::fromLatin1(call).arg(axis) + "";
      }
    }
    // The alarm logic is sent once per card, under the card's last axis: 8 here, 4 for card 1.
    expected << "set_alm_logic(8, 0)";
    for (int axis = 5; axis <= 8; ++axis)
      expected << QStringLiteral("set_getpos_mode(%1, 0)").arg(axis);
    for (int axis = 5; axis <= 8; ++axis)
      expected << QStringLiteral("set_home_mode(%1, 0)").arg(axis);
    for (int axis = 5; axis <= 8; ++axis) {
      expected << QStringLiteral("set_encoder_mode(%1, 1, 1, 0)").arg(axis);
    }
    // Compares the complete list of 24 + 1 + 4 + 4 + 4 = 37 calls, so an extra, missing or
    // reordered one fails.
    QCOMPARE(calls(), expected);
  }

  // Qt Test runs controlsReachTheirCalls once per row. The value is a checked state for a check
  // box and an entry index for a combo, so index 1 of the multiplier stands for 4.
  void controlsReachTheirCalls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("call");
    QTest::newRow("EL of axis 2 cleared") << "axis2ElCheck" << 0 << "enable_el(2, 0)";
    QTest::newRow("ORG of axis 3 cleared") << "axis3OrgCheck" << 0 << "enable_org(3, 0)";
    QTest::newRow("SD logic of axis 4 high") << "axis4SdLogicCombo" << 1 << "set_sd_logic(4, 1)";
    QTest::newRow("EL logic of axis 1 high") << "axis1ElLogicCombo" << 1 << "set_el_logic(1, 1)";
    QTest::newRow("alarm high") << "alarmLogicCombo" << 1 << "set_alm_logic(4, 1)";
    QTest::newRow("encoder position") << "positionModeCombo" << 1 << "set_getpos_mode(3, 1)";
    QTest::newRow("origin mode 1") << "orgModeCombo" << 1 << "set_home_mode(2, 1)";
    QTest::newRow("multiplier 4") << "multiplierCombo" << 1 << "set_encoder_mode(1, 1, 4, 0)";
  }

  void controlsReachTheirCalls() {
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QString, call);
    start();
    // The typed lookup gives null when the name belongs to a combo, which decides how the value is
    // applied.
    if (auto* check = page->findChild<QCheckBox*>(control)) {
      check->setChecked(value != 0);
    } else {
      combo(qPrintable(control))->setCurrentIndex(value);
    }
    confirm();
    // CONFIRM sends the other settings as well, so the test looks for its one call among them and
    // prints the log on failure.
    QVERIFY2(calls().contains(call + ""), qPrintable(calls().join('\n')));
  }

  // Changes four settings on card 1, confirms, and checks that card 2 still shows the defaults and
  // that going back brings card 1's values up again.
  void settingsAreRememberedPerCard() {
    start();
    combo("multiplierCombo")->setCurrentIndex(1);
    box("axis2ElCheck")->setChecked(false);
    combo("alarmLogicCombo")->setCurrentIndex(1);
    combo("positionModeCombo")->setCurrentIndex(1);
    confirm();
    selectCard(2);
    QCOMPARE(combo("multiplierCombo")->currentText(), QStringLiteral("1"));
    QVERIFY(box("axis2ElCheck")->isChecked());
    QCOMPARE(combo("alarmLogicCombo")->currentIndex(), 0);
    QCOMPARE(combo("positionModeCombo")->currentText(), QStringLiteral("PULSE"));
    selectCard(1);
    QCOMPARE(combo("multiplierCombo")->currentText(), QStringLiteral("4"));
    QVERIFY(!box("axis2ElCheck")->isChecked());
    QCOMPARE(combo("alarmLogicCombo")->currentIndex(), 1);
    QCOMPARE(combo("positionModeCombo")->currentText(), QStringLiteral("ENCODER"));
    // The stored value is the multiplier itself, not the combo index, and card 1 is entry 0.
    QCOMPARE(globalState.cardSettings[0].encoderMultiplier, 4);
    QCOMPARE(globalState.inputEnable[0][3], 0);  // EL of axis 2
  }

  // The counterpart of the test above: without CONFIRM, leaving the card and returning shows the
  // old value, and no call is made.
  void editsWithoutConfirmAreDroppedOnCardChange() {
    start();
    box("axis1SdCheck")->setChecked(false);
    selectCard(2);
    selectCard(1);
    QVERIFY(box("axis1SdCheck")->isChecked());
    QVERIFY(calls().isEmpty());
  }

  void confirmZeroesThePositions() {
    start();
    // Sets a non-zero position directly through the library, so that the 0 read later must come
    // from CONFIRM.
    set_abs_pos(2, 500);
    confirm();
    // Starts at -1 so that a read that stores nothing can't pass for position 0.
    int position = -1;
    get_abs_pos(2, &position);
    QCOMPARE(position, 0);
  }

  void cardsNotReadyCallNothing() {
    start(cardsOptions(0));
    QCOMPARE(combo("cardCombo")->count(), 0);
    // With an empty card list the combo's current index is -1, and CONFIRM must cope with that
    // without calling the library.
    confirm();
    QVERIFY(calls().isEmpty());
  }
};

DEMO_TEST(BoardSettingsTest);
#include "board_settings_test.moc"
