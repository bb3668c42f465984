// SPDX-License-Identifier: MIT
// The simple motion page: up to four axes in the rows X, Y, Z and A, moved
// together, stopped, zeroed, jogged while "Manual" is held, or one axis run
// back and forth; a 20 ms timer shows speed, position and encoder count of
// the axes of the last start.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <map>
#include <memory>

namespace Ui {
class CVexaSimpleMotionDlg;
}

class CVexaSimpleMotionDlg : public QWidget {
  Q_OBJECT

 public:
  explicit CVexaSimpleMotionDlg(QWidget* parent = nullptr);
  ~CVexaSimpleMotionDlg() override;

  enum SpeedType { kConstantSpeed = 0, kFastSpeed = 1 };
  enum MoveKind { kPointMove = 0, kVelocityMove = 1, kHomingMove = 2 };
  static constexpr int kRows = 4;
  static constexpr int kDisplayPeriodMs = 20;

  void SetReciprocatingMode(int on);
  int ReadAxisRows(bool xOnly);
  void ApplySpeedParameters(bool xOnly);
  void StartMove(int count);
  void StartJog(int count);
  void RunReciprocation(int count);

  // Button handlers.
  void OnStart();
  void OnSuddenStop();
  void OnDecelStop();
  void OnResetPos();
  void OnReciprocatingStart();
  void OnReciprocatingStop();
  int OnJogStart();
  int OnJogStop();
  void OnDisplayTimer();

  // Axis number to row (0 X, 1 Y, 2 Z, 3 A), ascending by axis.
  std::map<int, int> AxisSelection;
  std::array<int, kRows> selectedAxes{};
  std::array<int, kRows> selectedRows{};
  int selectedCount = 0;
  std::array<int, kRows> rowDirection{1, 1, 1, 1};
  std::array<int, kRows> rowOutMode{1, 1, 1, 1};

  int displacement = 0;
  double lowSpeed = 0.0;
  double highSpeed = 0.0;
  double acceleration = 0.0;
  double delayTime = 0.0;
  double times = 0.0;

 protected:
  bool event(QEvent* event) override;

 private:
  struct RowControls;
  RowControls rowControls(int row) const;
  void readRow(int row);
  void insertRow(int row, int axis);
  void OnSpeedTypeChanged(int index);
  void OnMoveKindChanged(int index);
  void OnReciprocatingEnable(bool checked);
  std::array<int, 2 * kRows> moveArguments(int count, bool withDistance) const;
  void applyToAxes(bool xOnly, void (CVexaSimpleMotionDlg::*apply)(int axis));
  void applyConstantSpeed(int axis);
  void applyProfile(int axis);
  void forEachSelected(int (*call)(int axis));
  bool waitWhileMoving(int axis);
  void pause(int milliseconds);

  std::unique_ptr<Ui::CVexaSimpleMotionDlg> ui;
  std::array<int, kRows> rowAxis{};
  QTimer displayTimer{this};  // a child, so that its name can be found
};
