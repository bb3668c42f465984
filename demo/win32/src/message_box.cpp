// SPDX-License-Identifier: MIT
#include "message_box.h"

#include "resource.h"
#include "vexa36demo/control_ids.h"

namespace {

using namespace vexa36demo;

// Runs two modal boxes, each with its own dialog procedure. The message box gets its text through
// lParam, starts a timer and closes at the first tick; tick and close button both end in WM_CLOSE,
// which stops the timer before ending the dialog.
INT_PTR CALLBACK messageProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)wParam;
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemTextW(box, ids::kMessageText, reinterpret_cast<const wchar_t*>(lParam));
      SetTimer(box, timers::kMessageClose, timers::kMessageClosePeriodMs, nullptr);
      return TRUE;
    case WM_TIMER:
      SendMessageW(box, WM_CLOSE, 0, 0);
      return TRUE;
    case WM_CLOSE:
      KillTimer(box, timers::kMessageClose);
      EndDialog(box, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK aboutProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)lParam;
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      // Esc; the box has no buttons of its own.
      if (LOWORD(wParam) == IDCANCEL) EndDialog(box, 0);
      return TRUE;
    case WM_CLOSE:
      EndDialog(box, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void runSelfClosingMessage(HINSTANCE instance, HWND owner, const std::wstring& text) {
  // The box gets a bare pointer into text, which stays valid because this call returns only after
  // the box has closed.
  DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_MESSAGE), owner, messageProc,
                  reinterpret_cast<LPARAM>(text.c_str()));
}

void runAboutBox(HINSTANCE instance, HWND owner) {
  DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_ABOUTBOX), owner, aboutProc, 0);
}
