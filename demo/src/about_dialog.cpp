// SPDX-License-Identifier: MIT
#include "about_dialog.h"

#include "ui_about.h"

// A plain dialog that shows the about form and has no further behaviour.
CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::CAboutDlg>()) {
  ui->setupUi(this);
}

CAboutDlg::~CAboutDlg() = default;
