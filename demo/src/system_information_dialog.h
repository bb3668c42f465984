// SPDX-License-Identifier: MIT
// The system information page's window; its text comes from the core.
#pragma once

#include <QWidget>
#include <memory>

#include "qt_view.h"

namespace Ui {
class CVexaSystemInformationDlg;
}

class CVexaSystemInformationDlg : public QWidget {
  Q_OBJECT

 public:
  explicit CVexaSystemInformationDlg(QWidget* parent);
  ~CVexaSystemInformationDlg() override;

  vexa36demo::View& view() { return view_; }

 private:
  std::unique_ptr<Ui::CVexaSystemInformationDlg> ui;
  QtPageView view_;
};
