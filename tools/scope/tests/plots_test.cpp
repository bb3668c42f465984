// SPDX-License-Identifier: MIT
// The plots as a user sees them in a window of the default size: every tick
// label whole, whatever the numbers.
#include "plots.h"

#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include "scope_fixture.h"
#include "scope_window.h"

using vexa36scope::Recording;
using vexa36scope::ScopeWindow;

namespace {

// The texts on show in both plots that Qt Charts cut down for want of room.
QStringList cutLabels(const vexa36scope::ScopePlots& plots) {
  QStringList cut;
  for (const QChart* chart : {plots.positionChart(), plots.speedChart()}) {
    for (const QGraphicsItem* item : chart->scene()->items()) {
      const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
      if (text == nullptr || !text->isVisible()) continue;
      const QString shown = text->toPlainText();
      if (shown.contains(QLatin1String("...")) || shown.contains(QChar(0x2026))) cut << shown;
    }
  }
  return cut;
}

}  // namespace

class PlotsTest : public scope_testing::ScopeTest {
  Q_OBJECT

 private slots:
  void labelsAreWholeWhileAnAxisMoves_data() {
    QTest::addColumn<qint64>("end");
    QTest::newRow("up to 2,000,000,000") << 2'000'000'000LL;
    QTest::newRow("down to -2,000,000,000") << -2'000'000'000LL;
    QTest::newRow("a short move") << 5000LL;
  }

  // A move that speeds up until it reaches `end` in 20 s, shown as the live
  // window shows it: the last 10 s, redrawn every 50 ms.
  void labelsAreWholeWhileAnAxisMoves() {
    QFETCH(qint64, end);
    ScopeWindow window(ScopeWindow::Library::kNotUsed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.plots()->setAxes({1}, true);
    Recording recording;
    constexpr qint64 kMoveMs = 20'000;
    for (qint64 time = 0; time <= kMoveMs; time += 10) {
      const auto position = static_cast<int>(end * time / kMoveMs * time / kMoveMs);
      recording.append({time, 1, position, position / 2, 100'000.0 * time / kMoveMs, 0});
      if (time % 50 != 0) continue;
      window.plots()->showData(vexa36scope::shownSpan(recording, 10'000, time));
      const QStringList cut = cutLabels(*window.plots());
      QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("at %1 ms (position %2): %3 label(s) cut")
                                             .arg(time)
                                             .arg(position)
                                             .arg(cut.size())));
    }
  }
};

SCOPE_TEST(PlotsTest);
#include "plots_test.moc"
