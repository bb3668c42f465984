// SPDX-License-Identifier: MIT
#include "system_information_dialog.h"

#include "ui_system_information.h"

CVexaSystemInformationDlg::CVexaSystemInformationDlg(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CVexaSystemInformationDlg>()) {
  ui->setupUi(this);
  view_.controls.add(this, {{vexa36demo::ids::kInformationText, "infoText"}});
}

CVexaSystemInformationDlg::~CVexaSystemInformationDlg() = default;
