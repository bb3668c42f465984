// SPDX-License-Identifier: MIT
// A page: a modeless child dialog built from its template. It owns the face
// colours of its owner-drawn buttons and hands every event to its handler.
#pragma once

#include <windows.h>

#include <map>

class PageEvents {
 public:
  virtual ~PageEvents() = default;
  virtual void onInit() {}
  virtual void onCommand(int id, int notification) {
    (void)id;
    (void)notification;
  }
  virtual void onTimer(UINT_PTR id) { (void)id; }
  // A message the page does not handle itself; true if handled, with its result.
  virtual bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    (void)message;
    (void)wParam;
    (void)lParam;
    (void)result;
    return false;
  }
};

class PageWindow {
 public:
  PageWindow() = default;
  PageWindow(const PageWindow&) = delete;
  PageWindow& operator=(const PageWindow&) = delete;

  // Creates the page hidden in `parent`, with its template number as its id.
  bool create(HINSTANCE instance, int templateId, HWND parent, PageEvents& events);
  HWND hwnd() const { return hwnd_; }
  HWND item(int id) const { return GetDlgItem(hwnd_, id); }

  void setFaceColour(int id, COLORREF colour);
  COLORREF faceColour(int id) const;

 private:
  static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);
  void drawButton(const DRAWITEMSTRUCT& item) const;

  HWND hwnd_ = nullptr;
  PageEvents* events_ = nullptr;
  std::map<int, COLORREF> faces_;
};
