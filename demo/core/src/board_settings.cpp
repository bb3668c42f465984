// SPDX-License-Identifier: MIT
#include "vexa36demo/board_settings.h"

#include <string>

#include "vexa36.h"
#include "vexa36demo/texts.h"

namespace vexa36demo {
namespace {

// Fills the board page's lists, shows the remembered settings of one card at a time and, on
// Confirm, reads the controls back into the shared state and passes them to the library for the
// card's axes. onInitDialog must come first, since it stores the view the other methods work
// through. Choosing another card reloads the controls from the state, so edits that were not
// confirmed are lost. Each card has a flat table of input enables and one of input logics, with
// three entries per axis and a separate entry for the alarm.
constexpr int kMultiplierFour = 4;
// The value set_encoder_mode gets; the list's single item has index 0, so the index cannot be
// passed on in its place.
constexpr int kEncoderModeAB90 = 1;
constexpr int kShownAxes = 4;  // axes 5 and 6 of the page are shown only

// A multiplier other than 4 is shown as the first item, "1". OnConfirm maps back: index 1 gives 4,
// index 0 or no selection gives 1.
int multiplierIndex(int multiplier) {
  return multiplier == kMultiplierFour ? 1 : 0;
}

// The page's tables keep EL, ORG and SD of each axis in this order.
constexpr int kEl = 0;
constexpr int kOrg = 1;
constexpr int kSd = 2;

// The order here and in logicIds must match kEl, kOrg and kSd: the table entries are filled by
// position but handed to the library by those names.
std::array<int, 3> enableIds(const ids::AxisInputControls& axis) {
  return {axis.elCheck, axis.orgCheck, axis.sdCheck};
}
std::array<int, 3> logicIds(const ids::AxisInputControls& axis) {
  return {axis.elLogic, axis.orgLogic, axis.sdLogic};
}

}  // namespace

BoardSettingsController::BoardSettingsController(CGlobalVariable& state, Language language)
    : state_(state), language_(language) {}

void BoardSettingsController::onInitDialog(View& view) {
  view_ = &view;
  // The logic lists of all six axes and of the alarm hold "L" and "H".
  for (const ids::AxisInputControls& axis : ids::kAxisInputs) {
    for (int id : logicIds(axis)) {
      view.addItem(id, "L");
      view.addItem(id, "H");
    }
  }
  view.addItem(ids::kAlarmLogicList, "L");
  view.addItem(ids::kAlarmLogicList, "H");
  // Indexes 4 and 5 are the rows that showCard and OnConfirm leave out, so their check boxes are
  // locked.
  for (int axis = kShownAxes; axis < 6; ++axis) {
    for (int id : enableIds(ids::kAxisInputs[axis])) view.setEnabled(id, false);
  }
  const CardSettings& first = state_.cardSettings[0];
  view.addItem(ids::kPulseModeList, text(TextId::kPulseModeCwCcw, language_));
  view.addItem(ids::kPulseModeList, text(TextId::kPulseModePulDir, language_));
  view.setSelection(ids::kPulseModeList, first.pulseMode);
  // The pulse mode is for display: locked here and not written by OnConfirm.
  view.setEnabled(ids::kPulseModeList, false);
  view.addItem(ids::kPositionModeList, text(TextId::kPositionModePulse, language_));
  view.addItem(ids::kPositionModeList, text(TextId::kPositionModeEncoder, language_));
  view.addItem(ids::kOrgModeList, "0");
  view.addItem(ids::kOrgModeList, "1");
  view.addItem(ids::kMultiplierList, "1");
  view.addItem(ids::kMultiplierList, "4");
  view.addItem(ids::kEncoderModeList, text(TextId::kEncoderModeAB90, language_));
  view.setSelection(ids::kEncoderModeList, 0);
  // The lists must have their items by now, because showCard selects by index.
  showCard(0);
  view.setChecked(ids::kAlarmCheck, state_.inputEnable[0][kAlarmSetting] != 0);
  view.setEnabled(ids::kAlarmCheck, false);
  if (state_.cardsReady == 1) {
    for (int card = 1; card <= state_.cardCount; ++card) {
      view.addItem(ids::kBoardCardList, std::to_string(card));
    }
    view.setSelection(ids::kBoardCardList, 0);
  }
}

void BoardSettingsController::onClicked(int id) {
  if (id == ids::kConfirmButton) OnConfirm();
}

// Changes in the other lists wait for Confirm, so they need no handling here.
void BoardSettingsController::onSelectionChanged(int id) {
  if (id == ids::kBoardCardList) OnCardSelected(view_->selection(id));
}

// Gives a zero-based card index, or -1 for no selection or an index beyond the tables, so a result
// of 0 or more can index the card tables directly.
int BoardSettingsController::selectedCard() const {
  const int index = view_->selection(ids::kBoardCardList);
  return index >= 0 && index < kMaxCards ? index : -1;
}

// Puts a card's remembered state into the controls. The position mode follows
// the card like the others, so the page never shows one card's mode as another's.
void BoardSettingsController::showCard(int card) {
  const CardSettings& settings = state_.cardSettings[card];
  view_->setSelection(ids::kPositionModeList, settings.positionMode);
  view_->setSelection(ids::kOrgModeList, settings.homeMode);
  view_->setSelection(ids::kMultiplierList, multiplierIndex(settings.encoderMultiplier));
  const auto& enable = state_.inputEnable[card];
  const auto& logic = state_.inputLogic[card];
  for (int axis = 0; axis < kShownAxes; ++axis) {
    const auto enables = enableIds(ids::kAxisInputs[axis]);
    const auto logics = logicIds(ids::kAxisInputs[axis]);
    for (int input = 0; input < 3; ++input) {
      // Entry of an input: axis index 2 with kOrg gives 3 * 2 + 1 = 7.
      view_->setChecked(enables[input], enable[3 * axis + input] != 0);
      view_->setSelection(logics[input], logic[3 * axis + input]);
    }
  }
  view_->setSelection(ids::kAlarmLogicList, logic[kAlarmSetting]);
}

void BoardSettingsController::OnConfirm() {
  if (state_.cardsReady == 0) return;
  const int card = selectedCard();
  if (card < 0) return;
  auto& enable = state_.inputEnable[card];
  auto& logic = state_.inputLogic[card];
  for (int axis = 0; axis < kShownAxes; ++axis) {
    const auto enables = enableIds(ids::kAxisInputs[axis]);
    const auto logics = logicIds(ids::kAxisInputs[axis]);
    for (int input = 0; input < 3; ++input) {
      enable[3 * axis + input] = view_->checked(enables[input]) ? 1 : 0;
      logic[3 * axis + input] = view_->selection(logics[input]);
    }
  }
  logic[kAlarmSetting] = view_->selection(ids::kAlarmLogicList);

  // Library axis numbers start at 1 and run on from card to card, so card index 1 begins at
  // kAxesPerCard + 1.
  const int firstAxis = kAxesPerCard * card + 1;
  for (int j = 0; j < kAxesPerCard; ++j) {
    const int axis = firstAxis + j;
    // The tables start anew for each card, so the entry follows j and not the axis number: j = 1
    // uses entries 3 to 5.
    const int entry = 3 * j;
    enable_el(axis, enable[entry + kEl]);
    set_el_logic(axis, logic[entry + kEl]);
    enable_org(axis, enable[entry + kOrg]);
    set_org_logic(axis, logic[entry + kOrg]);
    enable_sd(axis, enable[entry + kSd]);
    set_sd_logic(axis, logic[entry + kSd]);
  }
  const int lastAxis = firstAxis + kAxesPerCard - 1;
  // The alarm has one logic setting per card, passed once with the number of the card's last axis.
  set_alm_logic(lastAxis, logic[kAlarmSetting]);

  CardSettings& settings = state_.cardSettings[card];
  // Position, home and encoder modes are remembered once per card, so each is repeated for the
  // card's whole axis range.
  settings.positionMode = view_->selection(ids::kPositionModeList);
  for (int axis = firstAxis; axis <= lastAxis; ++axis) set_getpos_mode(axis, settings.positionMode);
  settings.homeMode = view_->selection(ids::kOrgModeList);
  for (int axis = firstAxis; axis <= lastAxis; ++axis) set_home_mode(axis, settings.homeMode);
  settings.encoderMultiplier = view_->selection(ids::kMultiplierList) > 0 ? kMultiplierFour : 1;
  for (int axis = firstAxis; axis <= lastAxis; ++axis) {
    set_encoder_mode(axis, kEncoderModeAB90, settings.encoderMultiplier, 0);
  }
}

void BoardSettingsController::OnCardSelected(int index) {
  if (state_.cardsReady == 0 || index < 0 || index >= kMaxCards) return;
  showCard(index);
}

}  // namespace vexa36demo
