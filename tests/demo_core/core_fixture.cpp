// SPDX-License-Identifier: MIT
#include "core_fixture.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string_view>

#include "api/library.h"
#include "api/trace.h"
#include "platform/sim_transport.h"

#if defined(_WIN32)
#include <process.h>
// The process id goes into the lock names, so test programs running at the same time don't share a
// lock.
#define DEMO_CORE_PID _getpid()
#else
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#define DEMO_CORE_PID getpid()
#endif

namespace demo_core_testing {

#if !defined(_WIN32)
namespace {
// The lock files go into a folder of the test program's own, removed at its end.
struct LockFolder {
  LockFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vexa36demo_core.XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs a writable string. If it
    // fails, path stays empty, the environment is left as it was and the destructor removes
    // nothing.
    if (::mkdtemp(pattern.data()) != nullptr) {
      path = pattern;
      ::setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
    }
  }
  ~LockFolder() {
    std::error_code ignored;
    // The overload with an error code is used because an exception must not leave a destructor.
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};
// As a static object it sets the variable before the tests start and removes the folder after they
// end.
const LockFolder lockFolder;
}  // namespace
#endif

using vexa36demo::Page;

vexa36sim::Options cardsOptions(int cards, int axesPerCard) {
  vexa36sim::Options options;
  options.cards = cards;
  options.axes.fill(axesPerCard);
  return options;
}

std::string uniqueLockName(const char* purpose) {
  static std::atomic<int> counter{0};
  return std::string("vexa36demo_core_test_") + purpose + "_" + std::to_string(DEMO_CORE_PID) +
         "_" + std::to_string(counter++);
}

// The controller goes first, so that it is destroyed while the library is still loaded.
void CoreTest::TearDown() {
  main.reset();
  unloadLibrary();
}

void CoreTest::loadLibrary(const vexa36sim::Options& options) {
  unloadLibrary();
  driver = std::make_shared<vexa36sim::Driver>(options);
  driver->use_manual_clock();
  ASSERT_TRUE(vexa36::library_load(vexa36::make_sim_transport(driver)));
  // The demo never looks at most results, and the simulated cards' timing
  // decides some of them: the calls are kept without their results.
  vexa36::trace::set_sink([this](std::string_view line) {
    // A line "con_pmove2(1, 2000, 2, 2000) = 0" is kept as "con_pmove2(1, 2000, 2, 2000)"; one
    // without " = " is kept whole.
    const auto end = line.rfind(" = ");
    if (end != std::string_view::npos) line = line.substr(0, end);
    calls_.emplace_back(line);
  });
}

void CoreTest::unloadLibrary() {
  // The sink holds a pointer to this fixture, so it is replaced before anything else is taken
  // down.
  vexa36::trace::set_sink({});
  vexa36::library_unload();
  driver.reset();
  calls_.clear();
}

bool CoreTest::startDemo(const vexa36sim::Options& options, vexa36demo::Language language) {
  loadLibrary(options);
  main = std::make_unique<vexa36demo::MainWindowController>(state, language, mainView,
                                                            [this] { return now; });
  // The name is unique for each start and must be set before onCreate, which is handed the lock.
  main->setInstanceLockName(uniqueLockName("demo"));
  if (main->onCreate(lock) == -1) return false;
  main->onInitDialog();
  return true;
}

Calls CoreTest::callsStartingWith(const std::string& prefix) const {
  Calls found;
  for (const std::string& line : calls_) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

void CoreTest::run(int milliseconds) {
  for (int i = 0; i < milliseconds; ++i) {
    ++now;
    if (!cardsStandStill) driver->advance(std::chrono::milliseconds(1));
    for (Page p : {Page::kBoard, Page::kSystem, Page::kMotion, Page::kIo}) {
      FakeView* view = mainView.page(p);
      if (view == nullptr) continue;
      const auto running = view->timers;  // a tick may start or stop timers
      for (const auto& [timerId, period] : running) {
        // Timers follow the shared clock and not their own start: one with period 100 started at
        // 130 fires at 200, not 230. The count check skips a timer that an earlier tick in the
        // same millisecond stopped.
        if (now % period == 0 && view->timers.count(timerId) != 0) main->page(p).onTimer(timerId);
      }
    }
  }
}

FakeView& CoreTest::page(Page p) {
  FakeView* view = mainView.page(p);
  // Throwing makes the test fail with a message instead of following a null pointer.
  if (view == nullptr) throw std::logic_error("page not created");
  return *view;
}

void CoreTest::click(Page p, int id) {
  main->page(p).onClicked(id);
}

void CoreTest::choose(Page p, int id, int index) {
  page(p).setSelection(id, index);
  main->page(p).onSelectionChanged(id);
}

// Sets the check mark only; unlike choose(), it calls no handler of the page.
void CoreTest::tick(Page p, int id, bool on) {
  page(p).setChecked(id, on);
}

}  // namespace demo_core_testing
