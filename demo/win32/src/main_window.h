// SPDX-License-Identifier: MIT
// The main window (template 102) as the core's MainView: its status texts,
// menu marks and system menu, the four pages in the page area, the message
// box and the About box. All behaviour is the core's main window controller's.
#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "dialog_view.h"
#include "page_view.h"
#include "vexa36demo/main_window.h"

class MainWindow final : public DialogControls<vexa36demo::MainView> {
 public:
  MainWindow(HINSTANCE instance, vexa36demo::Language language);
  ~MainWindow() override;

  // Lock, start-up, then the window, run modally. Returns the exit code.
  int run();

  vexa36demo::View* createPage(vexa36demo::Page page) override;
  void showPage(vexa36demo::Page page, bool shown) override;
  void setMenuChecked(int commandId, bool checked) override;
  void addAboutEntry(std::string_view utf8) override;
  void showMessage(std::string_view utf8, vexa36demo::MessageStyle style) override;
  void showAbout() override;
  void closeWindow() override;
  // The main window has no colour buttons.
  void setFaceColour(int id, vexa36demo::Rgb colour) override {
    (void)id;
    (void)colour;
  }

 protected:
  HWND dialog() const override { return hwnd_; }

 private:
  static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);
  bool paintMinimised();
  LRESULT menuItemAtom(int commandId) const;

  HINSTANCE instance_;
  vexa36demo::Language language_;
  HWND hwnd_ = nullptr;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  std::array<std::unique_ptr<PageView>, 4> pages_;
  vexa36demo::InstanceLock lock_;
  vexa36demo::MainWindowController controller_;
};
