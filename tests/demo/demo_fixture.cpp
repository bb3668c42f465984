// SPDX-License-Identifier: MIT
#include "demo_fixture.h"

#include <string_view>

#include "api/library.h"
#include "api/trace.h"
#include "platform/sim_transport.h"
#include "vexa36demo/global_variable.h"

namespace demo_testing {

// Runs the demo dialog inside a test against a simulated driver and records the library calls it
// makes. startDemo closes the previous dialog, reloads the library on a new driver and then builds
// the dialog, while cleanup takes things down in reverse. The trace sink fills callLog, which the
// tests read.
vexa36sim::Options cardsOptions(int cards, int axesPerCard) {
  vexa36sim::Options options;
  options.cards = cards;
  options.axes.fill(axesPerCard);
  return options;
}

void DemoTest::initTestCase() {
  QVERIFY(lockFolder.isValid());
  // Points the runtime directory at the test's temporary folder, away from the user's own.
  qputenv("XDG_RUNTIME_DIR", lockFolder.path().toLocal8Bit());
}

// Qt Test runs this after each test function. The dialog goes first, while the library it calls is
// still loaded.
void DemoTest::cleanup() {
  closeDemo();
  unloadLibrary();
}

void DemoTest::loadLibrary(const vexa36sim::Options& options) {
  unloadLibrary();
  // The demo keeps its settings in this global, so without the reset one test's choices would show
  // up in the next.
  globalState = CGlobalVariable{};
  driver = std::make_shared<vexa36sim::Driver>(options);
  // Comes before library_load, so loading already runs on the manual clock.
  driver->use_manual_clock();
  QVERIFY(vexa36::library_load(vexa36::make_sim_transport(driver)));
  // The demo never looks at results, and the simulated cards' timing decides
  // some of them: the calls are kept without their results.
  vexa36::trace::set_sink([this](std::string_view line) {
    // Cuts at the last " = ", so "enable_el(2, 0) = 0" is kept as "enable_el(2, 0)".
    const auto end = line.rfind(" = ");
    if (end != std::string_view::npos) line = line.substr(0, end);
    callLog << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  });
}

void DemoTest::unloadLibrary() {
  // The sink captures this fixture, so it is removed before unloading; calls made while unloading
  // aren't logged.
  vexa36::trace::set_sink({});
  vexa36::library_unload();
  driver.reset();
  callLog.clear();
}

CVexa36DEMODlg* DemoTest::startDemo(const vexa36sim::Options& options) {
  closeDemo();
  loadLibrary(options);
  dialog = std::make_unique<CVexa36DEMODlg>();
  // On a failed creation the dialog is destroyed and null returned, but the library stays loaded
  // until cleanup or the next load.
  if (dialog->OnCreate() == -1) {
    dialog.reset();
    return nullptr;
  }
  dialog->OnInitDialog();
  dialog->show();
  // The fixture keeps ownership; the pointer is valid until closeDemo or the next startDemo.
  return dialog.get();
}

void DemoTest::closeDemo() {
  dialog.reset();
}

QStringList DemoTest::callsStartingWith(const QString& prefix) const {
  QStringList found;
  for (const QString& line : callLog) {
    if (line.startsWith(prefix)) found << line;
  }
  return found;
}

}  // namespace demo_testing
