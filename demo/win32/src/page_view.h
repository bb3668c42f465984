// SPDX-License-Identifier: MIT
// One page of the main window: its dialog, the core's view of it, and the
// forwarding of the dialog's events to the page's controller.
#pragma once

#include "dialog_view.h"
#include "page_window.h"
#include "vexa36demo/page_controller.h"

class PageView final : public DialogControls<vexa36demo::View>, private PageEvents {
 public:
  explicit PageView(vexa36demo::PageController& controller) : controller_(controller) {}
  ~PageView() override;
  PageView(const PageView&) = delete;
  PageView& operator=(const PageView&) = delete;

  bool create(HINSTANCE instance, int templateId, HWND pageArea);
  HWND hwnd() const { return window_.hwnd(); }

  void setFaceColour(int id, vexa36demo::Rgb colour) override;

  // The motion page answers the "Manual" button's jog messages.
  void onJogMessages(int (*start)(void*), int (*stop)(void*), void* context);

 protected:
  HWND dialog() const override { return window_.hwnd(); }

 private:
  void onCommand(int id, int notification) override;
  void onTimer(UINT_PTR id) override;
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  vexa36demo::PageController& controller_;
  PageWindow window_;
  int (*jogStart_)(void*) = nullptr;
  int (*jogStop_)(void*) = nullptr;
  void* jogContext_ = nullptr;
  HFONT readoutFont_ = nullptr;
};
