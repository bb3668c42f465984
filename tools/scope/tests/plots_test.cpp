// SPDX-License-Identifier: MIT
// The plots as a user sees them in a window of the default size: every tick
// label whole, whatever the numbers; and lines drawn from a recording's
// summaries exactly as from every sample.
#include "plots.h"

#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <array>
#include <cstdint>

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

// Two axes every millisecond, values that jump about (a fixed sequence), so
// that the lowest and the highest of a column fall anywhere in it; position
// and speed hold runs of equal values, where the earliest must be kept.
Recording noisyRecording(std::size_t capacity, int samplesPerAxis) {
  Recording recording(capacity);
  std::uint32_t state = 12345;
  const auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>(state >> 16);
  };
  for (int i = 0; i < samplesPerAxis; ++i) {
    for (int axis : {3, 1}) {
      recording.append(
          {i, axis, next() % 1000 / 10, next() - 32768, static_cast<double>(next() % 50) * 0.5, 0});
    }
  }
  return recording;
}

// The thinned lines of one axis: drawn from the summaries, or from every sample.
using Lines = std::array<QList<QPointF>, vexa36scope::kFieldCount>;

Lines fromSummaries(const Recording& recording, int axis, qint64 fromMs, qint64 toMs, int columns) {
  const vexa36scope::Columns grid(fromMs / 1000.0, toMs / 1000.0, columns);
  std::array<vexa36scope::LineThinner, vexa36scope::kFieldCount> thinners{
      vexa36scope::LineThinner(grid), vexa36scope::LineThinner(grid),
      vexa36scope::LineThinner(grid)};
  recording.visitPlotted(axis, {true, true, true}, fromMs, toMs, grid,
                         [&](vexa36scope::Field field, qint64 time, double value) {
                           thinners[static_cast<std::size_t>(field)].add({time / 1000.0, value});
                         });
  return {thinners[0].points(), thinners[1].points(), thinners[2].points()};
}

Lines fromEverySample(const Recording& recording, int axis, qint64 fromMs, qint64 toMs,
                      int columns) {
  const vexa36scope::Columns grid(fromMs / 1000.0, toMs / 1000.0, columns);
  std::array<vexa36scope::LineThinner, vexa36scope::kFieldCount> thinners{
      vexa36scope::LineThinner(grid), vexa36scope::LineThinner(grid),
      vexa36scope::LineThinner(grid)};
  for (const vexa36scope::Sample& sample : recording.samplesBetween({axis}, fromMs, toMs)) {
    const double seconds = sample.time_ms / 1000.0;
    thinners[0].add({seconds, static_cast<double>(sample.position)});
    thinners[1].add({seconds, static_cast<double>(sample.encoder)});
    thinners[2].add({seconds, sample.speed});
  }
  return {thinners[0].points(), thinners[1].points(), thinners[2].points()};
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

  void summariesDrawWhatEverySampleDraws_data() {
    QTest::addColumn<int>("capacity");
    QTest::addColumn<qint64>("fromMs");
    QTest::addColumn<qint64>("toMs");
    QTest::addColumn<int>("columns");
    constexpr int kAll = 2 * 150'000;
    QTest::newRow("everything, 800 columns") << kAll << 0LL << 149'999LL << 800;
    QTest::newRow("everything, 7 columns") << kAll << 0LL << 149'999LL << 7;
    QTest::newRow("a window at odd ends") << kAll << 12'345LL << 98'765LL << 333;
    QTest::newRow("a short window") << kAll << 70'000LL << 70'900LL << 800;
    // The oldest 50,000 samples of each axis gone: the first blocks of every
    // size are cut.
    QTest::newRow("oldest dropped") << 2 * 100'000 << 0LL << 149'999LL << 640;
  }

  void summariesDrawWhatEverySampleDraws() {
    QFETCH(int, capacity);
    QFETCH(qint64, fromMs);
    QFETCH(qint64, toMs);
    QFETCH(int, columns);
    const Recording recording = noisyRecording(static_cast<std::size_t>(capacity), 150'000);
    for (int axis : {1, 3}) {
      const Lines summarised = fromSummaries(recording, axis, fromMs, toMs, columns);
      const Lines full = fromEverySample(recording, axis, fromMs, toMs, columns);
      for (std::size_t field = 0; field < summarised.size(); ++field) {
        QVERIFY(!full[field].isEmpty());
        QCOMPARE(summarised[field], full[field]);
      }
    }
  }

  // The bound that the README states: samples and summaries in 28 bytes a
  // sample, the capacity held.
  void memoryPerSampleIsBounded() {
    constexpr std::size_t kCapacity = 300'000;
    const Recording recording = noisyRecording(kCapacity, 200'000);
    QCOMPARE(recording.size(), kCapacity);
    QVERIFY(recording.droppedOldest());
    QVERIFY2(recording.bytesUsed() <= 28 * kCapacity,
             qPrintable(QString::number(recording.bytesUsed())));
  }
};

SCOPE_TEST(PlotsTest);
#include "plots_test.moc"
