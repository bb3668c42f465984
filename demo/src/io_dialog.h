// SPDX-License-Identifier: MIT
// The I/O page: one card's dedicated, alarm, encoder and general inputs as
// coloured indicators, polled every 10 and 15 ms, and sixteen buttons that
// switch the card's general outputs.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "global_variable.h"

class ColourButton;

namespace Ui {
class CVexaBCIODlg;
}

class CVexaBCIODlg : public QWidget {
  Q_OBJECT

 public:
  explicit CVexaBCIODlg(QWidget* parent = nullptr);
  ~CVexaBCIODlg() override;

  static constexpr int kDedicatedPeriodMs = 10;
  static constexpr int kGeneralPeriodMs = 15;
  static constexpr int kDedicatedBits = 29;  // bits 29-31 are not shown

  void ShowOutputs();
  void ShowGeneralInputs();
  void ShowDedicatedInputs();
  void GreyAll();

  void OnDedicatedTimer();
  void OnGeneralTimer();
  void OnOutputClicked(int output);
  void OnCardSelected(int index);

 private:
  void paint(ColourButton* button, bool bit);

  std::unique_ptr<Ui::CVexaBCIODlg> ui;
  // Indexed by bit of the check_SFR word.
  std::array<ColourButton*, kDedicatedBits> dedicatedButtons{};
  std::array<ColourButton*, kOutputsPerCard> inputButtons{};
  std::array<ColourButton*, kOutputsPerCard> outputButtons{};
  QTimer dedicatedTimer{this};  // a child, so that its name can be found
  QTimer generalTimer{this};    // a child, so that its name can be found
};
