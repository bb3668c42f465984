// SPDX-License-Identifier: MIT
#include "vexa36demo/io_page.h"

#include <string>

#include "vexa36.h"

namespace vexa36demo {
namespace {

// Drives the I/O page: two timers read the current card's dedicated and general inputs into the
// shared state and repaint the indicators, while a click on an output flips its remembered bit,
// repaints the button and sends the value to the card. These paths share state_.ioCard, a card
// number counted from 1 that the card list sets. onInitDialog must run first, as it stores the
// view; it starts the timers only when the cards are ready and otherwise greys the page.
bool bitOf(int word, int bit) {
  return ((static_cast<unsigned>(word) >> bit) & 1U) != 0;
}

}  // namespace

IoController::IoController(CGlobalVariable& state) : state_(state) {}

void IoController::onInitDialog(View& view) {
  view_ = &view;
  // The remembered outputs start as 1; nothing is sent to a card here.
  state_.outputBits.set();
  for (int card = 1; card <= state_.cardCount; ++card) {
    view.addItem(ids::kIoCardList, std::to_string(card));
  }
  if (state_.cardsReady == 1) {
    view.setSelection(ids::kIoCardList, state_.ioCard - 1);
    ShowOutputs();
    view.startTimer(timers::kDedicatedInputs, timers::kDedicatedInputsPeriodMs);
    view.startTimer(timers::kGeneralInputs, timers::kGeneralInputsPeriodMs);
  } else {
    GreyAll();
  }
}

void IoController::onClicked(int id) {
  // Output ids are consecutive, so kIoOutputFirst itself gives output 1; an id outside the block
  // falls out of the range check.
  const int output = id - ids::kIoOutputFirst + 1;
  if (output >= 1 && output <= ids::kIoChannels) OnOutputClicked(output);
}

void IoController::onSelectionChanged(int id) {
  if (id == ids::kIoCardList) OnCardSelected(view_->selection(id));
}

void IoController::onTimer(int timerId) {
  if (timerId == timers::kDedicatedInputs) OnDedicatedTimer();
  if (timerId == timers::kGeneralInputs) OnGeneralTimer();
}

void IoController::paint(int id, bool bit) {
  view_->setFaceColour(id, state_.bitColor[bit ? 1 : 0]);
}

void IoController::ShowOutputs() {
  const int first = (state_.ioCard - 1) * kOutputsPerCard;
  for (int n = 0; n < kOutputsPerCard; ++n) {
    paint(ids::kIoOutputFirst + n, state_.outputBits.test(first + n));
  }
}

void IoController::ShowGeneralInputs() {
  for (int k = 0; k < ids::kIoChannels; ++k) {
    paint(ids::kIoInputFirst + k, bitOf(state_.generalInputs, k));
  }
}

void IoController::ShowDedicatedInputs() {
  for (int bit = 0; bit < ids::kIoDedicatedBits; ++bit) {
    paint(ids::dedicatedIndicator(bit), bitOf(state_.dedicatedInputs, bit));
  }
}

void IoController::GreyAll() {
  for (int bit = 0; bit < ids::kIoDedicatedBits; ++bit) {
    view_->setFaceColour(ids::dedicatedIndicator(bit), state_.idleColor);
  }
  for (int k = 0; k < ids::kIoChannels; ++k) {
    view_->setFaceColour(ids::kIoInputFirst + k, state_.idleColor);
    view_->setFaceColour(ids::kIoOutputFirst + k, state_.idleColor);
  }
}

void IoController::OnDedicatedTimer() {
  state_.dedicatedInputs = check_SFR(state_.ioCard);
  ShowDedicatedInputs();
}

void IoController::OnGeneralTimer() {
  state_.generalInputs = checkin_byte(state_.ioCard);
  ShowGeneralInputs();
}

void IoController::OnOutputClicked(int output) {
  if (state_.cardsReady == 0) return;
  // The cards' outputs lie end to end in one bit set: output 3 of card 2 is bit kOutputsPerCard +
  // 2.
  const int bit = (state_.ioCard - 1) * kOutputsPerCard + (output - 1);
  state_.outputBits.flip(static_cast<std::size_t>(bit));
  const int value = state_.outputBits.test(static_cast<std::size_t>(bit)) ? 1 : 0;
  paint(ids::kIoOutputFirst + output - 1, value == 1);
  outport_bit(state_.ioCard, output, value);
}

void IoController::OnCardSelected(int index) {
  // Without a selection (-1) the former card stays current. The input indicators follow a new card
  // at their next timer tick.
  if (index >= 0 && index < kMaxCards) state_.ioCard = index + 1;
  // Without ready cards every button stays grey.
  if (state_.cardsReady == 1) ShowOutputs();
}

}  // namespace vexa36demo
