// SPDX-License-Identifier: MIT
// Figure 10: the scope's redraw and memory. 10a: one redraw of a window of the
// default size showing everything of 4,000,000 samples (four axes every
// millisecond for 1000 s) against the redraw of its last 10 s, in turn in
// the same run: a redraw must cost about the plot's width, not the history.
// 10b: the bytes a kept sample takes, its summaries included. Offscreen Qt.
#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <cmath>
#include <cstdio>
#include <string>

#include "common/interleave.h"
#include "common/results.h"
#include "common/sim_system.h"
#include "plots.h"
#include "recording.h"
#include "scope_window.h"

namespace {

using vexa36bench::Paired;
using vexa36bench::report;
using vexa36scope::Recording;
using vexa36scope::ScopeWindow;

constexpr int kAxes = 4;
constexpr qint64 kTicks = 1'000'000;  // 1000 s at 1 ms: 4,000,000 samples

// Moves there and back of different lengths on each axis, with speeds to match.
Recording history() {
  Recording recording;
  recording.info = {1, QStringLiteral("bench")};
  for (qint64 ms = 0; ms < kTicks; ++ms) {
    for (int axis = 1; axis <= kAxes; ++axis) {
      const double phase = static_cast<double>(ms) / (2000.0 * axis);
      const auto position = static_cast<int>(100'000.0 * axis * std::sin(phase));
      const double speed = std::abs(100'000.0 * axis * std::cos(phase) / (2.0 * axis));
      recording.append({ms, axis, position, position, speed, std::abs(position) > 10 ? 0x80 : 0});
    }
  }
  return recording;
}

std::int64_t wall_ns() {
  static QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return clock.nsecsElapsed();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = vexa36bench::take_results_folder(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  Recording recording = history();
  const double bytesPerSample =
      static_cast<double>(recording.bytesUsed()) / static_cast<double>(recording.size());
  char memory[160];
  std::snprintf(memory, sizeof memory, "%zu samples in %.1f MiB (capacity %zu samples)",
                recording.size(), static_cast<double>(recording.bytesUsed()) / (1 << 20),
                Recording::kDefaultCapacity);

  ScopeWindow window(ScopeWindow::Library::kNotUsed);
  window.showRecording(std::move(recording), QStringLiteral("bench.csv"));
  window.show();
  QApplication::processEvents();
  // One redraw as the window makes it while sampling: the lines and scales
  // from the samples, then the plots painted.
  const auto redraws = [&](int seconds) {
    return [&window, seconds](int n) {
      window.setWindowSeconds(seconds);
      for (int i = 0; i < n; ++i) {
        window.refresh();
        window.plots()->repaint();
      }
    };
  };
  constexpr int kRounds = 21;
  constexpr int kPerBatch = 3;
  const double load = vexa36bench::load_average();
  const Paired paired =
      vexa36bench::interleave(redraws(0), redraws(10), kRounds, kPerBatch, wall_ns);
  char context[120];
  std::snprintf(context, sizeof context, "; load average %.2f -> %.2f", load,
                vexa36bench::load_average());
  report(folder,
         {"10a", "scope redraw, window all of 4 M samples / last 10 s", paired.ratio, "<= 2.00",
          paired.ratio <= 2.0, vexa36bench::describe(paired, "all", "10 s") + context});
  report(folder, {"10b", "scope memory per kept sample, summaries included (bytes)", bytesPerSample,
                  "<= 28", bytesPerSample <= 28, memory});
  return 0;
}
