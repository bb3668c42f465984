// SPDX-License-Identifier: MIT
// What the scope's tests share: a fresh library on a simulated driver of the
// test's own (real time: the scope samples moves as they happen), the calls
// made to it from the trace, and a scratch folder for files.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "recording.h"
#include "vexa36sim/driver.h"
#include "vexa36sim/options.h"

namespace scope_testing {

vexa36sim::Options cardsOptions(int cards);

// The test classes register themselves; test_main runs them by name.
using TestFactory = std::function<std::unique_ptr<QObject>()>;
std::map<QString, TestFactory>& testClasses();
struct Registration {
  Registration(const char* name, TestFactory make);
};

// A recording of `axes` every `periodMs` for `seconds`: position 10 x the
// time in ms x the axis, plus the axis, speed growing with a fraction, so that every
// sample differs from the others.
vexa36scope::Recording makeRecording(const QList<int>& axes, int periodMs, int seconds);

class ScopeTest : public QObject {
  Q_OBJECT

 protected:
  // Loads a fresh library; a null driver means no device at all.
  void loadLibrary(std::shared_ptr<vexa36sim::Driver> device);
  // Loads the library as the shared object does: the first call opens the
  // device that VEXA36_DEVICE names.
  void loadLibraryFromEnvironment();
  // Loads the library on `cards` simulated cards, then auto_set and
  // init_board as an application does before it opens the scope.
  void startMachine(int cards);
  void unloadLibrary();
  // Library calls made since the last clearCalls, without their results.
  // Read them only while no sampling runs.
  QStringList callsStartingWith(const QString& prefix) const;
  void clearCalls();
  QString scratchPath(const QString& name) const { return scratch.filePath(name); }
  // Writes a file into the scratch folder and returns its path.
  QString writeScratch(const QString& name, const QByteArray& content) const;

  std::shared_ptr<vexa36sim::Driver> driver;
  QTemporaryDir scratch;

 private slots:
  void cleanup() { unloadLibrary(); }

 private:
  mutable std::mutex callsMutex;
  QStringList callLog;
};

}  // namespace scope_testing

#define SCOPE_TEST(Class)                                      \
  static const scope_testing::Registration Class##_registered( \
      #Class, [] { return std::unique_ptr<QObject>(std::make_unique<Class>()); })
