// SPDX-License-Identifier: MIT
// The board settings page: per card, the input enables and logic levels of
// its four axes and its alarm, the position, origin and encoder modes, applied
// together by "CONFIRM" and remembered per card.
#pragma once

#include "vexa36demo/global_variable.h"
#include "vexa36demo/page_controller.h"

namespace vexa36demo {

class BoardSettingsController : public PageController {
 public:
  BoardSettingsController(CGlobalVariable& state, Language language);

  void onInitDialog(View& view) override;
  // "CONFIRM" (ids::kConfirmButton).
  void onClicked(int id) override;
  // The card list (ids::kBoardCardList).
  void onSelectionChanged(int id) override;

  void OnConfirm();
  void OnCardSelected(int index);

 private:
  void showCard(int card);
  int selectedCard() const;

  CGlobalVariable& state_;
  Language language_;
  View* view_ = nullptr;
};

}  // namespace vexa36demo
