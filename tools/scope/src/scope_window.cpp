// SPDX-License-Identifier: MIT
#include "scope_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "machine.h"
#include "plots.h"
#include "recording_csv.h"
#include "vexa36.h"

namespace vexa36scope {

namespace {

// The plots are redrawn this often while sampling: smooth to the eye, and
// a small share of a core even with four axes at a 1 ms period.
constexpr int kRefreshMs = 50;
constexpr int kDefaultPeriodMs = 10;
constexpr int kDefaultWindowSeconds = 10;
const int kPeriodsMs[] = {1, 2, 5, 10, 20, 50, 100};
// buildControls shows 0 as "All"; windowMs() passes it on as 0.
const int kWindowsSeconds[] = {5, 10, 30, 60, 0};

QString axesText(const QList<int>& axes) {
  QStringList numbers;
  for (int axis : axes) numbers << QString::number(axis);
  return numbers.join(QStringLiteral(", "));
}

// "axis 1", "axes 1, 2".
QString axesLabel(const QList<int>& axes) {
  return (axes.size() == 1 ? ScopeWindow::tr("axis %1") : ScopeWindow::tr("axes %1"))
      .arg(axesText(axes));
}

// Two decimals, so 11500 ms reads "11.50".
QString secondsText(qint64 ms) {
  return QString::number(static_cast<double>(ms) / 1000.0, 'f', 2);
}

// Where the program keeps its choices between runs.
QSettings scopeSettings() {
  // QSettings cannot be copied: returning the fresh object directly is what makes this compile.
  return QSettings(QStringLiteral("Vexa36"), QStringLiteral("vexa36-scope"));
}

// A value the box lacks leaves the selection as it was, so setPeriodMs and setWindowSeconds add a
// missing entry before they call this.
void selectData(QComboBox* box, int value) {
  const int index = box->findData(value);
  if (index >= 0) box->setCurrentIndex(index);
}

}  // namespace

ScopeWindow::ScopeWindow(Library library, QWidget* parent)
    : QMainWindow(parent), library_(library), refreshTimer_(new QTimer(this)) {
  setObjectName(QStringLiteral("ScopeWindow"));
  setWindowTitle(tr("Vexa36 scope"));
  deviceName_ = deviceName();
  // The order matters: buildMenus uses the actions made here and creates the control boxes, and
  // buildCentral creates the plots and the problem label that the steps below write to.
  buildActions();
  buildMenus();
  buildCentral();
  resize(900, 640);

  refreshTimer_->setInterval(kRefreshMs);
  connect(refreshTimer_, &QTimer::timeout, this, &ScopeWindow::refreshWhileSampling);
  // Batches come from the sampling thread and are queued to this one, so recording_ is touched by
  // the window's thread alone and needs no lock.
  connect(&sampler_, &Sampler::sampled, this, &ScopeWindow::takeBatch);
  connect(&sampler_, &Sampler::failed, this, &ScopeWindow::samplingFailed);

  // Inside an application that started the cards, and in a viewer, nothing is started here. The
  // failure text is kept, because startSampling refuses with it at each later attempt.
  if (library_ == Library::kWatch || library_ == Library::kProgramCards) {
    startFailure_ = startCards(library_ == Library::kWatch ? Start::kWatch : Start::kProgram);
    setProblem(startFailure_);
  }
  plots_->setSpeedMeasured(measuresSpeed());
  plots_->setPositionFromEncoder(library_ == Library::kWatch);
  if (library_ == Library::kWatch) {
    // The upper plot is the encoder count already.
    encoderBox_->setEnabled(false);
    encoderBox_->setToolTip(
        tr("The position plot shows the encoder count: watching, the scope "
           "reads no absolute position"));
  }
  // This also asks for a save, which does nothing yet: rememberSettings_ is false until
  // restoreSettings has run, so the defaults never overwrite the last run's choices.
  setAxes(firstAxes());
  updateControls();
  updateStatus();
}

ScopeWindow::~ScopeWindow() {
  // Before the members go: the sampling thread reports to this window.
  sampler_.stop();
}

void ScopeWindow::buildCentral() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  problemLabel_ = new QLabel(central);
  problemLabel_->setObjectName(QStringLiteral("problemLabel"));
  problemLabel_->setWordWrap(true);
  problemLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  problemLabel_->setStyleSheet(QStringLiteral(
      "QLabel { background: #fdecea; color: #7a1c1c; border: 1px solid #e6a8a3; padding: 6px; }"));
  problemLabel_->hide();
  plots_ = new ScopePlots(central);
  layout->addWidget(problemLabel_);
  layout->addWidget(plots_, 1);
  setCentralWidget(central);
  statusLabel_ = new QLabel(this);
  statusLabel_->setObjectName(QStringLiteral("statusLabel"));
  statusBar()->addWidget(statusLabel_, 1);
}

bool ScopeWindow::measuresSpeed() const {
  // get_rate counts in the unit of the process that started the move, so
  // even inside an application it is wrong for another program's move on a
  // shared machine; the change of the encoder is right for every move.
  return library_ != Library::kNotUsed;
}

QList<int> ScopeWindow::firstAxes() const {
  // A viewer does not ask the library. With no axis reported the answer is axis 1, so that the
  // boxes are not all off; with two reported it is 1 and 2.
  const int count = library_ == Library::kNotUsed ? 0 : get_max_axe();
  if (count <= 0) return {1};
  QList<int> axes;
  for (int axis = 1; axis <= count && axis <= kMaxPlottedAxes; ++axis) axes << axis;
  return axes;
}

void ScopeWindow::buildActions() {
  auto make = [this](const char* name, const QString& text, const QKeySequence& key) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    return action;
  };
  startAction_ = make("startAction", tr("&Start"), QKeySequence(Qt::Key_F5));
  startAction_->setToolTip(tr("Start sampling the chosen axes (the plots start again at 0 s)"));
  // A refusal shows its reason above the plots.
  connect(startAction_, &QAction::triggered, this, [this] { startSampling(); });
  stopAction_ = make("stopAction", tr("S&top"), QKeySequence(Qt::SHIFT | Qt::Key_F5));
  connect(stopAction_, &QAction::triggered, this, &ScopeWindow::stopSampling);
  holdAction_ = make("holdAction", tr("&Hold"), QKeySequence(Qt::Key_Space));
  holdAction_->setCheckable(true);
  holdAction_->setToolTip(tr("Freeze the view; sampling goes on, and releasing shows the present"));
  connect(holdAction_, &QAction::toggled, this, &ScopeWindow::setHeld);
  openAction_ = make("openAction", tr("&Open recording..."), QKeySequence::Open);
  connect(openAction_, &QAction::triggered, this, &ScopeWindow::chooseRecording);
  exportCsvAction_ = make("exportCsvAction", tr("Export &CSV..."), QKeySequence::Save);
  connect(exportCsvAction_, &QAction::triggered, this, [this] {
    chooseExport(tr("Export the shown samples as CSV"), tr("CSV files (*.csv)"),
                 QStringLiteral("csv"), &ScopeWindow::exportCsv);
  });
  exportPngAction_ = make("exportPngAction", tr("Export &PNG..."), QKeySequence());
  connect(exportPngAction_, &QAction::triggered, this, [this] {
    chooseExport(tr("Export the plots as PNG"), tr("PNG images (*.png)"), QStringLiteral("png"),
                 &ScopeWindow::exportPng);
  });
  exportSvgAction_ = make("exportSvgAction", tr("Export S&VG..."), QKeySequence());
  connect(exportSvgAction_, &QAction::triggered, this, [this] {
    chooseExport(tr("Export the plots as SVG"), tr("SVG images (*.svg)"), QStringLiteral("svg"),
                 &ScopeWindow::exportSvg);
  });
  closeAction_ = make("closeAction", tr("&Close"), QKeySequence::Close);
  connect(closeAction_, &QAction::triggered, this, &QWidget::close);
}

void ScopeWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(openAction_);
  file->addSeparator();
  file->addActions({exportCsvAction_, exportPngAction_, exportSvgAction_});
  file->addSeparator();
  file->addAction(closeAction_);
  QMenu* sampling = menuBar()->addMenu(tr("&Sampling"));
  sampling->addActions({startAction_, stopAction_, holdAction_});

  QToolBar* bar = addToolBar(tr("Sampling"));
  bar->setObjectName(QStringLiteral("samplingBar"));
  bar->setMovable(false);
  // The same action objects as in the menu, so that the enabled and checked states agree in both
  // places.
  bar->addActions({startAction_, stopAction_, holdAction_});
  bar->addSeparator();
  bar->addWidget(buildControls());
}

QWidget* ScopeWindow::buildControls() {
  auto* controls = new QWidget(this);
  auto* row = new QHBoxLayout(controls);
  row->setContentsMargins(4, 0, 4, 0);
  row->addWidget(new QLabel(tr("Axes:"), controls));
  // axisBoxes_ is filled in the order of the places; setAxes and axes() rely on that order.
  for (int place = 1; place <= kMaxPlottedAxes; ++place) {
    auto* box = new QSpinBox(controls);
    box->setObjectName(QStringLiteral("axis%1Box").arg(place));
    box->setRange(0, kHighestAxis);
    // The special text replaces the lowest value of the range, so 0 shows as "off".
    box->setSpecialValueText(tr("off"));
    box->setToolTip(tr("Axis plotted in place %1 (off: none)").arg(place));
    connect(box, &QSpinBox::valueChanged, this, &ScopeWindow::replot);
    row->addWidget(box);
    axisBoxes_ << box;
  }
  encoderBox_ = new QCheckBox(tr("Encoder"), controls);
  encoderBox_->setObjectName(QStringLiteral("encoderBox"));
  encoderBox_->setToolTip(tr("Also plot the encoder count, dashed, beside the position"));
  connect(encoderBox_, &QCheckBox::toggled, this, &ScopeWindow::replot);
  row->addSpacing(8);
  row->addWidget(encoderBox_);

  periodBox_ = new QComboBox(controls);
  periodBox_->setObjectName(QStringLiteral("periodBox"));
  // The number is stored as the entry's data, and periodMs() reads it from there, so the
  // translated text never has to be parsed.
  for (int ms : kPeriodsMs) periodBox_->addItem(tr("%1 ms").arg(ms), ms);
  selectData(periodBox_, kDefaultPeriodMs);
  row->addSpacing(8);
  row->addWidget(new QLabel(tr("Period:"), controls));
  row->addWidget(periodBox_);

  windowBox_ = new QComboBox(controls);
  windowBox_->setObjectName(QStringLiteral("windowBox"));
  for (int seconds : kWindowsSeconds) {
    windowBox_->addItem(seconds == 0 ? tr("All") : tr("Last %1 s").arg(seconds), seconds);
  }
  selectData(windowBox_, kDefaultWindowSeconds);
  // Connected only after the entries are added and the default is chosen: each of those changes
  // would call refresh() while plots_ is still null, since buildCentral runs later.
  connect(windowBox_, &QComboBox::currentIndexChanged, this, &ScopeWindow::refresh);
  row->addSpacing(8);
  row->addWidget(new QLabel(tr("Window:"), controls));
  row->addWidget(windowBox_);
  return controls;
}

void ScopeWindow::setAxes(const QList<int>& axes) {
  // Places beyond the list are set to 0: {3} gives 3 in the first box and "off" in the rest. The
  // boxes' signals are blocked so that the plots are set up once, after the last box; the blocked
  // signals would also have saved the choice, hence the explicit save at the end.
  for (int place = 0; place < axisBoxes_.size(); ++place) {
    const QSignalBlocker quiet(axisBoxes_[place]);
    axisBoxes_[place]->setValue(axes.value(place, 0));
  }
  replot();
  saveSettings();
}

// Leaves out unused places and repeated axes and keeps the order of the boxes: 2, off, 2, 1 gives
// 2, 1. The result may therefore be shorter than the row of boxes, or empty.
QList<int> ScopeWindow::axes() const {
  QList<int> chosen;
  for (const QSpinBox* box : axisBoxes_) {
    if (box->value() > 0 && !chosen.contains(box->value())) chosen << box->value();
  }
  return chosen;
}

void ScopeWindow::setPeriodMs(int periodMs) {
  // A period outside the standard list gets an entry of its own at the end, so 25 ms would stand
  // after 100 ms.
  if (periodBox_->findData(periodMs) < 0) periodBox_->addItem(tr("%1 ms").arg(periodMs), periodMs);
  selectData(periodBox_, periodMs);
}

int ScopeWindow::periodMs() const {
  return periodBox_->currentData().toInt();
}

void ScopeWindow::setWindowSeconds(int seconds) {
  // 0 is found as the "All" entry, so no "Last 0 s" is ever added.
  if (windowBox_->findData(seconds) < 0) {
    windowBox_->addItem(tr("Last %1 s").arg(seconds), seconds);
  }
  selectData(windowBox_, seconds);
}

int ScopeWindow::windowSeconds() const {
  return windowBox_->currentData().toInt();
}

void ScopeWindow::setShowEncoder(bool show) {
  // Watching, the position line is the encoder count: no second line of it.
  encoderBox_->setChecked(show && library_ != Library::kWatch);
}

bool ScopeWindow::startSampling() {
  if (library_ == Library::kNotUsed) {
    setProblem(tr("This window shows a recorded file; it does not sample."));
    return false;
  }
  const QList<int> chosen = axes();
  // A failed start of the cards comes before any complaint about the axes. An empty result clears
  // the message of an earlier refusal.
  setProblem(startFailure_.isEmpty() ? checkAxes(chosen) : startFailure_);
  if (!problem().isEmpty()) return false;
  // Past all the checks: a refused start leaves the earlier samples and their title in place.
  recording_.clear();
  recording_.info = {periodMs(), deviceName_};
  recordingPath_.clear();
  setWindowTitle(tr("Vexa36 scope"));
  Sampler::Reading reading;
  reading.access =
      library_ == Library::kWatch ? vexa36rec::Access::kRaw : vexa36rec::Access::kProgrammed;
  // Only the program that started the moves knows their speed unit.
  reading.measuredSpeed = measuresSpeed();
  sampler_.start(chosen, periodMs(), reading);
  sampling_ = true;
  // Sets the interval afresh, since refreshWhileSampling may have lengthened it during an earlier
  // run.
  refreshTimer_->start(kRefreshMs);
  replot();
  updateControls();
  return true;
}

void ScopeWindow::stopSampling() {
  // Returns only when the thread has ended, so no further batch can be queued behind the ones
  // taken below. Calling it with no sampling running is allowed, and closeEvent does so.
  sampler_.stop();
  sampling_ = false;
  refreshTimer_->stop();
  // Batches of the last period may still be queued: take them first.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
  // The timer is stopped, so nothing else would draw the batches just taken. A queued failure may
  // also have been delivered there, in which case samplingFailed has already run this method once
  // from within itself.
  refresh();
  updateControls();
}

void ScopeWindow::setHeld(bool held) {
  held_ = held;
  // Stored on release too, where it has no effect: shownEndMs() looks at it only while held.
  heldEndMs_ = recording_.lastMs();
  {
    // The action's toggled signal leads back here; without the blocker, a call from code would run
    // the whole method twice.
    const QSignalBlocker quiet(holdAction_);
    holdAction_->setChecked(held);
  }
  refresh();
}

void ScopeWindow::takeBatch(int run, const QList<Sample>& batch) {
  // After a restart the run number has gone from, say, 1 to 2, and a batch still queued from run 1
  // must not mix its times with the new ones.
  if (run != sampler_.run()) return;
  recording_.append(batch);
  // Only marks the change; the timer does the drawing, so a 1 ms period does not ask for a
  // thousand redraws a second.
  newSamples_ = true;
}

void ScopeWindow::samplingFailed(int run, const QString& message) {
  if (run != sampler_.run()) return;
  // Stopping comes first, to end the timer and free the controls; the samples taken before the
  // failure stay on show under the message.
  stopSampling();
  setProblem(message);
}

qint64 ScopeWindow::windowMs() const {
  // Widened before multiplying: as an int, the product would overflow above 2147483 s. 10 s gives
  // 10000, and 0 stays 0.
  return static_cast<qint64>(windowSeconds()) * 1000;
}

qint64 ScopeWindow::shownEndMs() const {
  return held_ ? heldEndMs_ : recording_.lastMs();
}

ShownData ScopeWindow::shown() const {
  // Uses the same window and end as refresh(), so that an exported CSV covers the time the plots
  // show.
  return shownData(recording_, axes(), windowMs(), shownEndMs());
}

// For a change of the lines themselves, the axes or the encoder; new samples on the same lines
// need only refresh().
void ScopeWindow::replot() {
  plots_->setAxes(axes(), encoderBox_->isChecked());
  refresh();
}

void ScopeWindow::refresh() {
  newSamples_ = false;
  plots_->showData(shownSpan(recording_, windowMs(), shownEndMs()));
  updateStatus();
}

void ScopeWindow::refreshWhileSampling() {
  // While held, newSamples_ stays set and nothing is drawn; setHeld redraws by itself on release.
  if (!newSamples_ || held_) return;
  QElapsedTimer cost;
  cost.start();
  refresh();
  // On a slow machine the redraws come less often, so that they never take
  // more than a tenth of the time.
  refreshTimer_->setInterval(std::max<int>(kRefreshMs, 10 * static_cast<int>(cost.elapsed())));
}

// The label's text is the only place the message is kept: problem() reads it back, and
// startSampling decides by it.
void ScopeWindow::setProblem(const QString& text) {
  problemLabel_->setText(text);
  problemLabel_->setVisible(!text.isEmpty());
}

QString ScopeWindow::problem() const {
  return problemLabel_->text();
}

// Has to follow each change of sampling_. The encoder and window boxes are left alone here,
// because they change only the view, and a viewer keeps its axis boxes to choose among the file's
// axes.
void ScopeWindow::updateControls() {
  const bool live = library_ != Library::kNotUsed;
  const bool running = sampling();
  startAction_->setEnabled(live && !running);
  stopAction_->setEnabled(running);
  // What is sampled is fixed while sampling runs.
  for (QSpinBox* box : axisBoxes_) box->setEnabled(!running);
  periodBox_->setEnabled(live && !running);
  if (!live) startAction_->setToolTip(tr("This window shows a recorded file"));
}

void ScopeWindow::updateStatus() {
  QString text;
  // Measured from the oldest sample still kept, not from the start: samples from 2500 to 14000 ms
  // give 11.50 s.
  const QString span = secondsText(recording_.lastMs() - recording_.firstMs());
  // A path marks a recorded file; startSampling clears it, so live samples reach the cases below.
  if (!recordingPath_.isEmpty()) {
    text = tr("%1: %2, period %3 ms, %4 s, %5 samples")
               .arg(QFileInfo(recordingPath_).fileName(), axesLabel(recording_.axes()))
               .arg(recording_.info.periodMs)
               .arg(span)
               .arg(recording_.size());
  } else if (sampling()) {
    // The boxes are locked while sampling, so they still tell what is being sampled.
    text = tr("Sampling %1 every %2 ms: %3 s, %4 samples")
               .arg(axesLabel(axes()))
               .arg(periodMs())
               .arg(span)
               .arg(recording_.size());
  } else if (!recording_.empty()) {
    // Once stopped, the boxes can be changed, so axes and period come from the recording instead.
    text = tr("Stopped: %1 every %2 ms, %3 s, %4 samples")
               .arg(axesLabel(recording_.axes()))
               .arg(recording_.info.periodMs)
               .arg(span)
               .arg(recording_.size());
  } else {
    text = library_ == Library::kNotUsed ? tr("Open a recorded file (File > Open)")
                                         : tr("Press Start to sample the chosen axes");
  }
  if (recording_.droppedOldest()) text += tr(" (the oldest samples were let go)");
  if (held_) {
    text = (sampling() ? tr("Held at %1 s; sampling goes on. ") : tr("Held at %1 s. "))
               .arg(secondsText(heldEndMs_)) +
           text;
  }
  statusLabel_->setText(text);
}

bool ScopeWindow::openRecording(const QString& path) {
  // Read into a local first: a file that cannot be read leaves the window's present samples and
  // view untouched.
  Recording read;
  const QString error = loadCsv(path, read);
  if (!error.isEmpty()) {
    lastError_ = tr("%1 is not a recording the scope can show: %2")
                     .arg(QDir::toNativeSeparators(path), error);
    return false;
  }
  lastError_.clear();
  showRecording(std::move(read), path);
  return true;
}

void ScopeWindow::showRecording(Recording&& recording, const QString& path) {
  // Stopping takes the batches still queued into the old recording; done after the exchange, they
  // would end up among the file's samples.
  if (sampling()) stopSampling();
  recording_ = std::move(recording);
  recordingPath_ = path;
  setWindowTitle(tr("Vexa36 scope - %1").arg(QFileInfo(path).fileName()));
  // The hold ends with the samples it belonged to, since heldEndMs_ is a time among them.
  held_ = false;
  holdAction_->setChecked(false);
  // The whole file, in the first four of its axes.
  setWindowSeconds(0);
  // Draws the file even if no box changes its value, whereas the window box redraws only when its
  // selection changes.
  setAxes(recording_.axes().mid(0, kMaxPlottedAxes));
  // A file without samples counts as opened, with a notice above the plots; any other file
  // replaces or clears the notice of the one before.
  if (recording_.empty()) {
    setProblem(tr("%1 holds no samples.").arg(QFileInfo(path).fileName()));
  } else if (recording_.axes().size() > kMaxPlottedAxes) {
    setProblem(tr("The file holds axes %1; the plots show four of them at a time: choose them "
                  "in the axis boxes.")
                   .arg(axesText(recording_.axes())));
  } else {
    setProblem({});
  }
  updateControls();
}

// The common end of the three exports: turns the writer's message, empty on success, into the
// returned flag and lastError_.
bool ScopeWindow::exportTo(const QString& path, const QString& error) {
  if (error.isEmpty()) {
    lastError_.clear();
    // Shown for 5 seconds, during which it takes the place of the status text.
    statusBar()->showMessage(tr("Wrote %1").arg(path), 5000);
    return true;
  }
  lastError_ = tr("Could not write %1: %2").arg(path, error);
  return false;
}

bool ScopeWindow::exportCsv(const QString& path) {
  const ShownData onShow = shown();
  if (onShow.samples.empty()) {
    lastError_ = tr("There are no samples on show to export.");
    return false;
  }
  // A copy, so that the recording itself keeps its fields. A device named in the recording wins;
  // the window's own name fills in only when there is none.
  RecordingInfo info = recording_.info;
  if (info.device.isEmpty()) info.device = deviceName_;
  return exportTo(path, saveCsv(path, onShow, axes(), info));
}

bool ScopeWindow::exportPng(const QString& path) {
  // The plots may be behind the samples by a timer interval; while held, this draws the held view
  // again.
  refresh();
  return exportTo(path, plots_->savePng(path));
}

bool ScopeWindow::exportSvg(const QString& path) {
  refresh();
  return exportTo(path, plots_->saveSvg(path));
}

void ScopeWindow::chooseRecording() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Open a recorded file"), QString(),
                                                    tr("CSV files (*.csv);;All files (*)"));
  if (path.isEmpty()) return;
  // Live samples are never thrown away for a file: it opens in a window of its own.
  const bool keepThisWindow = recordingPath_.isEmpty() && !recording_.empty();
  ScopeWindow* target = this;
  // sampling() is asked as well, because a run that has just started may have no samples yet.
  if (keepThisWindow || sampling()) {
    target = new ScopeWindow(Library::kNotUsed, parentWidget());
    target->setAttribute(Qt::WA_DeleteOnClose);
  }
  if (!target->openRecording(path)) {
    QMessageBox::warning(this, tr("Open a recorded file"), target->lastError());
    // The new window was never shown, so it will not be closed and WA_DeleteOnClose would not
    // remove it.
    if (target != this) target->deleteLater();
    return;
  }
  target->show();
  target->raise();
}

void ScopeWindow::chooseExport(const QString& title, const QString& filter, const QString& suffix,
                               bool (ScopeWindow::*save)(const QString&)) {
  QString path = QFileDialog::getSaveFileName(
      this, title, QStringLiteral("vexa36-scope.%1").arg(suffix), filter);
  if (path.isEmpty()) return;
  // "run" becomes "run.csv", while a name with an ending of its own, such as "run.txt", is kept as
  // typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + suffix;
  if (!(this->*save)(path)) QMessageBox::warning(this, title, lastError_);
}

// On the first call rememberSettings_ is still false, so the save that setAxes asks for does
// nothing and cannot overwrite the period and window not yet read.
void ScopeWindow::restoreSettings() {
  QSettings settings = scopeSettings();
  // A viewer may get any axis the boxes allow, since its axes come from files and not from this
  // machine.
  const int highest = library_ == Library::kNotUsed ? kHighestAxis : get_max_axe();
  QList<int> saved;
  for (const QVariant& axis : settings.value(QStringLiteral("axes")).toList()) {
    // An entry that is no number converts to 0 and drops out. Of saved axes 1 and 5 on a machine
    // with four, only 1 is left; if none is left, the present choice stays.
    if (axis.toInt() >= 1 && axis.toInt() <= highest) saved << axis.toInt();
  }
  if (!saved.isEmpty()) setAxes(saved.mid(0, kMaxPlottedAxes));
  // A missing entry reads as 0, which fails the range test and keeps the present period.
  const int period = settings.value(QStringLiteral("periodMs"), 0).toInt();
  if (period >= 1 && period <= 1000) setPeriodMs(period);
  const QVariant window = settings.value(QStringLiteral("windowSeconds"));
  // Here 0 is a real choice, everything, so a missing entry has to be told apart by isValid().
  if (window.isValid() && window.toInt() >= 0) setWindowSeconds(window.toInt());
  setShowEncoder(settings.value(QStringLiteral("encoder"), false).toBool());
  // A later call restores the values but must not connect again, or each change would be saved
  // several times.
  if (rememberSettings_) return;
  rememberSettings_ = true;
  // Each change is kept at once: a run that ends without closing its window
  // (a signal, a crash) keeps what was chosen.
  for (QSpinBox* box : axisBoxes_)
    connect(box, &QSpinBox::valueChanged, this, &ScopeWindow::saveSettings);
  connect(encoderBox_, &QCheckBox::toggled, this, &ScopeWindow::saveSettings);
  connect(periodBox_, &QComboBox::currentIndexChanged, this, &ScopeWindow::saveSettings);
  connect(windowBox_, &QComboBox::currentIndexChanged, this, &ScopeWindow::saveSettings);
}

void ScopeWindow::saveSettings() const {
  if (!rememberSettings_) return;
  QSettings settings = scopeSettings();
  QVariantList chosen;
  // axes() leaves out unused places, so gaps are not remembered: off, 3 comes back as 3 in the
  // first place.
  for (int axis : axes()) chosen << axis;
  settings.setValue(QStringLiteral("axes"), chosen);
  settings.setValue(QStringLiteral("periodMs"), periodMs());
  settings.setValue(QStringLiteral("windowSeconds"), windowSeconds());
  settings.setValue(QStringLiteral("encoder"), encoderBox_->isChecked());
}

void ScopeWindow::closeEvent(QCloseEvent* event) {
  // Has an effect only in a window that has called restoreSettings; a viewer opened from the menu
  // has not, and leaves the stored choices alone.
  saveSettings();
  // The window object may outlive its closing, so sampling is ended here and not left to the
  // destructor.
  stopSampling();
  QMainWindow::closeEvent(event);
}

}  // namespace vexa36scope
