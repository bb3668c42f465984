// SPDX-License-Identifier: MIT
// Pictures of the scope for the README, on the offscreen platform: a
// trapezoidal move, a move there and back, and a line of two axes, each
// sampled live on two simulated cards in real time; and the trapezoid as the
// scope on its own watches it.
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "api/library.h"
#include "platform/sim_transport.h"
#include "scope_window.h"
#include "vexa36.h"
#include "vexa36_results.h"
#include "vexa36sim/driver.h"

namespace {

using vexa36scope::ScopeWindow;

struct Scene {
  const char* name;
  QList<int> axes;
  std::function<bool()> move;  // starts the moves and waits for their end
  // As the demo opens it, or as the program on its own watches (encoder
  // count and measured speed, at the window's default size).
  ScopeWindow::Library library = ScopeWindow::Library::kStartedByOwner;
};

// Whether a call succeeded, as its convention in vexa36_results.h has it.
#define SUCCEEDED(function, ...) \
  (!vexa36_result_failed(VEXA36_RESULT_##function, function(__VA_ARGS__)))

bool waitUntilIdle(const QList<int>& axes) {
  for (int waited = 0; waited < 20000; waited += 10) {
    bool moving = false;
    for (int axis : axes) moving = moving || check_done(axis) != 0;
    if (!moving) return true;
    QTest::qWait(10);
  }
  return false;
}

// A profile whose ramps take a visible share of the move.
bool setProfile(int axis) {
  return SUCCEEDED(set_maxspeed, axis, 10000) && SUCCEEDED(set_profile, axis, 500, 8000, 20000);
}

bool trapezoid() {
  return setProfile(1) && SUCCEEDED(fast_pmove, 1, 12000) && waitUntilIdle({1});
}

bool thereAndBack() {
  if (!setProfile(1) || !SUCCEEDED(fast_pmove, 1, 8000) || !waitUntilIdle({1})) return false;
  QTest::qWait(300);
  return SUCCEEDED(fast_pmove, 1, -8000) && waitUntilIdle({1});
}

bool lineOfTwoAxes() {
  return setProfile(1) && setProfile(2) && SUCCEEDED(set_vector_profile, 500, 8000, 20000) &&
         SUCCEEDED(fast_line2, 1, 12000, 2, -5000) && waitUntilIdle({1, 2});
}

// The picture in its 256 most used colours: plots are mostly flat colours,
// and a palette keeps the README's pictures small without a visible change.
QImage withPalette(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> uses;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) ++uses[line[x]];
  }
  QList<QPair<int, QRgb>> byUse;
  for (auto it = uses.cbegin(); it != uses.cend(); ++it) byUse.append({it.value(), it.key()});
  std::sort(byUse.begin(), byUse.end(), std::greater<>());
  QList<QRgb> palette;
  for (qsizetype i = 0; i < byUse.size() && i < 256; ++i) palette << byUse[i].second;
  return rgb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

bool render(const Scene& scene, const QDir& folder) {
  vexa36sim::Options options;
  options.cards = 2;
  if (!vexa36::library_load(
          vexa36::make_sim_transport(std::make_shared<vexa36sim::Driver>(options)))) {
    return false;
  }
  bool ok = auto_set() == 8 && init_board() == 2;
  if (ok) {
    ScopeWindow window(scene.library);
    window.setDeviceName(QStringLiteral("sim:cards=2"));
    window.setAxes(scene.axes);
    window.setShowEncoder(false);
    if (scene.library == ScopeWindow::Library::kStartedByOwner) window.resize(960, 640);
    window.show();
    ok = window.startSampling();
    QTest::qWait(300);
    ok = ok && scene.move();
    QTest::qWait(300);
    window.stopSampling();
    window.setWindowSeconds(0);
    QTest::qWait(100);  // the plots line up after their layout
    const QString path =
        folder.filePath(QStringLiteral("scope-%1.png").arg(QLatin1String(scene.name)));
    ok = ok && withPalette(window.grab().toImage()).save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  }
  vexa36::library_unload();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
  if (!QDir().mkpath(folder.path())) return 1;
  const Scene scenes[] = {{"trapezoid", {1}, trapezoid},
                          {"there-and-back", {1}, thereAndBack},
                          {"line", {1, 2}, lineOfTwoAxes},
                          {"watching", {1}, trapezoid, ScopeWindow::Library::kWatch}};
  bool ok = true;
  for (const Scene& scene : scenes) ok = render(scene, folder) && ok;
  return ok ? 0 : 1;
}
