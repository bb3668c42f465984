// SPDX-License-Identifier: MIT
// The board settings page's window: its form and the table from the core's
// control ids to its widgets. What the page does is the core's
// BoardSettingsController.
#pragma once

#include <QWidget>
#include <memory>

#include "qt_view.h"
#include "vexa36demo/board_settings.h"

namespace Ui {
class CVexaBoardSettingsDlg;
}

class CVexaBoardSettingsDlg : public QWidget {
  Q_OBJECT

 public:
  CVexaBoardSettingsDlg(QWidget* parent, vexa36demo::BoardSettingsController& controller);
  ~CVexaBoardSettingsDlg() override;

  vexa36demo::View& view() { return view_; }
  vexa36demo::BoardSettingsController& controller() { return controller_; }

 private:
  std::unique_ptr<Ui::CVexaBoardSettingsDlg> ui;
  vexa36demo::BoardSettingsController& controller_;
  QtPageView view_;
};
