// SPDX-License-Identifier: MIT
// The core's view of a window, on the controls of a Win32 dialog: each id is
// the dialog control of that number, each timer a window timer of the dialog.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "vexa36demo/view.h"

namespace dialog_controls {
std::string text(HWND dialog, int id);
void setText(HWND dialog, int id, std::string_view utf8);
bool checked(HWND dialog, int id);
void setChecked(HWND dialog, int id, bool on);
int selection(HWND dialog, int id);
void setSelection(HWND dialog, int id, int index);
void addItem(HWND dialog, int id, std::string_view utf8);
void setEnabled(HWND dialog, int id, bool on);
void startTimer(HWND dialog, int timerId, int periodMs);
void stopTimer(HWND dialog, int timerId);
}  // namespace dialog_controls

// The View functions on the dialog that dialog() returns; Base is View or MainView.
template <class Base>
class DialogControls : public Base {
 public:
  std::string text(int id) const override { return dialog_controls::text(dialog(), id); }
  void setText(int id, std::string_view utf8) override {
    dialog_controls::setText(dialog(), id, utf8);
  }
  bool checked(int id) const override { return dialog_controls::checked(dialog(), id); }
  void setChecked(int id, bool on) override { dialog_controls::setChecked(dialog(), id, on); }
  int selection(int id) const override { return dialog_controls::selection(dialog(), id); }
  void setSelection(int id, int index) override {
    dialog_controls::setSelection(dialog(), id, index);
  }
  void addItem(int id, std::string_view utf8) override {
    dialog_controls::addItem(dialog(), id, utf8);
  }
  void setEnabled(int id, bool on) override { dialog_controls::setEnabled(dialog(), id, on); }
  void startTimer(int timerId, int periodMs) override {
    dialog_controls::startTimer(dialog(), timerId, periodMs);
  }
  void stopTimer(int timerId) override { dialog_controls::stopTimer(dialog(), timerId); }

 protected:
  virtual HWND dialog() const = 0;
};

// 0x00RRGGBB as Windows orders a colour (0x00BBGGRR).
constexpr COLORREF toColorRef(vexa36demo::Rgb colour) {
  return RGB((colour >> 16) & 0xFFu, (colour >> 8) & 0xFFu, colour & 0xFFu);
}
