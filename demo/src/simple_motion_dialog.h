// SPDX-License-Identifier: MIT
// The simple motion page's window: its form, the table from the core's
// control ids to its widgets, and the jog messages of the "Manual" button.
// What the page does is the core's SimpleMotionController.
#pragma once

#include <QWidget>
#include <memory>

#include "qt_view.h"
#include "vexa36demo/simple_motion.h"

namespace Ui {
class CVexaSimpleMotionDlg;
}

class CVexaSimpleMotionDlg : public QWidget {
  Q_OBJECT

 public:
  CVexaSimpleMotionDlg(QWidget* parent, vexa36demo::SimpleMotionController& controller);
  ~CVexaSimpleMotionDlg() override;

  vexa36demo::View& view() { return view_; }
  vexa36demo::SimpleMotionController& controller() { return controller_; }

 protected:
  bool event(QEvent* event) override;

 private:
  std::unique_ptr<Ui::CVexaSimpleMotionDlg> ui;
  vexa36demo::SimpleMotionController& controller_;
  QtPageView view_;
};
