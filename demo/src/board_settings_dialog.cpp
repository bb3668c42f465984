// SPDX-License-Identifier: MIT
#include "board_settings_dialog.h"

#include "ui_board_settings.h"
#include "vexa36.h"

namespace {

// Shows one card's input and mode settings and, on confirmation, remembers them and sends them to
// the card. The memory is the tables in globalState, indexed by card from 0, while the vexa36
// calls take axis numbers that run on across the cards from 1. showCard copies the tables into the
// controls, and OnConfirm copies the controls back and then calls the library for the card's four
// axes. Edits that are not confirmed are lost when another card is chosen, because showCard
// overwrites the controls.
constexpr int kMultiplierFour = 4;
constexpr int kEncoderModeAB90 = 1;

int multiplierIndex(int multiplier) {
  // The list has 1x at index 0 and 4x at index 1; a multiplier other than 4 also shows as index 0.
  // OnConfirm does the reverse mapping.
  return multiplier == kMultiplierFour ? 1 : 0;
}

}  // namespace

CVexaBoardSettingsDlg::CVexaBoardSettingsDlg(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CVexaBoardSettingsDlg>()) {
  ui->setupUi(this);
  // A card has four axes here, so the form's controls for axes 5 and 6 stay visible but cannot be
  // used.
  for (QWidget* shownOnly : {ui->axis5OrgCheck, ui->axis5ElCheck, ui->axis5SdCheck,
                             ui->axis6OrgCheck, ui->axis6ElCheck, ui->axis6SdCheck}) {
    shownOnly->setEnabled(false);
  }
  // For display only: the control is disabled and OnConfirm does not read it.
  ui->pulseModeCombo->setCurrentIndex(globalState.cardSettings[0].pulseMode);
  ui->pulseModeCombo->setEnabled(false);
  ui->encoderModeCombo->setCurrentIndex(0);
  showCard(0);
  ui->alarmCheck->setChecked(globalState.inputEnable[0][kAlarmSetting] != 0);
  ui->alarmCheck->setEnabled(false);
  if (globalState.cardsReady == 1) {
    // The list shows card numbers from 1, so list index 0 is card 1 and serves directly as the
    // index into the tables.
    for (int card = 1; card <= globalState.cardCount; ++card) {
      ui->cardCombo->addItem(QString::number(card));
    }
    ui->cardCombo->setCurrentIndex(0);
  }
  // Connected after the list is filled, because adding the first entry changes the current index
  // and would otherwise call OnCardSelected during construction.
  connect(ui->confirmButton, &QPushButton::clicked, this, &CVexaBoardSettingsDlg::OnConfirm);
  connect(ui->cardCombo, &QComboBox::currentIndexChanged, this,
          &CVexaBoardSettingsDlg::OnCardSelected);
}

CVexaBoardSettingsDlg::~CVexaBoardSettingsDlg() = default;

// Axis is the number within the card, 1 to 4; other values fall through to axis 4. Both arrays
// must keep the order EL, ORG, SD, since callers index them with the table offset.
CVexaBoardSettingsDlg::AxisControls CVexaBoardSettingsDlg::axisControls(int axis) const {
  switch (axis) {
    case 1:
      return {{ui->axis1ElCheck, ui->axis1OrgCheck, ui->axis1SdCheck},
              {ui->axis1ElLogicCombo, ui->axis1OrgLogicCombo, ui->axis1SdLogicCombo}};
    case 2:
      return {{ui->axis2ElCheck, ui->axis2OrgCheck, ui->axis2SdCheck},
              {ui->axis2ElLogicCombo, ui->axis2OrgLogicCombo, ui->axis2SdLogicCombo}};
    case 3:
      return {{ui->axis3ElCheck, ui->axis3OrgCheck, ui->axis3SdCheck},
              {ui->axis3ElLogicCombo, ui->axis3OrgLogicCombo, ui->axis3SdLogicCombo}};
    default:
      return {{ui->axis4ElCheck, ui->axis4OrgCheck, ui->axis4SdCheck},
              {ui->axis4ElLogicCombo, ui->axis4OrgLogicCombo, ui->axis4SdLogicCombo}};
  }
}

// Gives the card index from 0, or -1 when the list is empty and nothing is selected.
int CVexaBoardSettingsDlg::selectedCard() const {
  const int index = ui->cardCombo->currentIndex();
  return index >= 0 && index < kMaxCards ? index : -1;
}

// Puts a card's remembered state into the controls. The position mode follows
// the card like the others, so the page never shows one card's mode as another's.
void CVexaBoardSettingsDlg::showCard(int card) {
  const CardSettings& settings = globalState.cardSettings[card];
  ui->positionModeCombo->setCurrentIndex(settings.positionMode);
  ui->orgModeCombo->setCurrentIndex(settings.homeMode);
  ui->multiplierCombo->setCurrentIndex(multiplierIndex(settings.encoderMultiplier));
  const auto& enable = globalState.inputEnable[card];
  const auto& logic = globalState.inputLogic[card];
  for (int axis = 1; axis <= kAxesPerCard; ++axis) {
    const AxisControls controls = axisControls(axis);
    for (int input = 0; input < 3; ++input) {
      // Three entries per axis: ORG of axis 3 is 3 * 2 + 1 = 7. Axis 4 ends at entry 11, just
      // before the alarm at 12.
      const int entry = 3 * (axis - 1) + input;
      controls.enable[input]->setChecked(enable[entry] != 0);
      controls.logic[input]->setCurrentIndex(logic[entry]);
    }
  }
  ui->alarmLogicCombo->setCurrentIndex(logic[kAlarmSetting]);
}

// Does nothing without ready cards or a selected card, so neither the tables nor the hardware
// change then.
void CVexaBoardSettingsDlg::OnConfirm() {
  if (globalState.cardsReady == 0) return;
  const int card = selectedCard();
  if (card < 0) return;
  auto& enable = globalState.inputEnable[card];
  auto& logic = globalState.inputLogic[card];
  for (int axis = 1; axis <= kAxesPerCard; ++axis) {
    const AxisControls controls = axisControls(axis);
    for (int input = 0; input < 3; ++input) {
      const int entry = 3 * (axis - 1) + input;
      enable[entry] = controls.enable[input]->isChecked() ? 1 : 0;
      logic[entry] = controls.logic[input]->currentIndex();
    }
  }
  logic[kAlarmSetting] = ui->alarmLogicCombo->currentIndex();

  // Axis numbers continue from card to card: card index 2 has axes 9 to 12.
  const int firstAxis = kAxesPerCard * card + 1;
  for (int j = 0; j < kAxesPerCard; ++j) {
    const int axis = firstAxis + j;
    const int entry = 3 * j;
    enable_el(axis, enable[entry + kEl]);
    set_el_logic(axis, logic[entry + kEl]);
    enable_org(axis, enable[entry + kOrg]);
    set_org_logic(axis, logic[entry + kOrg]);
    enable_sd(axis, enable[entry + kSd]);
    set_sd_logic(axis, logic[entry + kSd]);
  }
  const int lastAxis = firstAxis + kAxesPerCard - 1;
  // The alarm has one setting per card, so it is sent once, through the card's last axis: axis 4
  // for the first card.
  set_alm_logic(lastAxis, logic[kAlarmSetting]);

  CardSettings& settings = globalState.cardSettings[card];
  settings.positionMode = ui->positionModeCombo->currentIndex();
  for (int axis = firstAxis; axis <= lastAxis; ++axis) set_getpos_mode(axis, settings.positionMode);
  settings.homeMode = ui->orgModeCombo->currentIndex();
  for (int axis = firstAxis; axis <= lastAxis; ++axis) set_home_mode(axis, settings.homeMode);
  settings.encoderMultiplier = ui->multiplierCombo->currentIndex() > 0 ? kMultiplierFour : 1;
  for (int axis = firstAxis; axis <= lastAxis; ++axis) {
    set_encoder_mode(axis, kEncoderModeAB90, settings.encoderMultiplier, 0);
  }
}

void CVexaBoardSettingsDlg::OnCardSelected(int index) {
  if (globalState.cardsReady == 0 || index < 0 || index >= kMaxCards) return;
  showCard(index);
}
