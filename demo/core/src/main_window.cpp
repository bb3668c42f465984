// SPDX-License-Identifier: MIT
#include "vexa36demo/main_window.h"

#include <cstdio>
#include <cstring>

#include "vexa36.h"
#include "vexa36demo/texts.h"

namespace vexa36demo {
namespace {

// The order in which window set-up creates the pages.
constexpr std::array<Page, 4> kCreationOrder{Page::kBoard, Page::kSystem, Page::kMotion, Page::kIo};

// The enum value serves as the page's slot in pageViews_.
std::size_t indexOf(Page page) {
  return static_cast<std::size_t>(page);
}

}  // namespace

MainWindowController::MainWindowController(CGlobalVariable& state, Language language,
                                           MainView& view, MillisecondClock clock)
    : state_(state),
      language_(language),
      view_(view),
      board_(state, language),
      system_(language),
      motion_(state, language, std::move(clock)),
      io_(state),
      lockName_(instanceLockName(language)) {}

// Takes the lock before the first library call, so a second instance does not touch the cards.
// Returns -1 without the lock and 0 otherwise, even when no axis or card is found; cardsReady then
// decides what onInitDialog reports.
int MainWindowController::onCreate(InstanceLock& lock) {
  const char* name = lockName_.c_str();
  switch (lock.acquire(name)) {
    case InstanceLock::Result::kAcquired:
      break;
    case InstanceLock::Result::kHeldElsewhere:
      // The English build's box shows the pending message; the Chinese build
      // uses a standard box.
      if (language_ == Language::kEnglish) {
        state_.pendingMessage = text(TextId::kSingleInstance, language_);
        view_.showMessage(state_.pendingMessage, MessageStyle::kSelfClosing);
      } else {
        view_.showMessage(text(TextId::kSingleInstance, language_), MessageStyle::kOkBox);
      }
      return -1;
    case InstanceLock::Result::kUnavailable:
      std::fprintf(stderr, "Vexa36DEMO: cannot open the single-instance lock %s: %s\n",
                   InstanceLock::pathFor(name).c_str(), std::strerror(lock.lastError()));
      return -1;
  }
  const int axes = auto_set();
  // A count out of range is not stored. init_board runs only after at least one axis was found,
  // and the counts are compared only after at least one card was.
  if (axes >= 0 && axes <= kMaxAxes) state_.axisCount = axes;
  if (axes <= 0) return 0;
  const int cards = init_board();
  if (cards >= 0 && cards <= kMaxCards) state_.cardCount = cards;
  if (cards > 0) state_.CheckCardCounts();
  return 0;
}

bool MainWindowController::onInitDialog() {
  const char* about = text(TextId::kAboutEntry, language_);
  if (*about != '\0') view_.addAboutEntry(about);
  for (Page page : kCreationOrder) {
    View* pageView = view_.createPage(page);
    pageViews_[indexOf(page)] = pageView;
    // A page that could not be created keeps a null slot and is left uninitialised; ShowPage
    // passes over it.
    if (pageView != nullptr) this->page(page).onInitDialog(*pageView);
  }
  // Comes after the loop because ShowPage needs the views in pageViews_.
  ShowPage(Page::kMotion);
  if (state_.cardsReady == 1) {
    view_.setText(ids::initResultText(language_), text(TextId::kInitSuccess, language_));
    view_.setText(ids::readyText(language_), text(TextId::kReady, language_));
  } else {
    view_.setText(ids::initResultText(language_), text(TextId::kInitFails, language_));
    startUpError_ = get_last_err();
    char code[64];
    std::snprintf(code, sizeof code, text(TextId::kErrorCodeFormat, language_),
                  static_cast<unsigned>(startUpError_));
    // On failure the library's last error code takes the place of the ready text.
    view_.setText(ids::readyText(language_), code);
  }
  return true;
}

bool MainWindowController::onCommand(int commandId) {
  for (Page page : kPages) {
    if (ids::pageCommand(page) == commandId) {
      ShowPage(page);
      return true;
    }
  }
  if (commandId == ids::kCommandExit) {
    view_.closeWindow();
    return true;
  }
  return false;
}

bool MainWindowController::onSysCommand(int command) {
  // Windows uses the low four bits of a system command itself, so they are masked off first:
  // 0x0013 compares as 0x0010.
  if ((command & 0xFFF0) != ids::kSystemCommandAbout) return false;
  view_.showAbout();
  return true;
}

void MainWindowController::onClose() {
  // Ends a reciprocating run, the one activity that is passed the news of closing.
  motion_.onClose();
}

void MainWindowController::ShowPage(Page page) {
  // Asking for a page that was not created changes neither the visible page nor the menu marks.
  if (pageViews_[indexOf(page)] == nullptr) return;
  for (Page other : kPages) {
    if (other != page && pageViews_[indexOf(other)] != nullptr) view_.showPage(other, false);
  }
  view_.showPage(page, true);
  for (Page other : kPages) view_.setMenuChecked(ids::pageCommand(other), other == page);
}

// kSystem leaves the switch and shares the last return, so each path yields a controller.
PageController& MainWindowController::page(Page page) {
  switch (page) {
    case Page::kMotion:
      return motion_;
    case Page::kIo:
      return io_;
    case Page::kBoard:
      return board_;
    case Page::kSystem:
      break;
  }
  return system_;
}

// Null when the page could not be created.
View* MainWindowController::pageView(Page page) const {
  return pageViews_[indexOf(page)];
}

}  // namespace vexa36demo
