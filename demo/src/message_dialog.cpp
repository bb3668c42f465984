// SPDX-License-Identifier: MIT
#include "message_dialog.h"

#include "ui_message.h"
#include "vexa36demo/global_variable.h"

// The text must be in globalState.pendingMessage before the box is shown, since each show event
// takes it from there and starts the single-shot timer that closes the dialog.
CVexaMessageDlg::CVexaMessageDlg(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::CVexaMessageDlg>()) {
  ui->setupUi(this);
  closeTimer.setObjectName(QStringLiteral("closeTimer"));
  closeTimer.setSingleShot(true);
  connect(&closeTimer, &QTimer::timeout, this, &QDialog::close);
}

CVexaMessageDlg::~CVexaMessageDlg() = default;

void CVexaMessageDlg::showEvent(QShowEvent* event) {
  ui->messageText->setText(QString::fromStdString(vexa36demo::globalState.pendingMessage));
  closeTimer.start(kLifetimeMs);
  QDialog::showEvent(event);
}
