// SPDX-License-Identifier: MIT
#include "page_view.h"

#include <array>
#include <cwchar>

#include "manual_button.h"
#include "test_messages.h"
#include "vexa36demo/control_ids.h"

namespace {

// Joins one page's dialog to its controller: PageWindow reports commands, timers and other
// messages, and PageView passes on those that count. A control's window class decides which
// notifications matter. On the motion page, create also hooks up the jog button and sets a font
// for the readouts.
std::wstring className(HWND control) {
  std::array<wchar_t, 32> name{};
  GetClassNameW(control, name.data(), static_cast<int>(name.size()));
  return name.data();
}

// Button types are numbers, not flags, so the whole type field is compared: BS_AUTOCHECKBOX (3)
// shares bits with BS_OWNERDRAW (11).
bool isOwnerDrawnButton(HWND control) {
  return (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW;
}

}  // namespace

bool PageView::create(HINSTANCE instance, int templateId, HWND pageArea) {
  if (!window_.create(instance, templateId, pageArea, *this)) return false;
  if (templateId != vexa36demo::ids::kMotionTemplate) return true;
  if (HWND manual = window_.item(vexa36demo::ids::kManualButton); manual != nullptr) {
    attachManualButton(manual, window_.hwnd());
  }
  // The readouts align their numbers in columns of fixed width.
  LOGFONTW face{};
  // Starts from the page's own font to keep its size and weight; only pitch, family and face name
  // are replaced.
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window_.hwnd(), WM_GETFONT, 0, 0)), sizeof(face),
             &face);
  face.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  wcscpy_s(face.lfFaceName, L"Courier New");
  readoutFont_ = CreateFontIndirectW(&face);
  for (int id : {vexa36demo::ids::kSpeedText, vexa36demo::ids::kPositionText,
                 vexa36demo::ids::kEncoderText}) {
    // WM_SETFONT does not hand over the font: the controls only use it, and the destructor deletes
    // it.
    SendMessageW(window_.item(id), WM_SETFONT, reinterpret_cast<WPARAM>(readoutFont_), FALSE);
  }
  return true;
}

PageView::~PageView() {
  if (readoutFont_ != nullptr) DeleteObject(readoutFont_);
}

void PageView::setFaceColour(int id, vexa36demo::Rgb colour) {
  window_.setFaceColour(id, toColorRef(colour));
}

void PageView::onJogMessages(int (*start)(void*), int (*stop)(void*), void* context) {
  jogStart_ = start;
  jogStop_ = stop;
  jogContext_ = context;
}

void PageView::onCommand(int id, int notification) {
  HWND control = window_.item(id);
  if (control == nullptr) return;
  const std::wstring kind = className(control);
  if (kind == L"Button") {
    // An owner-drawn button reports a quick second click as a double click.
    if (notification == BN_CLICKED ||
        (notification == BN_DOUBLECLICKED && isOwnerDrawnButton(control))) {
      controller_.onClicked(id);
    }
  } else if (kind == L"ComboBox") {
    // Windows sends this when the user picks an entry, not when a program sets the selection with
    // CB_SETCURSEL.
    if (notification == CBN_SELCHANGE) controller_.onSelectionChanged(id);
  }
}

void PageView::onTimer(UINT_PTR id) {
  controller_.onTimer(static_cast<int>(id));
}

// Without a registered callback a jog message counts as unhandled. The callback's value travels
// back to the sender through result.
bool PageView::onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  (void)wParam;
  (void)lParam;
  if (message == WM_JOG_START && jogStart_ != nullptr) {
    result = jogStart_(jogContext_);
    return true;
  }
  if (message == WM_JOG_STOP && jogStop_ != nullptr) {
    result = jogStop_(jogContext_);
    return true;
  }
  return false;
}
