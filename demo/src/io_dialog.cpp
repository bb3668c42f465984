// SPDX-License-Identifier: MIT
#include "io_dialog.h"

#include <string>

#include "ui_io.h"

namespace ids = vexa36demo::ids;
namespace timers = vexa36demo::timers;

namespace {

// The form names its buttons by group and number: "org1Button", "in16Button".
void addNumbered(ControlTable& table, QWidget* page, int firstId, const char* group, int count) {
  // Names count from 1 and ids from firstId, so the third input is "in3Button" with the id
  // kIoInputFirst + 2. The ids of a group must therefore follow one another without gaps.
  for (int n = 1; n <= count; ++n) {
    const std::string name = std::string(group) + std::to_string(n) + "Button";
    table.add(page, {{firstId + n - 1, name.c_str()}});
  }
}

}  // namespace

CVexaBCIODlg::CVexaBCIODlg(QWidget* parent, vexa36demo::IoController& controller)
    : QWidget(parent), ui(std::make_unique<Ui::CVexaBCIODlg>()), controller_(controller) {
  // Creates the buttons and timers that the table entries below refer to by name, so it has to
  // come first.
  ui->setupUi(this);
  ControlTable& table = view_.controls;
  addNumbered(table, this, ids::kIoOriginFirst, "org", 4);
  addNumbered(table, this, ids::kIoSlowDownFirst, "sd", 4);
  addNumbered(table, this, ids::kIoPositiveLimitFirst, "elPlus", 4);
  addNumbered(table, this, ids::kIoNegativeLimitFirst, "elMinus", 4);
  addNumbered(table, this, ids::kIoEncoderAFirst, "ea", 4);
  addNumbered(table, this, ids::kIoEncoderBFirst, "eb", 4);
  addNumbered(table, this, ids::kIoEncoderZFirst, "ez", 4);
  addNumbered(table, this, ids::kIoInputFirst, "in", ids::kIoChannels);
  addNumbered(table, this, ids::kIoOutputFirst, "out", ids::kIoChannels);
  table.add(this, {{ids::kIoAlarm, "alarmButton"}, {ids::kIoCardList, "cardCombo"}});
  table.addTimers(this, {{timers::kDedicatedInputs, "dedicatedTimer"},
                         {timers::kGeneralInputs, "generalTimer"}});
  // Connected last, when the indicators, outputs, card list and both timers are in the table.
  table.connectTo(controller);
}

// Defined where the form class is complete, as unique_ptr needs it to delete the form.
CVexaBCIODlg::~CVexaBCIODlg() = default;
