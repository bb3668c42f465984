// SPDX-License-Identifier: MIT
// The program's choices: the --axes forms, and the axes, period, window and
// encoder choice that one run leaves for the next.
#include <QSettings>
#include <QSpinBox>

#include "axes_option.h"
#include "scope_fixture.h"
#include "scope_window.h"

using vexa36scope::AxesOption;
using vexa36scope::ScopeWindow;

namespace {

// The settings folder lasts for the whole run, so what one test saves can still be there for the
// next. The test that needs particular saved axes therefore writes them itself.
class OptionsTest : public scope_testing::ScopeTest {
  Q_OBJECT

 private slots:
  // Qt Test runs this once, before the first test. It has to come before any QSettings object is
  // made, because setPath leaves existing objects on their old path.
  void initTestCase() {
    // The choices go to a folder of the test's own, never the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratchPath("settings"));
  }

  // An empty error marks a form that must be accepted. Otherwise it gives the opening words of the
  // refusal, and the all and axes columns are not looked at.
  void axesForms_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QList<int>>("axes");
    QTest::addColumn<QString>("error");
    QTest::newRow("one") << "3" << false << QList<int>{3} << "";
    QTest::newRow("list") << "1,3" << false << QList<int>{1, 3} << "";
    QTest::newRow("range") << "1-4" << false << QList<int>{1, 2, 3, 4} << "";
    // The order typed is the order kept: 7 stays ahead of 2 and 3. The blank after the comma is
    // ignored.
    QTest::newRow("list and range") << "7, 2-3" << false << QList<int>{7, 2, 3} << "";
    QTest::newRow("all") << "all" << true << QList<int>{} << "";
    QTest::newRow("five") << "1-5" << false << QList<int>{}
                          << "5 axes named; the scope plots up to 4";
    QTest::newRow("backwards") << "4-2" << false << QList<int>{} << "the range 4-2 runs backwards";
    // Ranges are spread out before the check for repeats: 2 and then 1, 2, 3 names axis 2 twice.
    QTest::newRow("twice") << "2,1-3" << false << QList<int>{} << "axis 2 is named twice";
    QTest::newRow("beyond 24") << "25" << false << QList<int>{}
                               << "'25' is not an axis 1..24 or a range of them such as 1-4";
    QTest::newRow("zero") << "0" << false << QList<int>{} << "'0' is not an axis";
    QTest::newRow("word") << "x" << false << QList<int>{} << "'x' is not an axis";
    QTest::newRow("empty part") << "1," << false << QList<int>{} << "'' is not an axis";
    QTest::newRow("open range") << "2-" << false << QList<int>{} << "'2-' is not an axis";
  }

  void axesForms() {
    QFETCH(QString, text);
    QFETCH(bool, all);
    QFETCH(QList<int>, axes);
    QFETCH(QString, error);
    QString why;
    const std::optional<AxesOption> option = vexa36scope::parseAxesOption(text, why);
    if (!error.isEmpty()) {
      QVERIFY(!option);
      QVERIFY2(why.startsWith(error), qPrintable(why));
      return;
    }
    // QVERIFY2 returns from the test on failure, so the option is not dereferenced below when it
    // is empty.
    QVERIFY2(option, qPrintable(why));
    QCOMPARE(option->all, all);
    QCOMPARE(option->axes, axes);
  }

  void aRunKeepsItsChoicesForTheNext() {
    startMachine(2);
    {
      ScopeWindow first(ScopeWindow::Library::kStartedByOwner);
      first.restoreSettings();
      first.setAxes({6, 2});
      first.setPeriodMs(5);
      first.setWindowSeconds(30);
      first.setShowEncoder(true);
      first.close();
    }
    ScopeWindow next(ScopeWindow::Library::kStartedByOwner);
    QCOMPARE(next.axes(), (QList<int>{1, 2, 3, 4}));  // nothing restored unasked
    next.restoreSettings();
    QCOMPARE(next.axes(), (QList<int>{6, 2}));
    QCOMPARE(next.periodMs(), 5);
    QCOMPARE(next.windowSeconds(), 30);
    // A change is kept at once, without a close.
    next.findChild<QSpinBox*>(QStringLiteral("axis1Box"))->setValue(3);
    // The window before this one is still open, so the 3 can come only from settings written at
    // the moment of the change.
    ScopeWindow third(ScopeWindow::Library::kStartedByOwner);
    third.restoreSettings();
    // The box sets the first place of the list: {6, 2} becomes {3, 2}.
    QCOMPARE(third.axes(), (QList<int>{3, 2}));
  }

  void savedAxesThatTheMachineLacksAreLeftOut() {
    // The temporary QSettings is destroyed at the end of the statement, which writes the value out
    // before the window reads it. One card has axes 1..4, so of the saved 2 and 7 only 2 is left.
    QSettings(QStringLiteral("Vexa36"), QStringLiteral("vexa36-scope"))
        .setValue(QStringLiteral("axes"), QVariantList{2, 7});
    startMachine(1);
    ScopeWindow window(ScopeWindow::Library::kStartedByOwner);
    window.restoreSettings();
    QCOMPARE(window.axes(), (QList<int>{2}));
  }
};

}  // namespace

SCOPE_TEST(OptionsTest);
#include "options_test.moc"
