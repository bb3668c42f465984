// SPDX-License-Identifier: MIT
#include "button_manual.h"

#include <QCoreApplication>
#include <QMouseEvent>

// Turns left-button presses and releases into jog events for the motion page. The QPointer becomes
// null when the page is destroyed, and the events are then dropped.
QPointer<QWidget> motionPageWindow;

CButtonManualL::CButtonManualL(QWidget* parent) : QPushButton(parent) {}

void CButtonManualL::sendToMotionPage(QEvent::Type type) {
  if (motionPageWindow.isNull()) return;
  QEvent event(type);
  // sendEvent delivers before it returns, so an event on the stack is enough.
  QCoreApplication::sendEvent(motionPageWindow, &event);
}

void CButtonManualL::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) sendToMotionPage(WM_JOG_START);
  QPushButton::mousePressEvent(event);
}

void CButtonManualL::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) sendToMotionPage(WM_JOG_STOP);
  QPushButton::mouseReleaseEvent(event);
}
