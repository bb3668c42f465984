// SPDX-License-Identifier: MIT
// The time window, the recorded-file format (export, re-import, refusal of
// malformed files) and the thinning of long traces for display.
#include <QFile>
#include <QValueAxis>
#include <cmath>

#include "plots.h"
#include "recording_csv.h"
#include "scope_fixture.h"
#include "scope_window.h"

using vexa36scope::Recording;
using vexa36scope::Sample;
using vexa36scope::ScopeWindow;
using vexa36scope::ShownData;

namespace {

// One entry per sample, so a time at which two axes were sampled appears twice. The size checks
// below count on that.
QList<qint64> timesOf(const ShownData& shown) {
  QList<qint64> times;
  for (const Sample& sample : shown.samples) times << sample.time_ms;
  return times;
}

QSet<int> axesOf(const ShownData& shown) {
  QSet<int> axes;
  for (const Sample& sample : shown.samples) axes << sample.axis;
  return axes;
}

// The line end is part of the constant because QFile::readLine keeps it, and because the test
// files are built by joining this with their rows.
const QByteArray kHeader = "time_s,axis,position,encoder,speed,status\n";

}  // namespace

// The window tests use Library::kNotUsed and take their data from files, so they need no cards.
// The last tests call the thinner and the value scale directly, without a window.
class RecordingTest : public scope_testing::ScopeTest {
  Q_OBJECT

  // A file of axes 1 and 2 every 100 ms for 20 s, written through the export.
  QString twentySecondFile() {
    // Both ends are sampled: 0 to 20000 ms in steps of 100 ms gives 201 samples for each axis, 402
    // in all.
    const Recording recording = scope_testing::makeRecording({1, 2}, 100, 20);
    const QString path = scratchPath(QStringLiteral("twenty.csv"));
    const QString error =
        vexa36scope::saveCsv(path, vexa36scope::shownData(recording, {1, 2}, 0, recording.lastMs()),
                             {1, 2}, recording.info);
    // The QVERIFY macros return without a value, so they cannot be used in a function that returns
    // a QString. qFatal ends the run instead.
    if (!error.isEmpty()) qFatal("%s", qPrintable(error));
    return path;
  }

 private slots:
  // A failure here makes Qt Test skip the other tests, which would otherwise fail one by one for
  // want of a folder to write to.
  void initTestCase() { QVERIFY(scratch.isValid()); }

  // The from and to columns are the ends of the shown span in milliseconds. A window of 0 seconds
  // stands for the whole recording.
  void timeWindowTrims_data() {
    QTest::addColumn<int>("windowSeconds");
    QTest::addColumn<QList<int>>("axes");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::newRow("last 5 s") << 5 << QList<int>{1, 2} << qint64(15000) << qint64(20000);
    QTest::newRow("last 10 s, axis 2") << 10 << QList<int>{2} << qint64(10000) << qint64(20000);
    QTest::newRow("everything") << 0 << QList<int>{1, 2} << qint64(0) << qint64(20000);
    // Longer than the recording: the trace fills the window from the left.
    QTest::newRow("last 30 s") << 30 << QList<int>{1, 2} << qint64(0) << qint64(30000);
  }

  void timeWindowTrims() {
    QFETCH(int, windowSeconds);
    QFETCH(QList<int>, axes);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    ScopeWindow window(ScopeWindow::Library::kNotUsed);
    QVERIFY2(window.openRecording(twentySecondFile()), qPrintable(window.lastError()));
    window.setAxes(axes);
    window.setWindowSeconds(windowSeconds);
    const ShownData shown = window.shown();
    QCOMPARE(shown.fromMs, from);
    QCOMPARE(shown.toMs, to);
    const QList<qint64> times = timesOf(shown);
    QCOMPARE(times.front(), from);
    // This is compared with the recording's end and not with the span's: in the 30 s row the span
    // runs to 30000 while the samples stop at 20000.
    QCOMPARE(times.back(), qint64(20000));
    // Both ends of the span count. For the last 5 s of two axes that is (20000 - 15000) / 100 + 1
    // = 51 times, so 102 samples.
    QCOMPARE(times.size(), axes.size() * static_cast<int>((20000 - from) / 100 + 1));
    QCOMPARE(axesOf(shown), QSet<int>(axes.begin(), axes.end()));
    // The plots show the same span and the same points.
    const auto* timeAxis = window.plots()->timeAxis(window.plots()->speedChart());
    QCOMPARE(timeAxis->min(), static_cast<double>(from) / 1000);
    QCOMPARE(timeAxis->max(), static_cast<double>(to) / 1000);
    // The plot holds one point per sample of the axis, 51 in the 5 s row: so few points must come
    // through the thinning whole.
    QCOMPARE(window.plots()->positionPoints(axes.front()).size(), times.size() / axes.size());
  }

  // The export is narrowed to one axis and 5 s first, so the file must hold what is on show and
  // not the whole recording that was opened.
  void exportedFileReadsBackAsShown() {
    ScopeWindow window(ScopeWindow::Library::kNotUsed);
    QVERIFY(window.openRecording(twentySecondFile()));
    window.setAxes({2});
    window.setWindowSeconds(5);
    const QString path = scratchPath(QStringLiteral("exported.csv"));
    QVERIFY2(window.exportCsv(path), qPrintable(window.lastError()));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The axes are those on show, while the period and the device are carried over from the file
    // that was opened.
    QCOMPARE(file.readLine(),
             QByteArray("# vexa36 record: axes 2; period 100 ms; device sim:cards=1\n"));
    QCOMPARE(file.readLine(), kHeader);
    // Times are not counted anew from the start of the window: the first row keeps its 15.000. The
    // speed is written with enough digits to read back as the same double, which the comparison of
    // samples at the end relies on.
    QCOMPARE(file.readLine(), QByteArray("15.000,2,300002,300001,2144.8571428571427,152\n"));

    ScopeWindow reread(ScopeWindow::Library::kNotUsed);
    QVERIFY2(reread.openRecording(path), qPrintable(reread.lastError()));
    QCOMPARE(reread.axes(), QList<int>{2});
    QCOMPARE(reread.recording().info.periodMs, 100);
    QCOMPARE(reread.shown().samples, window.shown().samples);
  }

  void recordedFilesOfOtherWritersAreRead_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("periodMs");
    QTest::newRow("the documented example")
        << QByteArray("# vexa36 record: axes 1,2; period 10 ms; device sim:cards=2\n") + kHeader +
               "0.000,1,0,0,0,0\n0.000,2,0,0,0,0\n0.010,1,20,20,2000,128\n0.010,2,0,0,0,0\n"
        << 10;
    // With no comment line to state the period, it has to come from the times of the rows: 0.000,
    // 0.020 and 0.040 give 20 ms.
    QTest::newRow("CRLF, a comment between rows, a blank line, no newline at the end")
        << QByteArray(
               "time_s,axis,position,encoder,speed,status\r\n0.000,1,0,0,0,0\r\n"
               "# a note\r\n\r\n0.020,1,20,20,2000,128\r\n0.040,1,40,40,2000,128")
        << 20;
  }

  void recordedFilesOfOtherWritersAreRead() {
    QFETCH(QByteArray, content);
    QFETCH(int, periodMs);
    ScopeWindow window(ScopeWindow::Library::kNotUsed);
    QVERIFY2(window.openRecording(writeScratch(QStringLiteral("other.csv"), content)),
             qPrintable(window.lastError()));
    QCOMPARE(window.recording().info.periodMs, periodMs);
    // The text 0.040 occurs in the second row's content alone and so tells the two apart. The
    // first file ends with axis 2 at rest at 0 and has two samples of axis 1; the second ends at
    // 40 and has three.
    QCOMPARE(window.recording().samples().back().position, content.contains("0.040") ? 40 : 0);
    QCOMPARE(window.plots()->speedPoints(1).size(), content.contains("0.040") ? 3 : 2);
  }

  // The tool and the scope write the format each on its own: a file that
  // `vexa36 record` wrote (VEXA36_TOOL_RECORDING, made by a ctest fixture)
  // must open with its period, its axes and the move's end.
  void aFileTheToolRecordedIsRead() {
    const QString path = qEnvironmentVariable("VEXA36_TOOL_RECORDING");
    // A run by hand, without the fixture that makes the file, skips this test and does not fail
    // it.
    if (path.isEmpty()) QSKIP("VEXA36_TOOL_RECORDING names no file that vexa36 record wrote");
    ScopeWindow window(ScopeWindow::Library::kNotUsed);
    QVERIFY2(window.openRecording(path), qPrintable(window.lastError()));
    QCOMPARE(window.recording().info.periodMs, 10);
    QSet<int> axes;
    int lastPositionOfAxis1 = 0;
    for (const Sample& sample : window.recording().samples()) {
      axes << sample.axis;
      // Samples come in time order, so the last assignment leaves the position at which axis 1
      // ended.
      if (sample.axis == 1) lastPositionOfAxis1 = sample.position;
    }
    QCOMPARE(axes, (QSet<int>{1, 2}));
    QCOMPARE(lastPositionOfAxis1, 500);
  }

  void malformedFileIsRefusedNamingTheLine_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QByteArray comment = "# vexa36 record: axes 1; period 10 ms; device sim\n";
    const QByteArray good = comment + kHeader + "0.000,1,0,0,0,0\n";
    QTest::newRow("empty") << QByteArray() << "no header line";
    QTest::newRow("another header") << comment + "time,axis,pos\n0,1,0\n"
                                    << "line 2: the header 'time_s,axis,position,encoder,speed,"
                                       "status' was expected, not 'time,axis,pos'.";
    QTest::newRow("a field missing") << good + "0.010,1,0,0,0\n"
                                     << "line 4: 5 fields where a row has 6";
    QTest::newRow("a field too many") << good + "0.010,1,0,0,0,0,7\n"
                                      << "line 4: 7 fields where a row has 6";
    QTest::newRow("time not a number") << good + "soon,1,0,0,0,0\n"
                                       << "line 4: time_s 'soon' is not a number.";
    QTest::newRow("negative time") << good + "-0.010,1,0,0,0,0\n"
                                   << "line 4: time_s -0.010 is not a time since the start.";
    QTest::newRow("time going back") << good + "0.020,1,0,0,0,0\n0.010,1,0,0,0,0\n"
                                     << "line 5: time 0.010 s comes before the previous row's "
                                        "0.020 s.";
    QTest::newRow("axis 0") << good + "0.010,0,0,0,0,0\n"
                            << "line 4: axis 0 is outside 1..24.";
    QTest::newRow("axis 25") << good + "0.010,25,0,0,0,0\n"
                             << "line 4: axis 25 is outside 1..24.";
    // 2147483648 is 2^31, one more than a signed 32-bit integer can hold.
    QTest::newRow("position past 32 bits")
        << good + "0.010,1,2147483648,0,0,0\n"
        << "line 4: position '2147483648' is not a whole number.";
    QTest::newRow("encoder a fraction") << good + "0.010,1,0,1.5,0,0\n"
                                        << "line 4: encoder '1.5' is not a whole number.";
    // Qt's own conversion to double accepts the texts nan and inf, so the reader needs a check for
    // finite values beyond a successful conversion. The next row covers inf.
    QTest::newRow("speed not a number") << good + "0.010,1,0,0,nan,0\n"
                                        << "line 4: speed 'nan' is not a number.";
    QTest::newRow("speed infinite") << good + "0.010,1,0,0,inf,0\n"
                                    << "line 4: speed 'inf' is not a number.";
    QTest::newRow("status in hex") << good + "0.010,1,0,0,0,0x80\n"
                                   << "line 4: status '0x80' is not a whole number.";
    QTest::newRow("binary") << QByteArray(100000, '\x01') << "line 1: longer than 4096 characters.";
  }

  void malformedFileIsRefusedNamingTheLine() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    ScopeWindow window(ScopeWindow::Library::kNotUsed);
    // A good file is opened first, so that there is something on show that the refused file could
    // wrongly replace.
    QVERIFY(window.openRecording(twentySecondFile()));
    const auto before = window.shown().samples;
    const QString path = writeScratch(QStringLiteral("bad.csv"), content);
    QVERIFY(!window.openRecording(path));
    // The message opens with the path and gives the line and the reason later, hence startsWith
    // here and contains for the row's own text.
    QVERIFY2(window.lastError().startsWith(path + QStringLiteral(" is not a recording")),
             qPrintable(window.lastError()));
    QVERIFY2(window.lastError().contains(message), qPrintable(window.lastError()));
    // What was on show stays.
    QCOMPARE(window.shown().samples, before);
  }

  void missingFileIsRefused() {
    ScopeWindow window(ScopeWindow::Library::kNotUsed);
    QVERIFY(!window.openRecording(scratchPath(QStringLiteral("absent.csv"))));
    // A file that cannot be opened gives the system's reason, not the "is not a recording" text of
    // a file that was read and refused.
    QVERIFY2(window.lastError().contains(QStringLiteral("No such file")),
             qPrintable(window.lastError()));
  }

  void thinningKeepsEveryPeak() {
    QList<QPointF> points;
    for (int i = 0; i < 100000; ++i) points << QPointF(i * 0.001, 0);
    // These neighbours lie 1 ms apart, and a column is about 200 ms wide, so both fall in the same
    // one. That column has to keep its highest and its lowest point.
    points[54321].setY(1000);
    points[54322].setY(-1000);
    // This peak shares the first column with the very first point, and both must be kept.
    points[99].setY(7);
    // The grid ends exactly at the last point's time, so the point on the right-hand edge must
    // still be given a column.
    vexa36scope::LineThinner thinner({0, points.back().x(), 500});
    for (const QPointF& point : points) thinner.add(point);
    const QList<QPointF> thinned = thinner.points();
    // At most four points a column: 100,000 points come down to 2000 or fewer.
    QVERIFY(thinned.size() <= 4 * 500);
    for (const QPointF& peak :
         {points[54321], points[54322], points[99], points.front(), points.back()}) {
      QVERIFY2(thinned.contains(peak), qPrintable(QString::number(peak.x())));
    }
    // Strictly rising times also show that a point kept for two reasons, say as the first and the
    // lowest of its column, is given out once.
    for (qsizetype i = 1; i < thinned.size(); ++i) QVERIFY(thinned[i - 1].x() < thinned[i].x());
  }

  void fewerPointsThanColumnsAreKeptAsTheyAre() {
    QList<QPointF> points;
    // The points are 0.04 s apart and a column is 10 / 300 = 0.033 s wide, so no column gets more
    // than one point and nothing may be dropped or moved.
    for (int i = 0; i < 250; ++i) points << QPointF(i * 0.04, (i * 37) % 101);
    vexa36scope::LineThinner thinner({0, 10, 300});
    for (const QPointF& point : points) thinner.add(point);
    QCOMPARE(thinner.points(), points);
  }

  void valueScalesAreRoundAndHoldTheData_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("a move") << 0.0 << 15000.0;
    QTest::newRow("back and forth") << -2500.0 << 12345.0;
    QTest::newRow("a standing axis") << 5000.0 << 5000.0;
    QTest::newRow("at rest at 0") << 0.0 << 0.0;
    QTest::newRow("a few pulses") << 3.0 << 4.0;
  }

  void valueScalesAreRoundAndHoldTheData() {
    QFETCH(double, low);
    QFETCH(double, high);
    // The last argument is the smallest step allowed. Without it a range such as 3 to 4 could get
    // fractional steps, which mean nothing for whole pulses.
    const vexa36scope::AxisScale scale = vexa36scope::niceScale(low, high, 1);
    QVERIFY(scale.low <= low && scale.high >= high);
    // A flat line is drawn inside the plot, not on its frame.
    if (low == high) QVERIFY(scale.low < low && scale.high > high);
    // This strips the power of ten from the step: 2000 is divided by 10^3 and leaves 2. The
    // comparison below can be exact, as a step of 1 or more with such a mantissa is a whole
    // number.
    const double mantissa = scale.step / std::pow(10.0, std::floor(std::log10(scale.step)));
    QVERIFY2(mantissa == 1 || mantissa == 2 || mantissa == 5,
             qPrintable(QString::number(scale.step)));
    QVERIFY(scale.step >= 1);
    // This is the number of steps between low and high, so the scale has one more tick than that.
    const double ticks = (scale.high - scale.low) / scale.step;
    QVERIFY2(ticks >= 1 && ticks <= 10, qPrintable(QString::number(ticks)));
    // The lower end is a whole multiple of the step, so the ticks fall on round values and 0 is
    // one of them whenever the range spans it.
    QCOMPARE(std::fmod(scale.low, scale.step), 0.0);
  }
};

SCOPE_TEST(RecordingTest);
#include "recording_test.moc"
