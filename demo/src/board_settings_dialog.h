// SPDX-License-Identifier: MIT
// The board settings page: per card, the input enables and logic levels of
// its four axes and its alarm, the position, origin and encoder modes, applied
// together by "CONFIRM" and remembered per card.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "global_variable.h"

class QCheckBox;
class QComboBox;

namespace Ui {
class CVexaBoardSettingsDlg;
}

class CVexaBoardSettingsDlg : public QWidget {
  Q_OBJECT

 public:
  explicit CVexaBoardSettingsDlg(QWidget* parent = nullptr);
  ~CVexaBoardSettingsDlg() override;

  void OnConfirm();
  void OnCardSelected(int index);

 private:
  // The controls of one axis, in the order of the per-card tables: EL, ORG, SD.
  struct AxisControls {
    std::array<QCheckBox*, 3> enable;
    std::array<QComboBox*, 3> logic;
  };
  static constexpr int kEl = 0;
  static constexpr int kOrg = 1;
  static constexpr int kSd = 2;

  AxisControls axisControls(int axis) const;
  void showCard(int card);
  void applyAxis(int axis, const std::array<int, kInputSettings>& enable,
                 const std::array<int, kInputSettings>& logic, int first);
  int selectedCard() const;

  std::unique_ptr<Ui::CVexaBoardSettingsDlg> ui;
};
