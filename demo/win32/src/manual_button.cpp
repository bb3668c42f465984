// SPDX-License-Identifier: MIT
#include "manual_button.h"

#include "test_messages.h"

namespace {

// Subclasses a button so that pressing and releasing it also sends jog messages to the motion
// page. The state lives in window properties on the button itself: the procedure to pass messages
// on to, the page to notify and whether a jog is on.
constexpr wchar_t kOriginalProc[] = L"vexa36demo.manual.proc";
constexpr wchar_t kMotionPage[] = L"vexa36demo.manual.page";
constexpr wchar_t kJogging[] = L"vexa36demo.manual.jogging";

void sendJog(HWND button, UINT message) {
  // Marked before sending. After a normal release the mark is already clear when the button gives
  // up the mouse capture, so WM_CAPTURECHANGED sends no second stop.
  SetPropW(button, kJogging, reinterpret_cast<HANDLE>(message == WM_JOG_START ? 1 : 0));
  SendMessageW(static_cast<HWND>(GetPropW(button, kMotionPage)), message, 0, 0);
}

LRESULT CALLBACK manualButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  auto original = reinterpret_cast<WNDPROC>(GetPropW(button, kOriginalProc));
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:  // the second press of a quick double click
      sendJog(button, WM_JOG_START);
      break;
    case WM_LBUTTONUP:
      sendJog(button, WM_JOG_STOP);
      break;
    case WM_CAPTURECHANGED:
      // The press ended without a button-up here (another window took the
      // mouse): the axes must not run on.
      if (GetPropW(button, kJogging) != nullptr) sendJog(button, WM_JOG_STOP);
      break;
    case WM_NCDESTROY:
      SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      RemovePropW(button, kOriginalProc);
      RemovePropW(button, kMotionPage);
      RemovePropW(button, kJogging);
      break;
    default:
      break;
  }
  // original was read before WM_NCDESTROY removed its property, so this last call still reaches
  // the button's own procedure.
  return CallWindowProcW(original, button, message, wParam, lParam);
}

}  // namespace

void attachManualButton(HWND button, HWND motionPage) {
  SetPropW(button, kMotionPage, motionPage);
  const LONG_PTR original =
      SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(manualButtonProc));
  SetPropW(button, kOriginalProc, reinterpret_cast<HANDLE>(original));
}
