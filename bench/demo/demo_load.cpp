// SPDX-License-Identifier: MIT
// The demo's main window as the program runs it, for measuring what it costs
// the machine: at rest (every page's timers running), or with "--reciprocate"
// during a reciprocating run of axis 1 that it starts through the simple
// motion page's own controls, as an operator would. The device comes from
// VEXA36_DEVICE, as for the program.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstring>

#include "build_variant.h"
#include "demo_app.h"
#include "main_dialog.h"
#include "simple_motion_dialog.h"

namespace {

template <class T>
T* control(QWidget* page, const char* name) {
  T* found = page->findChild<T*>(QLatin1String(name));
  if (found == nullptr) qFatal("demo_load: the page has no control '%s'", name);
  return found;
}

// Half-second moves of 500 pulses back and forth, a fifth of a second apart,
// for longer than any measurement lasts.
void startReciprocating(CVexa36DEMODlg& window) {
  QWidget* page = window.motionPage();
  control<QLineEdit>(page, "axisXEdit")->setText(QStringLiteral("1"));
  control<QLineEdit>(page, "lowSpeedEdit")->setText(QStringLiteral("1000"));
  control<QLineEdit>(page, "displacementEdit")->setText(QStringLiteral("500"));
  control<QCheckBox>(page, "reciprocatingEnableCheck")->click();
  control<QLineEdit>(page, "timesEdit")->setText(QStringLiteral("100000"));
  control<QLineEdit>(page, "delayTimeEdit")->setText(QStringLiteral("0.2"));
  control<QPushButton>(page, "reciprocatingStartButton")->click();
}

}  // namespace

int main(int argc, char** argv) {
  const bool reciprocate = argc > 1 && std::strcmp(argv[1], "--reciprocate") == 0;
  CVexa36DEMOApp app(argc, argv);
  CVexa36DEMOApp::UseVariant(BuildVariant::kEnglish);
  CVexa36DEMODlg window;
  if (window.OnCreate() == -1) return 1;
  window.OnInitDialog();
  if (reciprocate) {
    // The run keeps the event loop going inside the button's handler.
    QTimer::singleShot(0, &window, [&window] { startReciprocating(window); });
  }
  return window.exec();
}
