// SPDX-License-Identifier: MIT
#include "system_information_dialog.h"

#include "ui_system_information.h"
#include "vexa36.h"

CVexaSystemInformationDlg::CVexaSystemInformationDlg(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CVexaSystemInformationDlg>()) {
  ui->setupUi(this);
  ui->infoText->setText(composeInformation());
}

CVexaSystemInformationDlg::~CVexaSystemInformationDlg() = default;

QString CVexaSystemInformationDlg::composeInformation() {
  QString text;
  const int cards = get_board_num();
  const int axes = get_max_axe();
  text += tr(" %1 card(s) inserted， %2 axe in total：\r\n").arg(cards).arg(axes);
  // The three version calls share A, B and C: a call that writes nothing
  // leaves the numbers of the one before.
  int a = 0, b = 0, c = 0, d = 0;
  get_card_ver(1, &a, &b, &c, &d);
  text += tr("\tCard Type： %1 , Firmware Ver.： %2.%3.%4 \r\n").arg(a).arg(b).arg(c).arg(d);
  get_lib_ver(&a, &b, &c);
  text += tr("\tLibrary Ver.： %1.%2.%3 \r\n").arg(a).arg(b).arg(c);
  get_sys_ver(&a, &b, &c);
  text += tr("\tDriver Ver.： %1.%2.%3 \r\n").arg(a).arg(b).arg(c);
  return text;
}
