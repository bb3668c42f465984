// SPDX-License-Identifier: MIT
#include "simple_motion_dialog.h"

#include "button_manual.h"
#include "ui_simple_motion.h"

namespace ids = vexa36demo::ids;
namespace timers = vexa36demo::timers;

CVexaSimpleMotionDlg::CVexaSimpleMotionDlg(QWidget* parent,
                                           vexa36demo::SimpleMotionController& controller)
    : QWidget(parent), ui(std::make_unique<Ui::CVexaSimpleMotionDlg>()), controller_(controller) {
  ui->setupUi(this);
  view_.controls.add(this, {{ids::kAxisEdit[0], "axisXEdit"},
                            {ids::kAxisEdit[1], "axisYEdit"},
                            {ids::kAxisEdit[2], "axisZEdit"},
                            {ids::kAxisEdit[3], "axisAEdit"},
                            {ids::kNegativeDirectionCheck[0], "negDirXCheck"},
                            {ids::kNegativeDirectionCheck[1], "negDirYCheck"},
                            {ids::kNegativeDirectionCheck[2], "negDirZCheck"},
                            {ids::kNegativeDirectionCheck[3], "negDirACheck"},
                            {ids::kCwCcwCheck[0], "cwCcwXCheck"},
                            {ids::kCwCcwCheck[1], "cwCcwYCheck"},
                            {ids::kCwCcwCheck[2], "cwCcwZCheck"},
                            {ids::kCwCcwCheck[3], "cwCcwACheck"},
                            {ids::kSpeedTypeList, "speedTypeCombo"},
                            {ids::kMoveKindList, "moveKindCombo"},
                            {ids::kLowSpeedEdit, "lowSpeedEdit"},
                            {ids::kHighSpeedEdit, "highSpeedEdit"},
                            {ids::kDecelerationEdit, "decelerationEdit"},
                            {ids::kDisplacementEdit, "displacementEdit"},
                            {ids::kAccelerationEdit, "accelerationEdit"},
                            {ids::kStartButton, "startButton"},
                            {ids::kSuddenStopButton, "suddenStopButton"},
                            {ids::kDecelStopButton, "decelStopButton"},
                            {ids::kResetPosButton, "resetPosButton"},
                            {ids::kManualButton, "manualButton"},
                            {ids::kReciprocatingEnableCheck, "reciprocatingEnableCheck"},
                            {ids::kTimesEdit, "timesEdit"},
                            {ids::kDelayTimeEdit, "delayTimeEdit"},
                            {ids::kReciprocatingStartButton, "reciprocatingStartButton"},
                            {ids::kReciprocatingStopButton, "reciprocatingStopButton"},
                            {ids::kSpeedText, "speedText"},
                            {ids::kPositionText, "positionText"},
                            {ids::kEncoderText, "encoderText"}});
  view_.controls.addTimers(this, {{timers::kDisplay, "displayTimer"},
                                  {timers::kReciprocatingStep, "reciprocatingTimer"}});
  view_.controls.connectTo(controller);
  motionPageWindow = this;
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
CVexaSimpleMotionDlg::~CVexaSimpleMotionDlg() = default;

bool CVexaSimpleMotionDlg::event(QEvent* e) {
  if (e->type() == WM_JOG_START) {
    controller_.onJogStart();
    return true;
  }
  if (e->type() == WM_JOG_STOP) {
    controller_.onJogStop();
    return true;
  }
  return QWidget::event(e);
}
