// SPDX-License-Identifier: MIT
#include "dialog_view.h"

#include <vector>

#include "text.h"

namespace dialog_controls {

std::string text(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  if (control == nullptr) return {};
  std::vector<wchar_t> buffer(static_cast<size_t>(GetWindowTextLengthW(control)) + 1);
  const int length = GetWindowTextW(control, buffer.data(), static_cast<int>(buffer.size()));
  return utf8Text(std::wstring_view(buffer.data(), static_cast<size_t>(length)));
}

void setText(HWND dialog, int id, std::string_view utf8) {
  const std::wstring wide = wideText(utf8);
  HWND control = GetDlgItem(dialog, id);
  if (control == nullptr) return;
  // The readouts change every 20 ms; an unchanged text is not repainted.
  std::vector<wchar_t> current(wide.size() + 2);
  const int length = GetWindowTextW(control, current.data(), static_cast<int>(current.size()));
  if (static_cast<size_t>(length) == wide.size() &&
      wide.compare(0, wide.size(), current.data(), length) == 0)
    return;
  SetWindowTextW(control, wide.c_str());
}

bool checked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void setChecked(HWND dialog, int id, bool on) {
  CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

int selection(HWND dialog, int id) {
  const LRESULT index = SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? -1 : static_cast<int>(index);
}

void setSelection(HWND dialog, int id, int index) {
  SendDlgItemMessageW(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void addItem(HWND dialog, int id, std::string_view utf8) {
  const std::wstring wide = wideText(utf8);
  SendDlgItemMessageW(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void setEnabled(HWND dialog, int id, bool on) {
  if (HWND control = GetDlgItem(dialog, id); control != nullptr) EnableWindow(control, on);
}

void startTimer(HWND dialog, int timerId, int periodMs) {
  SetTimer(dialog, static_cast<UINT_PTR>(timerId), static_cast<UINT>(periodMs), nullptr);
}

void stopTimer(HWND dialog, int timerId) {
  KillTimer(dialog, static_cast<UINT_PTR>(timerId));
}

}  // namespace dialog_controls
