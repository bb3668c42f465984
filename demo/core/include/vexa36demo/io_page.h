// SPDX-License-Identifier: MIT
// The I/O page: one card's dedicated, alarm, encoder and general inputs as
// coloured indicators, polled every 10 and 15 ms, and sixteen buttons that
// switch the card's general outputs.
#pragma once

#include "vexa36demo/global_variable.h"
#include "vexa36demo/page_controller.h"

namespace vexa36demo {

class IoController : public PageController {
 public:
  explicit IoController(CGlobalVariable& state);

  void onInitDialog(View& view) override;
  // An output button (ids::kIoOutputFirst + n - 1).
  void onClicked(int id) override;
  // The card list (ids::kIoCardList).
  void onSelectionChanged(int id) override;
  void onTimer(int timerId) override;

  void ShowOutputs();
  void ShowGeneralInputs();
  void ShowDedicatedInputs();
  void GreyAll();
  void OnDedicatedTimer();
  void OnGeneralTimer();
  void OnOutputClicked(int output);  // 1..16
  void OnCardSelected(int index);

 private:
  void paint(int id, bool bit);

  CGlobalVariable& state_;
  View* view_ = nullptr;
};

}  // namespace vexa36demo
