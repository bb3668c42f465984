// SPDX-License-Identifier: MIT
// A box that shows one text and closes itself after two seconds.
#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

namespace Ui {
class CVexaMessageDlg;
}

class CVexaMessageDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CVexaMessageDlg(QWidget* parent = nullptr);
  ~CVexaMessageDlg() override;

  static constexpr int kLifetimeMs = 2000;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::CVexaMessageDlg> ui;
  QTimer closeTimer{this};  // a child, so that its name can be found
};
