// SPDX-License-Identifier: MIT
#include "vexa36demo/simple_motion.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "vexa36.h"
#include "vexa36demo/text_reading.h"
#include "vexa36demo/texts.h"

namespace vexa36demo {
namespace {

// One move function per number of axes; each takes (axis, value) pairs.
struct MoveFamily {
  // The pointer types come from the point moves, so the velocity and homing functions in the table
  // must have the same signatures or it will not compile.
  decltype(&con_pmove) one;
  decltype(&con_pmove2) two;
  decltype(&con_pmove3) three;
  decltype(&con_pmove4) four;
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

using MoveArguments = std::array<int, 2 * SimpleMotionController::kRows>;

// Passes on the first count pairs: axes 1 and 3 with values 2000 and -2000 become two(1, 2000, 3,
// -2000). A count outside 1 to 4 starts nothing.
void startFamily(const MoveFamily& family, const MoveArguments& a, int count) {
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

struct RowIds {
  int axis;
  int negativeDirection;
  int cwCcw;
};

RowIds rowIds(int row) {
  return {ids::kAxisEdit[row], ids::kNegativeDirectionCheck[row], ids::kCwCcwCheck[row]};
}

constexpr double kShortestDelaySeconds = 0.001;
// The pause is handed to the run as an int of milliseconds, so the limit in seconds is INT_MAX /
// 1000.
constexpr double kLongestDelaySeconds = INT_MAX / 1000.0;

}  // namespace

SimpleMotionController::SimpleMotionController(CGlobalVariable& state, Language language,
                                               MillisecondClock clock)
    : state_(state), language_(language), run_(state, std::move(clock)) {}

void SimpleMotionController::onInitDialog(View& view) {
  view_ = &view;
  for (TextId item : {TextId::kConstantSpeed, TextId::kFastSpeed}) {
    view.addItem(ids::kSpeedTypeList, text(item, language_));
  }
  for (TextId item : {TextId::kPointMove, TextId::kVelocityMove, TextId::kHomingMove}) {
    view.addItem(ids::kMoveKindList, text(item, language_));
  }
  SetReciprocatingMode(0);
  view.setSelection(ids::kSpeedTypeList, kConstantSpeed);
  view.setSelection(ids::kMoveKindList, kPointMove);
  for (int id : ids::kAxisEdit) view.setText(id, "0");
  view.setText(ids::kLowSpeedEdit, "100");
  view.setText(ids::kHighSpeedEdit, "5000");
  view.setText(ids::kAccelerationEdit, "10000");
  view.setText(ids::kDecelerationEdit, "10000");
  view.setText(ids::kDisplacementEdit, "2000");
  view.setText(ids::kTimesEdit, "5");
  view.setText(ids::kDelayTimeEdit, "0.5");
  // Selections set through the view are not reported back, so onSelectionChanged does not run
  // here; the boxes are set by hand to suit constant speed and a point move.
  view.setEnabled(ids::kDecelerationEdit, false);
  view.setEnabled(ids::kHighSpeedEdit, false);
  view.setEnabled(ids::kAccelerationEdit, false);
  view.setEnabled(ids::kDisplacementEdit, true);
  if (state_.cardsReady == 1) view.startTimer(timers::kDisplay, timers::kDisplayPeriodMs);
}

void SimpleMotionController::onClicked(int id) {
  switch (id) {
    case ids::kStartButton:
      OnStart();
      break;
    case ids::kSuddenStopButton:
      OnSuddenStop();
      break;
    case ids::kDecelStopButton:
      OnDecelStop();
      break;
    case ids::kResetPosButton:
      OnResetPos();
      break;
    case ids::kReciprocatingEnableCheck:
      SetReciprocatingMode(view_->checked(ids::kReciprocatingEnableCheck) ? 1 : 0);
      break;
    case ids::kReciprocatingStartButton:
      OnReciprocatingStart();
      break;
    case ids::kReciprocatingStopButton:
      OnReciprocatingStop();
      break;
    default:
      break;
  }
}

// Enables just the boxes the choice makes use of: high speed and acceleration for fast speed,
// displacement for a point move. An index of -1 changes nothing.
void SimpleMotionController::onSelectionChanged(int id) {
  const int index = view_->selection(id);
  if (id == ids::kSpeedTypeList && (index == kConstantSpeed || index == kFastSpeed)) {
    view_->setEnabled(ids::kHighSpeedEdit, index == kFastSpeed);
    view_->setEnabled(ids::kAccelerationEdit, index == kFastSpeed);
  }
  if (id == ids::kMoveKindList) {
    if (index == kPointMove) view_->setEnabled(ids::kDisplacementEdit, true);
    if (index == kVelocityMove || index == kHomingMove) {
      view_->setEnabled(ids::kDisplacementEdit, false);
    }
  }
}

void SimpleMotionController::onTimer(int timerId) {
  if (timerId == timers::kDisplay) OnDisplayTimer();
  if (timerId == timers::kReciprocatingStep) {
    run_.step();
    // The step may have ended the run, so the tick is checked after it.
    followRun();
  }
}

// abandon sets the run idle without a library call, so no further round starts; followRun then
// stops the tick.
void SimpleMotionController::onClose() {
  state_.reciprocating = 0;
  run_.abandon();
  followRun();
}

// Acts only when the run and its tick disagree, so it can be called after anything that may begin
// or end a run, without restarting a timer that is already going.
void SimpleMotionController::followRun() {
  if (view_ == nullptr || run_.active() == runTicking_) return;
  runTicking_ = run_.active();
  if (runTicking_) {
    view_->startTimer(timers::kReciprocatingStep, timers::kReciprocatingStepPeriodMs);
  } else {
    view_->stopTimer(timers::kReciprocatingStep);
  }
}

// Switches between two sets of controls: those of the reciprocating run and those of the ordinary
// moves, where one set is disabled while the other is enabled. Only 1 turns the mode on.
void SimpleMotionController::SetReciprocatingMode(int on) {
  const bool enable = on == 1;
  for (int id : {ids::kTimesEdit, ids::kDelayTimeEdit, ids::kReciprocatingStartButton,
                 ids::kReciprocatingStopButton}) {
    view_->setEnabled(id, enable);
  }
  if (enable) {
    // A reciprocating run consists of point moves, so the list is set to match and the
    // displacement box opened.
    view_->setSelection(ids::kMoveKindList, kPointMove);
    view_->setEnabled(ids::kDisplacementEdit, true);
  }
  // Starts at row 1: the X row stays usable in both modes, because the run takes its axis from
  // there.
  for (int row = 1; row < kRows; ++row) {
    const RowIds row_ids = rowIds(row);
    for (int id : {row_ids.axis, row_ids.negativeDirection, row_ids.cwCcw}) {
      view_->setEnabled(id, !enable);
    }
  }
  for (int id :
       {ids::kStartButton, ids::kSuddenStopButton, ids::kDecelStopButton, ids::kManualButton}) {
    view_->setEnabled(id, !enable);
  }
}

// Text that is not a number reads as axis 0, which insertRow turns away, so such a row takes no
// part. A ticked direction box gives -1, a ticked CW/CCW box gives output mode 0.
void SimpleMotionController::readRow(int row) {
  const RowIds row_ids = rowIds(row);
  rowAxis_[row] = readInteger(view_->text(row_ids.axis));
  rowDirection_[row] = view_->checked(row_ids.negativeDirection) ? -1 : 1;
  rowOutMode_[row] = view_->checked(row_ids.cwCcw) ? 0 : 1;
}

void SimpleMotionController::insertRow(int row, int axis) {
  // emplace keeps the first row that named an axis.
  if (axis >= 1 && axis <= state_.axisCount) axisSelection_.emplace(axis, row);
}

// Collects the valid axes in ascending order, each with the row it came from. Rows 3, 1, 3, 0 with
// at least three axes present give axes {1, 3} and rows {1, 0}: the second 3 and the 0 drop out.
// The caller must clear axisSelection_ first, or axes of an earlier start stay selected.
int SimpleMotionController::ReadAxisRows(bool xOnly) {
  readRow(0);
  insertRow(0, rowAxis_[0]);
  if (!xOnly) {
    for (int row = 1; row < kRows; ++row) readRow(row);
    for (int row = 1; row < kRows; ++row) insertRow(row, rowAxis_[row]);
  }
  selectedCount_ = 0;
  for (const auto& [axis, row] : axisSelection_) {
    // Keeps the fixed arrays from overflowing should the map hold more than kRows axes.
    if (selectedCount_ == kRows) break;
    selectedAxes_[selectedCount_] = axis;
    selectedRows_[selectedCount_] = row;
    ++selectedCount_;
  }
  for (int i = 0; i < selectedCount_; ++i) {
    // The settings are stored by row, not by position in the selection, hence the way through
    // selectedRows_.
    set_outmode(selectedAxes_[i], rowOutMode_[selectedRows_[i]], 0);
  }
  return selectedCount_;
}

// With xOnly set, ReadAxisRows must have found an axis before, since selectedAxes_[0] is used
// unchecked. Without a speed type selected no speed is sent.
void SimpleMotionController::ApplySpeedParameters(bool xOnly) {
  const int speedType = view_->selection(ids::kSpeedTypeList);
  if (view_->selection(ids::kMoveKindList) == kPointMove) {
    // The sign is dropped because the direction comes from the row's check box. For the other move
    // kinds the former displacement stays.
    displacement_ = magnitude(readInteger(view_->text(ids::kDisplacementEdit)));
  }
  // Only the X axis (xOnly), else every axis of every card, not only the selected ones.
  const int first = xOnly ? selectedAxes_[0] : 1;
  const int last = xOnly ? selectedAxes_[0] : state_.axisCount;
  if (speedType == kConstantSpeed) {
    lowSpeed_ = magnitude(readDecimal(view_->text(ids::kLowSpeedEdit)));
    for (int axis = first; axis <= last; ++axis) {
      // At constant speed the low speed box supplies both the maximum and the running speed.
      set_maxspeed(axis, lowSpeed_);
      set_conspeed(axis, lowSpeed_);
    }
  } else if (speedType == kFastSpeed) {
    lowSpeed_ = magnitude(readDecimal(view_->text(ids::kLowSpeedEdit)));
    highSpeed_ = magnitude(readDecimal(view_->text(ids::kHighSpeedEdit)));
    acceleration_ = magnitude(readDecimal(view_->text(ids::kAccelerationEdit)));
    for (int axis = first; axis <= last; ++axis) {
      set_maxspeed(axis, highSpeed_);
      set_profile(axis, lowSpeed_, highSpeed_, acceleration_);
    }
  }
}

void SimpleMotionController::StartMove(int count) {
  const int speedType = view_->selection(ids::kSpeedTypeList);
  const int kind = view_->selection(ids::kMoveKindList);
  // These checks guard the table lookup below: a list without a selection gives -1, which would
  // index outside kMoveFamilies.
  if (speedType != kConstantSpeed && speedType != kFastSpeed) return;
  if (kind < kPointMove || kind > kHomingMove) return;
  MoveArguments arguments{};
  for (int i = 0; i < count; ++i) {
    const int direction = rowDirection_[selectedRows_[i]];
    arguments[2 * i] = selectedAxes_[i];
    // A point move takes a signed distance, so 2000 with the negative box ticked becomes -2000;
    // velocity and homing moves take just 1 or -1.
    arguments[2 * i + 1] = kind == kPointMove ? displacement_ * direction : direction;
  }
  startFamily(kMoveFamilies[speedType][kind], arguments, count);
}

// Makes a velocity move whatever the move kind list says; a speed type other than constant counts
// as fast.
void SimpleMotionController::StartJog(int count) {
  const int family =
      view_->selection(ids::kSpeedTypeList) != kConstantSpeed ? kFastSpeed : kConstantSpeed;
  MoveArguments arguments{};
  for (int i = 0; i < count; ++i) {
    arguments[2 * i] = selectedAxes_[i];
    arguments[2 * i + 1] = rowDirection_[selectedRows_[i]];
  }
  startFamily(kMoveFamilies[family][kVelocityMove], arguments, count);
}

void SimpleMotionController::OnStart() {
  if (state_.cardsReady == 0) return;
  axisSelection_.clear();
  const int count = ReadAxisRows(false);
  if (count == 0) return;
  // The order matters: StartMove uses the axes from ReadAxisRows and the displacement stored here,
  // and the speeds should be set before the axes move.
  ApplySpeedParameters(false);
  StartMove(count);
}

// Works on the axes of the last start or jog, not on what the rows show now; with none selected it
// does nothing.
void SimpleMotionController::forEachSelected(int (*call)(int)) {
  if (state_.cardsReady == 0) return;
  for (int i = 0; i < selectedCount_; ++i) call(selectedAxes_[i]);
}

void SimpleMotionController::OnSuddenStop() {
  // A lambda without captures converts to the plain function pointer that forEachSelected takes.
  forEachSelected([](int axis) { return sudden_stop(axis); });
}
void SimpleMotionController::OnDecelStop() {
  forEachSelected([](int axis) { return decel_stop(axis); });
}
void SimpleMotionController::OnResetPos() {
  forEachSelected([](int axis) { return reset_pos(axis); });
}

// Prepares the axes as OnStart does but then jogs them; onJogStop ends the jog. -1 means the cards
// are not ready or no row named a valid axis.
int SimpleMotionController::onJogStart() {
  if (state_.cardsReady == 0) return -1;
  axisSelection_.clear();
  const int count = ReadAxisRows(false);
  if (count == 0) return -1;
  ApplySpeedParameters(false);
  StartJog(count);
  return 0;
}

// Stops the axes chosen by onJogStart, even if the rows were edited while the button was held.
int SimpleMotionController::onJogStop() {
  if (state_.cardsReady == 0) return -1;
  OnSuddenStop();
  return 0;
}

void SimpleMotionController::OnReciprocatingStart() {
  if (state_.cardsReady == 0) return;
  axisSelection_.clear();
  if (ReadAxisRows(true) == 0) return;
  // An empty or unreadable delay reads as 0 and is raised to 0.001 s, a pause of 1 ms.
  delayTime_ = std::clamp(readDecimal(view_->text(ids::kDelayTimeEdit)), kShortestDelaySeconds,
                          kLongestDelaySeconds);
  const double times = readDecimal(view_->text(ids::kTimesEdit));
  // Two moves per time; counts beyond what an int holds are cut to the largest even one.
  const double rounds = std::clamp(std::trunc(times), 0.0, static_cast<double>(INT_MAX / 2));
  // One time is a move out and a move back: 5 gives 10 moves, 2.9 is cut to 2 and gives 4, and
  // anything below 1 gives 0 and starts nothing. The upper limit, 1073741823, doubles to
  // 2147483646, which still fits an int.
  const int moves = 2 * static_cast<int>(rounds);
  if (moves <= 0) return;
  // Must precede ApplySpeedParameters, which reads the displacement only when a point move is
  // selected.
  view_->setSelection(ids::kMoveKindList, kPointMove);
  view_->setEnabled(ids::kDisplacementEdit, true);
  ApplySpeedParameters(true);
  // Must be set before begin: a round is skipped while this flag is 0, so the run would end
  // without a move.
  state_.reciprocating = 1;
  ReciprocatingRun::Plan plan;
  plan.axis = selectedAxes_[0];
  plan.direction = rowDirection_[0];
  plan.displacement = displacement_;
  plan.speedType = view_->selection(ids::kSpeedTypeList);
  plan.moves = moves;
  // Seconds to whole milliseconds: 0.5 becomes 500.
  plan.pauseMs = static_cast<int>(delayTime_ * 1000.0);
  run_.begin(plan);
  // begin can decline or finish at once, so the tick follows the run's real state.
  followRun();
}

// Does not end the run object itself. The cleared flag makes the run skip its remaining rounds
// once the pause after the stopped move is over; the tick then stops through followRun.
void SimpleMotionController::OnReciprocatingStop() {
  if (state_.cardsReady != 1 || state_.reciprocating != 1) return;
  state_.reciprocating = 0;
  sudden_stop(selectedAxes_[0]);
}

void SimpleMotionController::OnDisplayTimer() {
  // With no axis selected the three texts keep what they show.
  if (selectedCount_ == 0) return;
  std::string speedText, positionText, encoderText;
  char piece[64];
  for (int i = 0; i < selectedCount_; ++i) {
    const int axis = selectedAxes_[i];
    const double speed = get_rate(axis);
    // Preset to 0, so that a call that writes no value leaves 0 to be shown.
    int position = 0;
    int count = 0;
    get_abs_pos(axis, &position);
    get_encoder(axis, &count);
    // Each piece is at least 19 characters wide (3, a colon, 15), so the entries of several axes
    // follow one another in even columns without a separator.
    std::snprintf(piece, sizeof piece, "%3d:%15.2f", axis, speed);
    speedText += piece;
    std::snprintf(piece, sizeof piece, "%3d:%15d", axis, position);
    positionText += piece;
    std::snprintf(piece, sizeof piece, "%3d:%15d", axis, count);
    encoderText += piece;
  }
  view_->setText(ids::kSpeedText, speedText);
  view_->setText(ids::kPositionText, positionText);
  view_->setText(ids::kEncoderText, encoderText);
}

}  // namespace vexa36demo
