// SPDX-License-Identifier: MIT
// The "Manual" button: besides behaving as a push button it tells the motion
// page when the left mouse button goes down on it (jog start) and up again
// (jog stop), before the button's own handling of the press or release.
#pragma once

#include <QEvent>
#include <QPointer>
#include <QPushButton>

inline constexpr QEvent::Type WM_JOG_START = static_cast<QEvent::Type>(QEvent::User + 3025);
inline constexpr QEvent::Type WM_JOG_STOP = static_cast<QEvent::Type>(QEvent::User + 3026);

// The motion page, set when it initialises; the target of the jog events.
extern QPointer<QWidget> motionPageWindow;

class CButtonManualL : public QPushButton {
  Q_OBJECT

 public:
  explicit CButtonManualL(QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  static void sendToMotionPage(QEvent::Type type);
};
