// SPDX-License-Identifier: MIT
// vexa36-scope: the scope window as a program of its own. It watches: it
// counts the cards (auto_set) and reads the axes through the raw register
// exports, changing nothing on the machine, so that moves other programs run
// go on undisturbed; --program-cards programs them first (init_board), which
// stops every running move. With --open it shows a recorded file instead and
// leaves the cards alone.
#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "axes_option.h"
#include "recording.h"
#include "scope_window.h"

namespace {

using vexa36scope::ScopeWindow;

struct Settings {
  QString openPath;
  std::optional<vexa36scope::AxesOption> axes;  // unset: as the last run left them
  std::optional<int> periodMs;
  std::optional<int> windowSeconds;  // unset: 10 s live, everything of a file
  bool encoder = false;
  bool programCards = false;
};

bool displayAvailable() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// The settings, or a message for a bad option (the program then ends with 2).
std::optional<Settings> parseSettings(const QCoreApplication& app, QString& error) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Plots position and speed of up to four axes against time, live or from a file that "
      "`vexa36 record` wrote. The device comes from VEXA36_DEVICE, as for every program of "
      "the library."));
  parser.addHelpOption();
  parser.addOptions({
      {QStringLiteral("open"), QStringLiteral("Show a recorded CSV file instead of sampling."),
       QStringLiteral("file")},
      {QStringLiteral("axes"),
       QStringLiteral("Axes to plot, up to four: 1,3 or 1-4 or all (the first four). "
                      "Default: those of the last run."),
       QStringLiteral("list")},
      {QStringLiteral("period"),
       QStringLiteral("Sampling period, 1..1000 ms (default: the last run's, first 10)."),
       QStringLiteral("ms")},
      {QStringLiteral("window"),
       QStringLiteral("Time window in seconds, or 'all' (default: the last run's, first 10)."),
       QStringLiteral("s")},
      {QStringLiteral("encoder"), QStringLiteral("Also plot the encoder counts.")},
      {QStringLiteral("program-cards"),
       QStringLiteral("Program the cards (init_board) before sampling, as a program that "
                      "moves them does. This stops every move that another program is running. "
                      "Without it the scope changes nothing on the machine.")},
  });
  // parse(), not process(): process() ends the program itself, with 1, on an
  // unknown option.
  if (!parser.parse(app.arguments())) {
    error = parser.errorText();
    return std::nullopt;
  }
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  Settings settings;
  settings.openPath = parser.value(QStringLiteral("open"));
  settings.encoder = parser.isSet(QStringLiteral("encoder"));
  settings.programCards = parser.isSet(QStringLiteral("program-cards"));
  if (parser.isSet(QStringLiteral("axes"))) {
    QString why;
    settings.axes = vexa36scope::parseAxesOption(parser.value(QStringLiteral("axes")), why);
    if (!settings.axes) {
      error = QStringLiteral("--axes %1: %2").arg(parser.value(QStringLiteral("axes")), why);
      return std::nullopt;
    }
  }
  if (parser.isSet(QStringLiteral("period"))) {
    bool ok = false;
    settings.periodMs = parser.value(QStringLiteral("period")).toInt(&ok);
    if (!ok || *settings.periodMs < 1 || *settings.periodMs > 1000) {
      error = QStringLiteral("--period takes a period of 1..1000 ms");
      return std::nullopt;
    }
  }
  if (parser.isSet(QStringLiteral("window"))) {
    const QString window = parser.value(QStringLiteral("window"));
    bool ok = window == QLatin1String("all");
    settings.windowSeconds = ok ? 0 : window.toInt(&ok);
    if (!ok || *settings.windowSeconds < 0) {
      error = QStringLiteral("--window takes a number of seconds or 'all'");
      return std::nullopt;
    }
  }
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  if (!displayAvailable()) {
    std::fprintf(stderr, "%s: no display found; run it under a virtual one: xvfb-run -a %s\n",
                 argv[0], argv[0]);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vexa36-scope"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QString error;
  const std::optional<Settings> settings = parseSettings(app, error);
  if (!settings) {
    std::fprintf(stderr, "vexa36-scope: %s\n", qPrintable(error));
    return 2;
  }
  const bool viewer = !settings->openPath.isEmpty();
  ScopeWindow window(viewer                   ? ScopeWindow::Library::kNotUsed
                     : settings->programCards ? ScopeWindow::Library::kProgramCards
                                              : ScopeWindow::Library::kWatch);
  // Live, the choices of the last run come back; the options given override them.
  if (!viewer) window.restoreSettings();
  if (settings->periodMs) window.setPeriodMs(*settings->periodMs);
  if (settings->encoder) window.setShowEncoder(true);
  if (viewer && !window.openRecording(settings->openPath)) {
    std::fprintf(stderr, "vexa36-scope: %s\n", qPrintable(window.lastError()));
    return 1;
  }
  if (settings->axes && settings->axes->all) window.setFirstAxes();
  if (settings->axes && !settings->axes->all) window.setAxes(settings->axes->axes);
  if (settings->windowSeconds) window.setWindowSeconds(*settings->windowSeconds);
  window.show();
  // Live, it samples at once; a refusal (cards not started, an axis out of
  // range) shows its reason in the window, and on standard error for a
  // terminal's user.
  if (!viewer && !window.startSampling()) {
    std::fprintf(stderr, "vexa36-scope: %s\n", qPrintable(window.problem()));
  }
  return QApplication::exec();
}
