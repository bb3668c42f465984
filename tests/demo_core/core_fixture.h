// SPDX-License-Identifier: MIT
// What every core test needs: a fresh library on a simulated driver of the
// test's own (manual clock: the cards move only as the test's clock runs),
// a shared state at its start values, the main window's controller on fake
// views, the library calls captured from the call trace, and a clock that
// fires the pages' timers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fake_view.h"
#include "vexa36demo/control_ids.h"
#include "vexa36demo/global_variable.h"
#include "vexa36demo/instance_lock.h"
#include "vexa36demo/main_window.h"
#include "vexa36sim/driver.h"
#include "vexa36sim/options.h"

namespace demo_core_testing {

vexa36sim::Options cardsOptions(int cards, int axesPerCard = 4);

// A lock name no other process uses.
std::string uniqueLockName(const char* purpose);

using Calls = std::vector<std::string>;

class CoreTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Loads a fresh library on the simulated cards.
  void loadLibrary(const vexa36sim::Options& options);
  // Loads the library, then creates and sets up the main window as the
  // program does; false when the window refused to open.
  bool startDemo(const vexa36sim::Options& options = cardsOptions(2),
                 vexa36demo::Language language = vexa36demo::Language::kEnglish);

  // Library calls since the last clearCalls, without their results, as the
  // trace shows them: "con_pmove2(1, 2000, 2, 2000)".
  const Calls& calls() const { return calls_; }
  Calls callsStartingWith(const std::string& prefix) const;
  void clearCalls() { calls_.clear(); }

  // Runs the clock for this many milliseconds, one at a time: the simulated
  // cards move (unless cardsStandStill) and every running page timer fires
  // at the multiples of its period.
  void run(int milliseconds);
  bool cardsStandStill = false;

  FakeView& page(vexa36demo::Page page);
  FakeView& motionPage() { return page(vexa36demo::Page::kMotion); }
  FakeView& ioPage() { return page(vexa36demo::Page::kIo); }
  FakeView& boardPage() { return page(vexa36demo::Page::kBoard); }
  // The operator's actions on a page.
  void click(vexa36demo::Page page, int id);
  void choose(vexa36demo::Page page, int id, int index);
  void tick(vexa36demo::Page page, int id, bool on = true);

  vexa36demo::CGlobalVariable state;
  FakeMainView mainView;
  std::unique_ptr<vexa36demo::MainWindowController> main;
  vexa36demo::InstanceLock lock;
  std::shared_ptr<vexa36sim::Driver> driver;
  std::int64_t now = 0;

 private:
  void unloadLibrary();
  Calls calls_;
};

}  // namespace demo_core_testing
