// SPDX-License-Identifier: MIT
// The main window: single-instance lock and card start-up when it is created,
// then four pages in one page area, chosen from the menu, and a status line
// with the start-up result. It owns the four page controllers.
#pragma once

#include <string>
#include <utility>

#include "vexa36demo/board_settings.h"
#include "vexa36demo/global_variable.h"
#include "vexa36demo/instance_lock.h"
#include "vexa36demo/io_page.h"
#include "vexa36demo/simple_motion.h"
#include "vexa36demo/system_information.h"

namespace vexa36demo {

class MainWindowController {
 public:
  MainWindowController(CGlobalVariable& state, Language language, MainView& view,
                       MillisecondClock clock = steadyMilliseconds());

  // Window creation: the single-instance lock (held by `lock` from then on),
  // then auto_set and init_board. -1: another copy runs (its message has been
  // shown) or the lock cannot be had, and the window must not open.
  int onCreate(InstanceLock& lock);
  // The single-instance lock's name; by default the build's (instanceLockName).
  // Tests use names of their own, so that they never meet a running demo.
  void setInstanceLockName(std::string name) { lockName_ = std::move(name); }
  // Window set-up: the About entry, the pages (created through the view, in
  // the order board, system, motion, I/O, each initialised at once), the
  // motion page shown, the menu marks and the status line.
  bool onInitDialog();
  // A menu command (ids::kCommand*); false for a command it does not know.
  bool onCommand(int commandId);
  // A system command; true when it was the About entry.
  bool onSysCommand(int command);
  // The window closes (by Exit or its close box).
  void onClose();

  void ShowPage(Page page);
  // The library's last error code as the status line shows it when the cards
  // are not ready (0 when they are).
  int startUpError() const { return startUpError_; }

  // The page's controller, and its view (null before set-up or when the page
  // could not be created).
  PageController& page(Page page);
  View* pageView(Page page) const;
  SimpleMotionController& motion() { return motion_; }
  IoController& io() { return io_; }
  BoardSettingsController& board() { return board_; }
  SystemInformationController& system() { return system_; }

 private:
  CGlobalVariable& state_;
  Language language_;
  MainView& view_;
  BoardSettingsController board_;
  SystemInformationController system_;
  SimpleMotionController motion_;
  IoController io_;
  std::array<View*, 4> pageViews_{};
  int startUpError_ = 0;
  std::string lockName_;
};

}  // namespace vexa36demo
