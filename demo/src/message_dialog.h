// SPDX-License-Identifier: MIT
// A box that shows one text and closes itself after two seconds.
#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

#include "vexa36demo/control_ids.h"

namespace Ui {
class CVexaMessageDlg;
}

class CVexaMessageDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CVexaMessageDlg(QWidget* parent = nullptr);
  ~CVexaMessageDlg() override;

  static constexpr int kLifetimeMs = vexa36demo::timers::kMessageClosePeriodMs;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::CVexaMessageDlg> ui;
  QTimer closeTimer{this};  // a child, so that its name can be found
};
