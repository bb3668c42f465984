// SPDX-License-Identifier: MIT
#include "scope_fixture.h"

#include <QFile>
#include <string_view>

#include "api/library.h"
#include "api/trace.h"
#include "platform/sim_transport.h"
#include "vexa36.h"

namespace scope_testing {

// Gives tests a library on a simulated driver, a log of the calls made to it, and predictable
// recordings. loadLibrary unloads whatever was there, then installs a trace sink that fills
// callLog under callsMutex, the lock that callsStartingWith and clearCalls take too. startMachine
// builds on it and clears the log last, so that a test sees its own calls and not the setup.
vexa36sim::Options cardsOptions(int cards) {
  vexa36sim::Options options;
  options.cards = cards;
  return options;
}

std::map<QString, TestFactory>& testClasses() {
  // Built on the first call, so registrations made by static objects in other source files work in
  // any initialization order.
  static std::map<QString, TestFactory> classes;
  return classes;
}

Registration::Registration(const char* name, TestFactory make) {
  // emplace keeps the first factory when a name is registered twice.
  testClasses().emplace(QString::fromLatin1(name), std::move(make));
}

vexa36scope::Recording makeRecording(const QList<int>& axes, int periodMs, int seconds) {
  vexa36scope::Recording recording;
  recording.info = {periodMs, QStringLiteral("sim:cards=1")};
  // Both ends are included: a period of 500 over 1 second gives times 0, 500 and 1000. The period
  // must be positive, or the time never advances.
  for (qint64 time = 0; time <= seconds * 1000LL; time += periodMs) {
    for (int axis : axes) {
      // At time 20 on axis 2 the position is 20 * 10 * 2 + 2 = 402, and the value after it 401.
      const auto position = static_cast<int>(time * 10 * axis + axis);
      recording.append({time, axis, position, position - 1, static_cast<double>(time) / 7.0 + axis,
                        static_cast<int>(time % 256)});
    }
  }
  return recording;
}

void ScopeTest::loadLibrary(std::shared_ptr<vexa36sim::Driver> device) {
  unloadLibrary();
  driver = std::move(device);
  QVERIFY(vexa36::library_load(driver ? vexa36::make_sim_transport(driver) : nullptr));
  // Calls come from the test's thread and the sampling thread; the trace
  // writes them under the library's lock, the test reads them under this one.
  vexa36::trace::set_sink([this](std::string_view line) {
    // Cuts at the last " = ", so "f(1) = 0" is logged as "f(1)"; a line without one stays whole.
    const auto end = line.rfind(" = ");
    if (end != std::string_view::npos) line = line.substr(0, end);
    std::lock_guard lock(callsMutex);
    callLog << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  });
}

void ScopeTest::loadLibraryFromEnvironment() {
  unloadLibrary();
  vexa36::library_load_from_environment();
  QVERIFY(vexa36::library_loaded());
}

void ScopeTest::startMachine(int cards) {
  loadLibrary(std::make_shared<vexa36sim::Driver>(cardsOptions(cards)));
  QCOMPARE(auto_set(), 4 * cards);
  QCOMPARE(init_board(), cards);
  clearCalls();
}

void ScopeTest::unloadLibrary() {
  // The sink captures this fixture, so it goes before the rest is torn down.
  vexa36::trace::set_sink({});
  vexa36::library_unload();
  driver.reset();
  clearCalls();
}

QStringList ScopeTest::callsStartingWith(const QString& prefix) const {
  std::lock_guard lock(callsMutex);
  QStringList found;
  for (const QString& line : callLog) {
    if (line.startsWith(prefix)) found << line;
  }
  return found;
}

void ScopeTest::clearCalls() {
  std::lock_guard lock(callsMutex);
  callLog.clear();
}

QString ScopeTest::writeScratch(const QString& name, const QByteArray& content) const {
  const QString path = scratchPath(name);
  QFile file(path);
  // A short write counts as a failure too, and qFatal ends the whole test run.
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
  return path;
}

}  // namespace scope_testing
