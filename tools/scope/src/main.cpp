// SPDX-License-Identifier: MIT
// vexa36-scope: the scope window as a program of its own. It starts the cards
// as every application does (auto_set, then init_board) and samples at once;
// with --open it shows a recorded file instead and leaves the cards alone.
#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "recording.h"
#include "scope_window.h"

namespace {

using vexa36scope::ScopeWindow;

struct Settings {
  QString openPath;
  QList<int> axes;
  int periodMs = 10;
  std::optional<int> windowSeconds;  // unset: 10 s live, everything of a file
  bool encoder = false;
};

bool displayAvailable() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

std::optional<QList<int>> parseAxes(const QString& text) {
  QList<int> axes;
  for (const QString& part : text.split(QLatin1Char(','))) {
    bool ok = false;
    const int axis = part.trimmed().toInt(&ok);
    if (!ok || axis < 1 || axis > vexa36scope::kHighestAxis) return std::nullopt;
    axes << axis;
  }
  if (axes.isEmpty() || axes.size() > vexa36scope::kMaxPlottedAxes) return std::nullopt;
  return axes;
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
       QStringLiteral("Axes to plot, up to four (default: the first four)."),
       QStringLiteral("list")},
      {QStringLiteral("period"), QStringLiteral("Sampling period, 1..1000 ms (default 10)."),
       QStringLiteral("ms")},
      {QStringLiteral("window"), QStringLiteral("Time window in seconds, or 'all' (default 10)."),
       QStringLiteral("s")},
      {QStringLiteral("encoder"), QStringLiteral("Also plot the encoder counts.")},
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
  if (parser.isSet(QStringLiteral("axes"))) {
    const auto axes = parseAxes(parser.value(QStringLiteral("axes")));
    if (!axes) {
      error = QStringLiteral("--axes takes one to four axis numbers 1..24, such as 1,2");
      return std::nullopt;
    }
    settings.axes = *axes;
  }
  if (parser.isSet(QStringLiteral("period"))) {
    bool ok = false;
    settings.periodMs = parser.value(QStringLiteral("period")).toInt(&ok);
    if (!ok || settings.periodMs < 1 || settings.periodMs > 1000) {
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
  ScopeWindow window(viewer ? ScopeWindow::Library::kNotUsed : ScopeWindow::Library::kStartIt);
  window.setPeriodMs(settings->periodMs);
  window.setShowEncoder(settings->encoder);
  if (viewer && !window.openRecording(settings->openPath)) {
    std::fprintf(stderr, "vexa36-scope: %s\n", qPrintable(window.lastError()));
    return 1;
  }
  if (!settings->axes.isEmpty()) window.setAxes(settings->axes);
  if (settings->windowSeconds) window.setWindowSeconds(*settings->windowSeconds);
  window.show();
  // Live, it samples at once; a refusal (cards not started, an axis out of
  // range) shows its reason in the window.
  if (!viewer) window.startSampling();
  return QApplication::exec();
}
