// SPDX-License-Identifier: MIT
#include "page_window.h"

#include <array>

#include "test_messages.h"

// Hosts a page as a child dialog and turns its window messages into PageEvents calls. dialogProc
// finds the object through the dialog's user data, and handle deals with drawing and colour
// queries itself and offers messages it does not know to onMessage. Face colours are kept by
// control id and read whenever a button is painted.
bool PageWindow::create(HINSTANCE instance, int templateId, HWND parent, PageEvents& events) {
  // Set first, because WM_INITDIALOG arrives inside CreateDialogParamW and already calls events_.
  events_ = &events;
  hwnd_ = CreateDialogParamW(instance, MAKEINTRESOURCEW(templateId), parent, dialogProc,
                             reinterpret_cast<LPARAM>(this));
  if (hwnd_ == nullptr) return false;
  SetWindowLongPtrW(hwnd_, GWLP_ID, templateId);
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void PageWindow::setFaceColour(int id, COLORREF colour) {
  // A new id is stored and painted; setting the same colour again returns early and causes no
  // repaint.
  auto [entry, added] = faces_.try_emplace(id, colour);
  if (!added && entry->second == colour) return;
  entry->second = colour;
  // Painted at once when shown; a hidden page paints when it shows again.
  if (HWND button = item(id); button != nullptr) InvalidateRect(button, nullptr, FALSE);
}

COLORREF PageWindow::faceColour(int id) const {
  const auto entry = faces_.find(id);
  return entry == faces_.end() ? CLR_INVALID : entry->second;
}

INT_PTR CALLBACK PageWindow::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* page = reinterpret_cast<PageWindow*>(lParam);
    SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    // CreateDialogParamW has not returned yet, so the handle is stored here for the handler to use
    // during initialisation.
    page->hwnd_ = hwnd;
    return page->handle(message, wParam, lParam);
  }
  auto* page = reinterpret_cast<PageWindow*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  return page == nullptr ? FALSE : page->handle(message, wParam, lParam);
}

INT_PTR PageWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      events_->onInit();
      return FALSE;  // the focus stays where the main window puts it
    case WM_COMMAND:
      events_->onCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_TIMER:
      events_->onTimer(wParam);
      return TRUE;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Owner-drawn items other than buttons are left unhandled.
      if (item.CtlType != ODT_BUTTON) return FALSE;
      drawButton(item);
      return TRUE;
    }
    case WM_VEXA36DEMO_FACE_COLOUR:
      SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT,
                        static_cast<LONG_PTR>(faceColour(static_cast<int>(wParam))));
      return TRUE;
    default: {
      LRESULT result = 0;
      if (!events_->onMessage(message, wParam, lParam, result)) return FALSE;
      SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, result);
      return TRUE;
    }
  }
}

void PageWindow::drawButton(const DRAWITEMSTRUCT& item) const {
  const COLORREF stored = faceColour(static_cast<int>(item.CtlID));
  // A button that was never given a colour takes the system's button colour, read at each
  // painting.
  const COLORREF face = stored == CLR_INVALID ? GetSysColor(COLOR_BTNFACE) : stored;
  RECT frame = item.rcItem;
  HBRUSH brush = CreateSolidBrush(face);
  FillRect(item.hDC, &frame, brush);
  DeleteObject(brush);
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  DrawEdge(item.hDC, &frame, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

  std::array<wchar_t, 64> caption{};
  GetWindowTextW(item.hwndItem, caption.data(), static_cast<int>(caption.size()));
  // Dark faces get light lettering, so that the caption stays readable.
  const int lightness =
      (GetRValue(face) * 299 + GetGValue(face) * 587 + GetBValue(face) * 114) / 1000;
  // The weights add up to 1000, so lightness runs from 0 to 255. Pure red gives 255 * 299 / 1000 =
  // 76 and white text; pure green gives 149 and black text.
  SetTextColor(item.hDC, lightness < 128 ? RGB(255, 255, 255) : RGB(0, 0, 0));
  SetBkMode(item.hDC, TRANSPARENT);
  RECT text = frame;
  // The caption moves with the pressed face by one pixel.
  if (pressed) OffsetRect(&text, 1, 1);
  DrawTextW(item.hDC, caption.data(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if ((item.itemState & ODS_FOCUS) != 0) {
    // Moves the focus rectangle inside the edge; text is a separate copy and is not affected.
    InflateRect(&frame, -3, -3);
    DrawFocusRect(item.hDC, &frame);
  }
}
