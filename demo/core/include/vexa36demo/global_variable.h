// SPDX-License-Identifier: MIT
// The demo's one shared state record: colours, the board page's per-card
// memory, the I/O page's last readings and output states, the card counts and
// the two run flags. Only the user-interface thread touches it.
#pragma once

#include <array>
#include <bitset>
#include <string>

#include "vexa36demo/view.h"

namespace vexa36demo {

inline constexpr int kMaxCards = 6;
inline constexpr int kMaxAxes = 24;
inline constexpr int kAxesPerCard = 4;
inline constexpr int kOutputsPerCard = 16;
// Per card: EL, ORG and SD of each of the four axes, then the alarm.
inline constexpr int kInputSettings = 13;
inline constexpr int kAlarmSetting = 12;

struct CardSettings {
  int pulseMode = 1;  // index in the pulse mode list: 1 = "PUL/DIR"
  int positionMode = 0;
  int homeMode = 0;
  int encoderMultiplier = 1;
};

using InputTable = std::array<std::array<int, kInputSettings>, kMaxCards>;

class CGlobalVariable {
 public:
  CGlobalVariable() = default;
  CGlobalVariable(const CGlobalVariable&) = default;
  CGlobalVariable& operator=(const CGlobalVariable&) = default;
  virtual ~CGlobalVariable() = default;

  // Ready only for 1..6 cards of exactly four axes each.
  void CheckCardCounts();

  // Entry 0: the colour of a bit that is 0 (green), entry 1: of a bit that is 1 (red).
  std::array<Rgb, 2> bitColor{rgb(0, 255, 0), rgb(255, 0, 0)};
  Rgb idleColor = rgb(64, 64, 64);
  std::array<CardSettings, kMaxCards> cardSettings{};
  InputTable inputEnable = filled(1);
  InputTable inputLogic = filled(0);
  std::string pendingMessage;  // UTF-8
  int dedicatedInputs = -1;
  int generalInputs = -1;
  // Output n (1..16) of card c (1..6) is bit (c - 1) * 16 + (n - 1).
  std::bitset<kMaxCards* kOutputsPerCard> outputBits =
      std::bitset<kMaxCards * kOutputsPerCard>{}.set();
  int cardCount = 0;
  int axisCount = 0;
  int ioCard = 1;
  int cardsReady = 0;
  int reciprocating = 0;

 private:
  static InputTable filled(int value) {
    InputTable table{};
    for (auto& card : table) card.fill(value);
    return table;
  }
};

// The program's single instance; the front ends and the controllers they
// create share it.
extern CGlobalVariable globalState;

}  // namespace vexa36demo
