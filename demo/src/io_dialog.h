// SPDX-License-Identifier: MIT
// The I/O page's window: its form and the table from the core's control ids
// to its indicators, output buttons and card list. What the page does is the
// core's IoController.
#pragma once

#include <QWidget>
#include <memory>

#include "qt_view.h"
#include "vexa36demo/io_page.h"

namespace Ui {
class CVexaBCIODlg;
}

class CVexaBCIODlg : public QWidget {
  Q_OBJECT

 public:
  CVexaBCIODlg(QWidget* parent, vexa36demo::IoController& controller);
  ~CVexaBCIODlg() override;

  vexa36demo::View& view() { return view_; }
  vexa36demo::IoController& controller() { return controller_; }

 private:
  std::unique_ptr<Ui::CVexaBCIODlg> ui;
  vexa36demo::IoController& controller_;
  QtPageView view_;
};
