// SPDX-License-Identifier: MIT
// What every demo test needs: a fresh library on a simulated driver of the
// test's own (manual clock, so nothing moves unless the test says so), the
// demo's shared state back at its start values, the library calls the demo
// makes captured from the call trace, and a private folder for the
// single-instance lock.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "main_dialog.h"
#include "vexa36demo/global_variable.h"
#include "vexa36sim/driver.h"
#include "vexa36sim/options.h"

Q_DECLARE_METATYPE(vexa36sim::Options)

// The demo's one shared state, as the tests name it.
using vexa36demo::CGlobalVariable;
using vexa36demo::globalState;

namespace demo_testing {

vexa36sim::Options cardsOptions(int cards, int axesPerCard = 4);

class DemoTest : public QObject {
  Q_OBJECT

 protected:
  // Loads a fresh library and resets the demo's shared state.
  void loadLibrary(const vexa36sim::Options& options);
  void unloadLibrary();
  // Loads the library, then creates, sets up and shows the main window as the
  // program does. Returns null when the window refused to open.
  CVexa36DEMODlg* startDemo(const vexa36sim::Options& options);
  void closeDemo();

  // Library calls since the last clearCalls, as the trace shows them but
  // without the result, for example "con_pmove2(1, 2000, 2, 2000)".
  QStringList calls() const { return callLog; }
  QStringList callsStartingWith(const QString& prefix) const;
  void clearCalls() { callLog.clear(); }

  template <class T>
  T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (found == nullptr) qFatal("no child '%s'", name);
    return found;
  }

  std::shared_ptr<vexa36sim::Driver> driver;
  std::unique_ptr<CVexa36DEMODlg> dialog;
  QStringList callLog;
  QTemporaryDir lockFolder;

 private slots:
  void initTestCase();
  void cleanup();
};

}  // namespace demo_testing
