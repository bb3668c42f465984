// SPDX-License-Identifier: MIT
#include "simple_motion_dialog.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "button_manual.h"
#include "global_variable.h"
#include "page_timer.h"
#include "text_reading.h"
#include "ui_simple_motion.h"
#include "vexa36.h"

namespace {

// One move function per number of axes; each takes (axis, value) pairs.
struct MoveFamily {
  int (*one)(int, int);
  int (*two)(int, int, int, int);
  int (*three)(int, int, int, int, int, int);
  int (*four)(int, int, int, int, int, int, int, int);
};

// Indexed by speed type (constant, fast) and move kind (point, velocity, homing).
const MoveFamily kMoveFamilies[2][3] = {
    {{con_pmove, con_pmove2, con_pmove3, con_pmove4},
     {con_vmove, con_vmove2, con_vmove3, con_vmove4},
     {con_hmove, con_hmove2, con_hmove3, con_hmove4}},
    {{fast_pmove, fast_pmove2, fast_pmove3, fast_pmove4},
     {fast_vmove, fast_vmove2, fast_vmove3, fast_vmove4},
     {fast_hmove, fast_hmove2, fast_hmove3, fast_hmove4}},
};

// Spreads the packed pairs over the parameters of the function for that many axes: count 2 with
// {1, 500, 3, -500} calls two(1, 500, 3, -500). A count outside 1 to 4 starts nothing.
void startFamily(const MoveFamily& family, const std::array<int, 8>& a, int count) {
  switch (count) {
    case 1:
      family.one(a[0], a[1]);
      break;
    case 2:
      family.two(a[0], a[1], a[2], a[3]);
      break;
    case 3:
      family.three(a[0], a[1], a[2], a[3], a[4], a[5]);
      break;
    case 4:
      family.four(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      break;
    default:
      break;
  }
}

// Runs the pending events, sleeping until one arrives or the time is up; this
// keeps the page, the other pages' timers and "Stop" alive without spinning.
void handleEventsFor(int milliseconds) {
  QEventLoop loop;
  // Precise, because a coarse timer may be off by about 5 percent. With the loop as receiver, the
  // quit cannot reach a loop that is already gone.
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// check_done is asked on the 10 ms ticks of the common clock, which the I/O
// page's timer already wakes the program for: the wait adds no wake-ups of its own.
constexpr int kPollPeriodMs = 10;
// A check_done that keeps failing this long ends the run instead of waiting for ever.
constexpr qint64 kGiveUpAfterMs = 500;
// The two limits keep the delay, once turned into milliseconds, between 1 and what an int can
// hold.
constexpr double kShortestDelaySeconds = 0.001;
constexpr double kLongestDelaySeconds = INT_MAX / 1000.0;

}  // namespace

// Borrowed pointers to the widgets of one row; the form owns them.
struct CVexaSimpleMotionDlg::RowControls {
  QLineEdit* axis;
  QCheckBox* negativeDirection;
  QCheckBox* cwCcw;
};

CVexaSimpleMotionDlg::CVexaSimpleMotionDlg(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CVexaSimpleMotionDlg>()) {
  ui->setupUi(this);
  displayTimer.setObjectName(QStringLiteral("displayTimer"));
  connect(ui->speedTypeCombo, &QComboBox::currentIndexChanged, this,
          &CVexaSimpleMotionDlg::OnSpeedTypeChanged);
  connect(ui->moveKindCombo, &QComboBox::currentIndexChanged, this,
          &CVexaSimpleMotionDlg::OnMoveKindChanged);
  connect(ui->startButton, &QPushButton::clicked, this, &CVexaSimpleMotionDlg::OnStart);
  connect(ui->suddenStopButton, &QPushButton::clicked, this, &CVexaSimpleMotionDlg::OnSuddenStop);
  connect(ui->decelStopButton, &QPushButton::clicked, this, &CVexaSimpleMotionDlg::OnDecelStop);
  connect(ui->resetPosButton, &QPushButton::clicked, this, &CVexaSimpleMotionDlg::OnResetPos);
  connect(ui->reciprocatingEnableCheck, &QCheckBox::clicked, this,
          &CVexaSimpleMotionDlg::OnReciprocatingEnable);
  connect(ui->reciprocatingStartButton, &QPushButton::clicked, this,
          &CVexaSimpleMotionDlg::OnReciprocatingStart);
  connect(ui->reciprocatingStopButton, &QPushButton::clicked, this,
          &CVexaSimpleMotionDlg::OnReciprocatingStop);
  connect(&displayTimer, &QTimer::timeout, this, &CVexaSimpleMotionDlg::OnDisplayTimer);

  // Publishes this page through a global pointer, so code without a reference to the dialog can
  // reach it.
  motionPageWindow = this;
  SetReciprocatingMode(0);
  // setCurrentIndex signals only a real change. The form may already stand on these entries, so
  // the fields that depend on them are set explicitly below.
  ui->speedTypeCombo->setCurrentIndex(kConstantSpeed);
  ui->moveKindCombo->setCurrentIndex(kPointMove);
  ui->decelerationEdit->setEnabled(false);
  ui->highSpeedEdit->setEnabled(false);
  ui->accelerationEdit->setEnabled(false);
  ui->displacementEdit->setEnabled(true);
  // Without ready cards the timer never starts, and the display makes no library calls.
  if (globalState.cardsReady == 1) startPageTimer(displayTimer, kDisplayPeriodMs);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
CVexaSimpleMotionDlg::~CVexaSimpleMotionDlg() = default;

CVexaSimpleMotionDlg::RowControls CVexaSimpleMotionDlg::rowControls(int row) const {
  switch (row) {
    case 0:
      return {ui->axisXEdit, ui->negDirXCheck, ui->cwCcwXCheck};
    case 1:
      return {ui->axisYEdit, ui->negDirYCheck, ui->cwCcwYCheck};
    case 2:
      return {ui->axisZEdit, ui->negDirZCheck, ui->cwCcwZCheck};
    default:
      return {ui->axisAEdit, ui->negDirACheck, ui->cwCcwACheck};
  }
}

// An index of -1, which a combo box reports when nothing is chosen, leaves the fields as they are.
void CVexaSimpleMotionDlg::OnSpeedTypeChanged(int index) {
  if (index != kConstantSpeed && index != kFastSpeed) return;
  ui->highSpeedEdit->setEnabled(index == kFastSpeed);
  ui->accelerationEdit->setEnabled(index == kFastSpeed);
}

void CVexaSimpleMotionDlg::OnMoveKindChanged(int index) {
  if (index == kPointMove) ui->displacementEdit->setEnabled(true);
  if (index == kVelocityMove || index == kHomingMove) ui->displacementEdit->setEnabled(false);
}

void CVexaSimpleMotionDlg::OnReciprocatingEnable(bool checked) {
  SetReciprocatingMode(checked ? 1 : 0);
}

// Switches the page between normal moves and the back-and-forth run of one axis. Leaving the mode
// enables the normal controls again but does not restore the earlier move kind.
void CVexaSimpleMotionDlg::SetReciprocatingMode(int on) {
  const bool enable = on == 1;
  for (QWidget* w : {static_cast<QWidget*>(ui->timesEdit), static_cast<QWidget*>(ui->delayTimeEdit),
                     static_cast<QWidget*>(ui->reciprocatingStartButton),
                     static_cast<QWidget*>(ui->reciprocatingStopButton)}) {
    w->setEnabled(enable);
  }
  if (enable) {
    ui->moveKindCombo->setCurrentIndex(kPointMove);
    ui->displacementEdit->setEnabled(true);
  }
  // Starts at 1 because row X stays editable: it names the axis that runs back and forth.
  for (int row = 1; row < kRows; ++row) {
    const RowControls controls = rowControls(row);
    controls.axis->setEnabled(!enable);
    controls.negativeDirection->setEnabled(!enable);
    controls.cwCcw->setEnabled(!enable);
  }
  for (QWidget* w : {ui->startButton, ui->suddenStopButton, ui->decelStopButton,
                     static_cast<QPushButton*>(ui->manualButton)}) {
    w->setEnabled(!enable);
  }
}

// Stores the row's values by row number, not by axis. Direction becomes a factor of -1 or 1 that
// moveArguments multiplies in; a ticked CW/CCW box gives output mode 0, a clear one 1.
void CVexaSimpleMotionDlg::readRow(int row) {
  const RowControls controls = rowControls(row);
  rowAxis[row] = demo::readInteger(controls.axis->text());
  rowDirection[row] = controls.negativeDirection->isChecked() ? -1 : 1;
  rowOutMode[row] = controls.cwCcw->isChecked() ? 0 : 1;
}

void CVexaSimpleMotionDlg::insertRow(int row, int axis) {
  // emplace keeps the first row that named an axis.
  if (axis >= 1 && axis <= globalState.axisCount) AxisSelection.emplace(axis, row);
}

// Turns the rows into a list of distinct axes in ascending order. With 8 axes and the rows 3, 1,
// 3, 9, the map holds 1 from row 1 and 3 from row 0, giving selectedAxes {1, 3} and selectedRows
// {1, 0}. The caller must clear AxisSelection first, or axes of the previous start stay in it.
// Returns the number of axes, 0 if no row names a valid one.
int CVexaSimpleMotionDlg::ReadAxisRows(bool xOnly) {
  readRow(0);
  insertRow(0, rowAxis[0]);
  if (!xOnly) {
    for (int row = 1; row < kRows; ++row) readRow(row);
    for (int row = 1; row < kRows; ++row) insertRow(row, rowAxis[row]);
  }
  selectedCount = 0;
  for (const auto& [axis, row] : AxisSelection) {
    // Guards the fixed arrays in case the map still holds older entries.
    if (selectedCount == kRows) break;
    selectedAxes[selectedCount] = axis;
    selectedRows[selectedCount] = row;
    ++selectedCount;
  }
  for (int i = 0; i < selectedCount; ++i) {
    // Sorting by axis has changed the order, so the mode is looked up through the row that named
    // the axis.
    set_outmode(selectedAxes[i], rowOutMode[selectedRows[i]], 0);
  }
  return selectedCount;
}

void CVexaSimpleMotionDlg::applyConstantSpeed(int axis) {
  set_maxspeed(axis, lowSpeed);
  set_conspeed(axis, lowSpeed);
}

void CVexaSimpleMotionDlg::applyProfile(int axis) {
  set_maxspeed(axis, highSpeed);
  set_profile(axis, lowSpeed, highSpeed, acceleration);
}

// With xOnly the selection must not be empty, since its first entry is used unchecked.
void CVexaSimpleMotionDlg::applyToAxes(bool xOnly, void (CVexaSimpleMotionDlg::*apply)(int)) {
  if (xOnly) {
    (this->*apply)(selectedAxes[0]);
    return;
  }
  // Every axis of every card, not only the selected ones.
  for (int axis = 1; axis <= globalState.axisCount; ++axis) (this->*apply)(axis);
}

// Copies the fields into the members and sends the speeds to the cards, so it has to run before a
// move starts. The displacement is read only for a point move and otherwise keeps its last value.
// Signs are dropped here because direction comes from the row's check box.
void CVexaSimpleMotionDlg::ApplySpeedParameters(bool xOnly) {
  const int speedType = ui->speedTypeCombo->currentIndex();
  if (ui->moveKindCombo->currentIndex() == kPointMove) {
    displacement = demo::magnitude(demo::readInteger(ui->displacementEdit->text()));
  }
  if (speedType == kConstantSpeed) {
    lowSpeed = demo::magnitude(demo::readDecimal(ui->lowSpeedEdit->text()));
    applyToAxes(xOnly, &CVexaSimpleMotionDlg::applyConstantSpeed);
  } else if (speedType == kFastSpeed) {
    lowSpeed = demo::magnitude(demo::readDecimal(ui->lowSpeedEdit->text()));
    highSpeed = demo::magnitude(demo::readDecimal(ui->highSpeedEdit->text()));
    acceleration = demo::magnitude(demo::readDecimal(ui->accelerationEdit->text()));
    applyToAxes(xOnly, &CVexaSimpleMotionDlg::applyProfile);
  }
}

// Packs (axis, value) pairs for startFamily. With displacement 500, axis 3 in the negative
// direction becomes (3, -500) for a point move and (3, -1) for a velocity or homing move, which
// take only the direction. Unused places stay 0.
std::array<int, 2 * CVexaSimpleMotionDlg::kRows> CVexaSimpleMotionDlg::moveArguments(
    int count, bool withDistance) const {
  std::array<int, 2 * kRows> arguments{};
  for (int i = 0; i < count; ++i) {
    const int direction = rowDirection[selectedRows[i]];
    arguments[2 * i] = selectedAxes[i];
    arguments[2 * i + 1] = withDistance ? displacement * direction : direction;
  }
  return arguments;
}

void CVexaSimpleMotionDlg::StartMove(int count) {
  const int speedType = ui->speedTypeCombo->currentIndex();
  const int kind = ui->moveKindCombo->currentIndex();
  // Both indexes go straight into kMoveFamilies, so a combo box without a choice must stop here.
  if (speedType != kConstantSpeed && speedType != kFastSpeed) return;
  if (kind < kPointMove || kind > kHomingMove) return;
  startFamily(kMoveFamilies[speedType][kind], moveArguments(count, kind == kPointMove), count);
}

// Jogging is a velocity move whatever move kind is chosen. Every speed type other than constant
// counts as fast, so the table index is in range.
void CVexaSimpleMotionDlg::StartJog(int count) {
  const int family =
      ui->speedTypeCombo->currentIndex() != kConstantSpeed ? kFastSpeed : kConstantSpeed;
  startFamily(kMoveFamilies[family][kVelocityMove], moveArguments(count, false), count);
}

void CVexaSimpleMotionDlg::OnStart() {
  if (globalState.cardsReady == 0) return;
  AxisSelection.clear();
  const int count = ReadAxisRows(false);
  if (count == 0) return;
  ApplySpeedParameters(false);
  StartMove(count);
}

// Works on the axes stored by the last read of the rows, so editing an axis field after a start
// does not redirect a stop to another axis.
void CVexaSimpleMotionDlg::forEachSelected(int (*call)(int)) {
  if (globalState.cardsReady == 0) return;
  for (int i = 0; i < selectedCount; ++i) call(selectedAxes[i]);
}

void CVexaSimpleMotionDlg::OnSuddenStop() {
  forEachSelected(sudden_stop);
}
void CVexaSimpleMotionDlg::OnDecelStop() {
  forEachSelected(decel_stop);
}
void CVexaSimpleMotionDlg::OnResetPos() {
  forEachSelected(reset_pos);
}

// The same sequence as OnStart, but ending in StartJog. Returns -1 when no card is ready or no
// valid axis is named, otherwise 0.
int CVexaSimpleMotionDlg::OnJogStart() {
  if (globalState.cardsReady == 0) return -1;
  AxisSelection.clear();
  const int count = ReadAxisRows(false);
  if (count == 0) return -1;
  ApplySpeedParameters(false);
  StartJog(count);
  return 0;
}

int CVexaSimpleMotionDlg::OnJogStop() {
  if (globalState.cardsReady == 0) return -1;
  forEachSelected(sudden_stop);
  return 0;
}

// Maps the two jog events to their handlers and drops the return values. Everything else must
// reach QWidget::event, or the page would lose its normal event handling.
bool CVexaSimpleMotionDlg::event(QEvent* e) {
  if (e->type() == WM_JOG_START) {
    OnJogStart();
    return true;
  }
  if (e->type() == WM_JOG_STOP) {
    OnJogStop();
    return true;
  }
  return QWidget::event(e);
}

// Prepares a run of the axis in row X and stays inside RunReciprocation until it ends, while
// events keep being handled.
void CVexaSimpleMotionDlg::OnReciprocatingStart() {
  if (globalState.cardsReady == 0) return;
  AxisSelection.clear();
  if (ReadAxisRows(true) == 0) return;
  delayTime = demo::readDecimal(ui->delayTimeEdit->text());
  delayTime = std::clamp(delayTime, kShortestDelaySeconds, kLongestDelaySeconds);
  times = demo::readDecimal(ui->timesEdit->text());
  // Two moves per time; counts beyond what an int holds are cut to the largest even one.
  const double rounds = std::min(std::trunc(times), static_cast<double>(INT_MAX / 2));
  // A field value of 2.7 is cut to 2 rounds and gives 4 moves; anything below 1 gives none and
  // returns below.
  const int count = 2 * static_cast<int>(rounds);
  if (count <= 0) return;
  // The mode does not lock this combo box, and ApplySpeedParameters reads the displacement only
  // for a point move.
  ui->moveKindCombo->setCurrentIndex(kPointMove);
  ApplySpeedParameters(true);
  // Set before the run, because the loop makes no move while this is 0.
  globalState.reciprocating = 1;
  RunReciprocation(count);
}

// Returns true once check_done reports 0. A positive answer means still moving and resets the
// failure clock, so only negative answers lasting 500 ms without a break end the wait with false.
// False also means that the page was deleted meanwhile, which the caller must test for itself.
bool CVexaSimpleMotionDlg::waitWhileMoving(int axis) {
  QPointer<CVexaSimpleMotionDlg> alive(this);
  QElapsedTimer failing;
  for (;;) {
    const int done = check_done(axis);
    if (done == 0) return true;
    if (done > 0) {
      failing.invalidate();
    } else if (!failing.isValid()) {
      failing.start();
    } else if (failing.elapsed() >= kGiveUpAfterMs) {
      return false;
    }
    // At 1234 ms on the common clock this waits 6 ms, up to the tick at 1240.
    handleEventsFor(msUntilNextTick(kPollPeriodMs));
    // Handling events can delete this page, so the pointer is tested before the loop goes on.
    if (alive.isNull()) return false;
  }
}

// Measures the elapsed time and waits again for whatever is left, so an early return of the event
// loop does not shorten the pause. It touches only locals, and so can finish even if the page is
// deleted during the wait.
void CVexaSimpleMotionDlg::pause(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  for (qint64 left = milliseconds; left > 0; left = milliseconds - clock.elapsed()) {
    handleEventsFor(static_cast<int>(left));
  }
}

// Makes count moves of equal length in alternating directions: displacement 500 and count 4 give
// 500, -500, 500, -500, ending at the starting point if no move is cut short. Speed type, axis and
// direction are taken once, so changing those controls does not affect a run in progress.
void CVexaSimpleMotionDlg::RunReciprocation(int count) {
  const int speedType = ui->speedTypeCombo->currentIndex();
  const int axis = selectedAxes[0];
  const int direction = rowDirection[0];
  const int busy = check_done(axis);
  if (busy > 0) return;  // a run or a move is still going on: leave it alone
  if (busy < 0) {
    globalState.reciprocating = 0;
    return;
  }
  QPointer<CVexaSimpleMotionDlg> alive(this);
  const int pauseMs = static_cast<int>(delayTime * 1000.0);
  int sign = 1;
  for (int round = 0; round < count; ++round) {
    // The stop button clears this while a wait handles events; the rounds left then pass without a
    // move.
    if (globalState.reciprocating == 0) continue;
    const int distance = direction * displacement * sign;
    if (speedType == kConstantSpeed) con_pmove(axis, distance);
    if (speedType == kFastSpeed) fast_pmove(axis, distance);
    sign = -sign;
    if (!waitWhileMoving(axis)) {
      globalState.reciprocating = 0;
      // The flag is global and can be cleared even if the page is gone, but no member may be used
      // after that.
      if (alive.isNull()) return;
      break;
    }
    pause(pauseMs);
    // Another round would read displacement from a deleted object.
    if (alive.isNull()) break;
  }
  globalState.reciprocating = 0;
}

// Acts only during a run. Clearing the flag is what ends it: halting the axis alone would look
// like a finished move, and the loop would start the next one.
void CVexaSimpleMotionDlg::OnReciprocatingStop() {
  if (globalState.cardsReady != 1 || globalState.reciprocating != 1) return;
  globalState.reciprocating = 0;
  sudden_stop(selectedAxes[0]);
}

void CVexaSimpleMotionDlg::OnDisplayTimer() {
  // Before the first start there are no axes to show, and the texts stay as they are.
  if (selectedCount == 0) return;
  QString speedText, positionText, encoderText;
  char piece[64];
  for (int i = 0; i < selectedCount; ++i) {
    const int axis = selectedAxes[i];
    const double speed = get_rate(axis);
    // Starting from 0 gives a defined reading even if a call writes nothing.
    int position = 0;
    int count = 0;
    get_abs_pos(axis, &position);
    get_encoder(axis, &count);
    // Each piece is normally 3 + 1 + 15 = 19 characters, so four axes fill the 76 that ReadoutText
    // sizes itself for. A longer number widens its piece, and snprintf cuts it at the buffer's
    // end.
    std::snprintf(piece, sizeof piece, "%3d:%15.2f", axis, speed);
    speedText += QLatin1String(piece);
    std::snprintf(piece, sizeof piece, "%3d:%15d", axis, position);
    positionText += QLatin1String(piece);
    std::snprintf(piece, sizeof piece, "%3d:%15d", axis, count);
    encoderText += QLatin1String(piece);
  }
  // Each text repaints only when it changed.
  ui->speedText->setText(speedText);
  ui->positionText->setText(positionText);
  ui->encoderText->setText(encoderText);
}
