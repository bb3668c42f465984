// SPDX-License-Identifier: MIT
// The picture exports: PNG and SVG files that image readers take, with the
// plotted lines in them, and clear refusals when a file cannot be written.
#include <QAction>
#include <QChart>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "plots.h"
#include "recording_csv.h"
#include "scope_fixture.h"
#include "scope_window.h"

using vexa36scope::ScopeWindow;

namespace {

// The colour of the first plotted axis.
const QColor kFirstAxisColour(0x1f, 0x77, 0xb4);

// Counts exact matches only. QColor::rgb() reports an opaque colour whatever the alpha, so
// transparency plays no part, but a pixel that antialiasing has blended with the background is not
// counted.
int pixelsOfColour(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).rgb() == colour.rgb()) ++count;
    }
  }
  return count;
}

}  // namespace

// Each picture test exports from a window that windowWithARecording() has filled and shown, then
// reads the file back with Qt's own readers, so the checks rest on the file's content and not just
// on the export's return value.
class ExportTest : public scope_testing::ScopeTest {
  Q_OBJECT

  std::unique_ptr<ScopeWindow> windowWithARecording() {
    auto window = std::make_unique<ScopeWindow>(ScopeWindow::Library::kNotUsed);
    // 81 moments from 0 to 4000 ms, both ends included, for two axes: 162 samples.
    const auto recording = scope_testing::makeRecording({1, 2}, 50, 4);
    const QString path = scratchPath(QStringLiteral("picture.csv"));
    const QString error =
        vexa36scope::saveCsv(path, vexa36scope::shownData(recording, {1, 2}, 0, recording.lastMs()),
                             {1, 2}, recording.info);
    // QVERIFY expands to a plain return, which does not compile in a function that returns a
    // value, so a failed set-up aborts the run instead.
    if (!error.isEmpty() || !window->openRecording(path)) qFatal("no recording to export");
    window->resize(800, 600);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qFatal("the window does not show");
    return window;
  }

 private slots:
  void initTestCase() { QVERIFY(scratch.isValid()); }

  void pngHoldsThePlots() {
    const auto window = windowWithARecording();
    const QString path = scratchPath(QStringLiteral("plots.png"));
    QVERIFY2(window->exportPng(path), qPrintable(window->lastError()));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // An image's size counts pixels and a widget's size logical units, so the export has to draw
    // one pixel per unit.
    QCOMPARE(image.size(), window->plots()->size());
    // The threshold is well below the length of a line across an 800 pixel window, because blended
    // edge pixels do not count.
    QVERIFY(pixelsOfColour(image, kFirstAxisColour) > 200);
    // A moment sits at the same x in both plots, though their value labels
    // differ in width.
    const QRectF position = window->plots()->positionChart()->plotArea();
    const QRectF speed = window->plots()->speedChart()->plotArea();
    QVERIFY2(std::abs(position.left() - speed.left()) <= 1 &&
                 std::abs(position.right() - speed.right()) <= 1,
             qPrintable(QStringLiteral("%1..%2 and %3..%4")
                            .arg(position.left())
                            .arg(position.right())
                            .arg(speed.left())
                            .arg(speed.right())));
  }

  void svgHoldsThePlots() {
    const auto window = windowWithARecording();
    const QString path = scratchPath(QStringLiteral("plots.svg"));
    QVERIFY2(window->exportSvg(path), qPrintable(window->lastError()));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    // The view box has the widget's size, so one SVG unit stands for one unit on screen.
    QCOMPARE(renderer.viewBox().size(), window->plots()->size());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    // The lines as vectors, in the axis's colour, and the axis titles as text.
    QVERIFY(svg.contains(kFirstAxisColour.name().toLatin1()));
    QVERIFY(svg.contains("Speed (pulses/s)"));
    QVERIFY(svg.contains("Time (s)"));
    // Rendered, it shows the lines as the window does.
    QImage image(window->plots()->size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory. Without the fill, leftover pixels could be counted
    // as part of a line.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QVERIFY(pixelsOfColour(image, kFirstAxisColour) > 200);
  }

  void unwritableFilesAreReported_data() {
    QTest::addColumn<QString>("suffix");
    QTest::newRow("csv") << "csv";
    QTest::newRow("png") << "png";
    QTest::newRow("svg") << "svg";
  }

  void unwritableFilesAreReported() {
    QFETCH(QString, suffix);
    // With samples on show, the csv row fails because of its path and not because there is nothing
    // to export, which csvOfNothingIsRefused covers.
    const auto window = windowWithARecording();
    const QString path = scratchPath(QStringLiteral("no/such/folder/plots.") + suffix);
    const bool written = suffix == QLatin1String("csv")   ? window->exportCsv(path)
                         : suffix == QLatin1String("png") ? window->exportPng(path)
                                                          : window->exportSvg(path);
    QVERIFY(!written);
    QVERIFY2(window->lastError().startsWith(QStringLiteral("Could not write ") + path),
             qPrintable(window->lastError()));
    // The folder must not have been created on the way either, or the file could exist.
    QVERIFY(!QFile::exists(path));
  }

  void csvOfNothingIsRefused() {
    ScopeWindow window(ScopeWindow::Library::kNotUsed);
    // The scratch folder can be written to, so the refusal comes from the empty window alone, and
    // it must come before a file is created.
    QVERIFY(!window.exportCsv(scratchPath(QStringLiteral("nothing.csv"))));
    QCOMPARE(window.lastError(), QStringLiteral("There are no samples on show to export."));
    QVERIFY(!QFile::exists(scratchPath(QStringLiteral("nothing.csv"))));
  }
};

SCOPE_TEST(ExportTest);
#include "export_test.moc"
