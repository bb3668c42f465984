// SPDX-License-Identifier: MIT
// What a page controller needs of its window, by control id (control_ids.h).
// A front end implements one View per page and a MainView for the main
// window. Texts are UTF-8, colours 0x00RRGGBB.
//
// Changes the controller makes through a view (setText, setChecked,
// setSelection, addItem) must not call back into the controller: only the
// operator's own actions are reported, as a dialog's notifications are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vexa36demo/control_ids.h"

namespace vexa36demo {

using Rgb = std::uint32_t;  // 0x00RRGGBB
constexpr Rgb rgb(unsigned red, unsigned green, unsigned blue) {
  return (red & 0xFFu) << 16 | (green & 0xFFu) << 8 | (blue & 0xFFu);
}

class View {
 public:
  virtual ~View() = default;

  // Edit boxes and static texts.
  virtual std::string text(int id) const = 0;
  virtual void setText(int id, std::string_view utf8) = 0;
  // Check boxes.
  virtual bool checked(int id) const = 0;
  virtual void setChecked(int id, bool on) = 0;
  // Lists (combo boxes): the selected item's index, -1 for none.
  virtual int selection(int id) const = 0;
  virtual void setSelection(int id, int index) = 0;
  virtual void addItem(int id, std::string_view utf8) = 0;
  // Any control.
  virtual void setEnabled(int id, bool on) = 0;
  // Buttons with a settable face colour (the I/O page's indicators and outputs).
  virtual void setFaceColour(int id, Rgb colour) = 0;
  // Repeating window timers of this page; the front end calls the page
  // controller's onTimer(timerId) on every tick. Starting a running timer
  // restarts it.
  virtual void startTimer(int timerId, int periodMs) = 0;
  virtual void stopTimer(int timerId) = 0;
};

// How the single-instance message is shown: the English build's box closes
// itself after two seconds (timers::kMessageClose), the Chinese build's is a
// standard box with an OK button.
enum class MessageStyle { kSelfClosing, kOkBox };

class MainView : public View {
 public:
  // Creates the page's window (hidden) and returns its view, or null when the
  // page could not be created. The controller then initialises the page.
  virtual View* createPage(Page page) = 0;
  virtual void showPage(Page page, bool shown) = 0;
  // The check mark of a menu item (ids::kCommand*).
  virtual void setMenuChecked(int commandId, bool checked) = 0;
  // Appends a separator and the About entry (ids::kSystemCommandAbout) to the system menu.
  virtual void addAboutEntry(std::string_view utf8) = 0;
  // Shows the message modally; returns when the box has closed.
  virtual void showMessage(std::string_view utf8, MessageStyle style) = 0;
  virtual void showAbout() = 0;
  // Closes the main window (the program ends).
  virtual void closeWindow() = 0;
};

}  // namespace vexa36demo
