// SPDX-License-Identifier: MIT
// The system information page: card and axis counts and the card, library
// and driver versions, composed once when the page is created.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class CVexaSystemInformationDlg;
}

class CVexaSystemInformationDlg : public QWidget {
  Q_OBJECT

 public:
  explicit CVexaSystemInformationDlg(QWidget* parent = nullptr);
  ~CVexaSystemInformationDlg() override;

  // The information text as the library reports it now.
  static QString composeInformation();

 private:
  std::unique_ptr<Ui::CVexaSystemInformationDlg> ui;
};
