// SPDX-License-Identifier: MIT
// The scope window: plots position and speed of up to four axes against time,
// live from the library or from a recorded file, and exports what it shows as
// CSV, PNG or SVG.
//
// Live sampling runs on a thread of its own at the chosen period; the plots
// are redrawn a few times a second. Hold freezes the view while sampling goes
// on, so that a moment can be looked at without losing what follows: releasing
// it shows the present again, and an export while held writes the held view.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>

#include "recording.h"
#include "sampler.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTimer;

namespace vexa36scope {

class ScopePlots;

class ScopeWindow : public QMainWindow {
  Q_OBJECT

 public:
  enum class Library {
    // A program of its own beside the programs that move the axes: auto_set
    // alone and raw reads, so that it changes nothing on the machine; the
    // position is the encoder count and the speed the measured one.
    kWatch,
    // A program of its own that programs the cards first (auto_set, then
    // init_board), which stops every running move; the speed is measured.
    kProgramCards,
    // Inside an application that has started the cards and runs the moves:
    // get_abs_pos, and the speed measured as in the other two.
    kStartedByOwner,
    kNotUsed,  // a viewer of recorded files
  };

  explicit ScopeWindow(Library library, QWidget* parent = nullptr);
  ~ScopeWindow() override;

  // The controls' settings. Axes: up to four, 0 for an unused place.
  void setAxes(const QList<int>& axes);
  QList<int> axes() const;
  void setPeriodMs(int periodMs);
  int periodMs() const;
  void setWindowSeconds(int seconds);  // 0: everything
  int windowSeconds() const;
  void setShowEncoder(bool show);
  // The machine's first axes, as many as the scope plots (the default).
  void setFirstAxes() { setAxes(firstAxes()); }
  // Puts back the axes, period, window and encoder choice of the last run
  // (per user, QSettings "Vexa36/vexa36-scope") and remembers every change
  // from then on. Saved axes that this machine lacks are left out.
  void restoreSettings();
  // The device named in exported files; by default the one the library opened.
  void setDeviceName(const QString& device) { deviceName_ = device; }

  // Returns false when sampling cannot start; problem() says why.
  bool startSampling();
  void stopSampling();
  // From a start until a stop, or until the window hears of a failure.
  bool sampling() const { return sampling_; }
  void setHeld(bool held);
  bool held() const { return held_; }

  // Shows samples read or made elsewhere, as a recorded file named `path`.
  void showRecording(Recording&& recording, const QString& path);
  // Each returns false on failure, lastError() then says why.
  bool openRecording(const QString& path);
  bool exportCsv(const QString& path);
  bool exportPng(const QString& path);
  bool exportSvg(const QString& path);
  QString lastError() const { return lastError_; }

  const Recording& recording() const { return recording_; }
  ShownData shown() const;
  // What keeps the window from sampling (shown above the plots), or empty.
  QString problem() const;
  ScopePlots* plots() const { return plots_; }
  // Redraws at once instead of at the next refresh.
  void refresh();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildActions();
  void buildMenus();
  void buildCentral();
  // The machine's first axes, as many as a window plots.
  QList<int> firstAxes() const;
  // Only the program that started the moves knows their speed unit: a
  // scope of its own shows the speed measured from the encoder's change.
  bool measuresSpeed() const;
  void saveSettings() const;
  qint64 windowMs() const;
  // The end of the shown time: the latest sample, or the moment of the hold.
  qint64 shownEndMs() const;
  void refreshWhileSampling();
  QWidget* buildControls();
  void setProblem(const QString& text);
  void updateControls();
  void updateStatus();
  void replot();
  void takeBatch(int run, const QList<Sample>& batch);
  void samplingFailed(int run, const QString& message);
  bool exportTo(const QString& path, const QString& error);
  // The menu entries: a file dialog, then the action, and a message box on failure.
  void chooseRecording();
  void chooseExport(const QString& title, const QString& filter, const QString& suffix,
                    bool (ScopeWindow::*save)(const QString&));

  Library library_;
  Recording recording_;
  QString recordingPath_;  // empty for live samples
  Sampler sampler_;
  QTimer* refreshTimer_;
  bool sampling_ = false;
  bool rememberSettings_ = false;
  bool newSamples_ = false;
  bool held_ = false;
  qint64 heldEndMs_ = 0;
  QString deviceName_;
  QString startFailure_;  // why the window could not start the cards
  QString lastError_;

  ScopePlots* plots_ = nullptr;
  QLabel* problemLabel_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QList<QSpinBox*> axisBoxes_;
  QCheckBox* encoderBox_ = nullptr;
  QComboBox* periodBox_ = nullptr;
  QComboBox* windowBox_ = nullptr;
  QAction* startAction_ = nullptr;
  QAction* stopAction_ = nullptr;
  QAction* holdAction_ = nullptr;
  QAction* openAction_ = nullptr;
  QAction* exportCsvAction_ = nullptr;
  QAction* exportPngAction_ = nullptr;
  QAction* exportSvgAction_ = nullptr;
  QAction* closeAction_ = nullptr;
};

}  // namespace vexa36scope
