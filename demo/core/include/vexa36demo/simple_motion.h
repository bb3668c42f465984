// SPDX-License-Identifier: MIT
// The simple motion page: up to four axes in the rows X, Y, Z and A, moved
// together, stopped, zeroed, jogged while "Manual" is held, or one axis run
// back and forth; a 20 ms timer shows speed, position and encoder count of
// the axes of the last start.
#pragma once

#include <array>
#include <map>

#include "vexa36demo/global_variable.h"
#include "vexa36demo/page_controller.h"
#include "vexa36demo/reciprocating_run.h"

namespace vexa36demo {

class SimpleMotionController : public PageController {
 public:
  enum SpeedType { kConstantSpeed = 0, kFastSpeed = 1 };
  enum MoveKind { kPointMove = 0, kVelocityMove = 1, kHomingMove = 2 };
  static constexpr int kRows = 4;

  SimpleMotionController(CGlobalVariable& state, Language language,
                         MillisecondClock clock = steadyMilliseconds());

  void onInitDialog(View& view) override;
  void onClicked(int id) override;
  void onSelectionChanged(int id) override;
  void onTimer(int timerId) override;
  // The "Manual" button went down (jog start) or up (jog stop): 0, or -1
  // when nothing was done.
  int onJogStart();
  int onJogStop();
  // The main window closes: a reciprocating run ends at once.
  void onClose();

  // The page's steps, each as the operator's action runs it.
  void SetReciprocatingMode(int on);
  int ReadAxisRows(bool xOnly);
  void ApplySpeedParameters(bool xOnly);
  void StartMove(int count);
  void StartJog(int count);
  void OnStart();
  void OnSuddenStop();
  void OnDecelStop();
  void OnResetPos();
  void OnReciprocatingStart();
  void OnReciprocatingStop();
  void OnDisplayTimer();

  bool reciprocatingRunActive() const { return run_.active(); }
  int selectedCount() const { return selectedCount_; }
  const std::array<int, kRows>& selectedAxes() const { return selectedAxes_; }

 private:
  void readRow(int row);
  void insertRow(int row, int axis);
  void forEachSelected(int (*call)(int axis));
  // Starts or stops the run's tick as the run begins or ends.
  void followRun();

  CGlobalVariable& state_;
  Language language_;
  View* view_ = nullptr;
  ReciprocatingRun run_;
  bool runTicking_ = false;

  // Axis number to row (0 X, 1 Y, 2 Z, 3 A), ascending by axis.
  std::map<int, int> axisSelection_;
  std::array<int, kRows> selectedAxes_{};
  std::array<int, kRows> selectedRows_{};
  int selectedCount_ = 0;
  std::array<int, kRows> rowAxis_{};
  std::array<int, kRows> rowDirection_{1, 1, 1, 1};
  std::array<int, kRows> rowOutMode_{1, 1, 1, 1};
  int displacement_ = 0;
  double lowSpeed_ = 0.0;
  double highSpeed_ = 0.0;
  double acceleration_ = 0.0;
  double delayTime_ = 0.0;
};

}  // namespace vexa36demo
