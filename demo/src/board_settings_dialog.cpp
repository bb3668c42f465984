// SPDX-License-Identifier: MIT
#include "board_settings_dialog.h"

#include <string>

#include "ui_board_settings.h"

namespace ids = vexa36demo::ids;

// Builds the board settings page and ties it to its controller. The form is set up first, because
// that creates the widgets whose names go into the table beside the core's control ids. The table
// is connected to the controller last, once its rows are in. The page keeps only a reference to
// the controller, which must outlive it.
CVexaBoardSettingsDlg::CVexaBoardSettingsDlg(QWidget* parent,
                                             vexa36demo::BoardSettingsController& controller)
    : QWidget(parent), ui(std::make_unique<Ui::CVexaBoardSettingsDlg>()), controller_(controller) {
  ui->setupUi(this);
  ControlTable& table = view_.controls;
  table.add(this, {{ids::kPulseModeList, "pulseModeCombo"},
                   {ids::kPositionModeList, "positionModeCombo"},
                   {ids::kOrgModeList, "orgModeCombo"},
                   {ids::kEncoderModeList, "encoderModeCombo"},
                   {ids::kMultiplierList, "multiplierCombo"},
                   {ids::kAlarmCheck, "alarmCheck"},
                   {ids::kAlarmLogicList, "alarmLogicCombo"},
                   {ids::kBoardCardList, "cardCombo"},
                   {ids::kConfirmButton, "confirmButton"}});
  // "axis1OrgCheck", "axis1OrgLogicCombo", ... for the six axes of the page.
  for (int axis = 1; axis <= 6; ++axis) {
    // Names count axes from 1 and the id array from 0: "axis1OrgCheck" takes its id from
    // kAxisInputs[0].
    const ids::AxisInputControls& controls = ids::kAxisInputs[axis - 1];
    const std::string prefix = "axis" + std::to_string(axis);
    const std::pair<int, std::string> names[] = {
        {controls.orgCheck, prefix + "OrgCheck"},    {controls.elCheck, prefix + "ElCheck"},
        {controls.sdCheck, prefix + "SdCheck"},      {controls.orgLogic, prefix + "OrgLogicCombo"},
        {controls.elLogic, prefix + "ElLogicCombo"}, {controls.sdLogic, prefix + "SdLogicCombo"}};
    for (const auto& [id, name] : names) table.add(this, {{id, name.c_str()}});
  }
  table.connectTo(controller);
}

// Defined here because unique_ptr needs the complete form class to delete it, and the header only
// declares that class.
CVexaBoardSettingsDlg::~CVexaBoardSettingsDlg() = default;
