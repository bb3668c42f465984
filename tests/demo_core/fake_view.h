// SPDX-License-Identifier: MIT
// Views without a window: every control is a record that the core reads and
// writes and a test looks at or sets as the operator would; the timers are
// records that the fixture's clock fires.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vexa36demo/view.h"

namespace demo_core_testing {

struct FakeControl {
  std::string text;
  bool checked = false;
  int selection = -1;
  std::vector<std::string> items;
  bool enabled = true;
  vexa36demo::Rgb faceColour = 0;
  bool coloured = false;
};

class FakeView : public vexa36demo::View {
 public:
  std::string text(int id) const override { return at(id).text; }
  // A new string moved in: GCC 12 at -O3 warns of an overlapping copy
  // (-Wrestrict) in assigning the view in place, which cannot overlap.
  void setText(int id, std::string_view utf8) override { control(id).text = std::string(utf8); }
  bool checked(int id) const override { return at(id).checked; }
  void setChecked(int id, bool on) override { control(id).checked = on; }
  int selection(int id) const override { return at(id).selection; }
  void setSelection(int id, int index) override;
  void addItem(int id, std::string_view utf8) override;
  void setEnabled(int id, bool on) override { control(id).enabled = on; }
  void setFaceColour(int id, vexa36demo::Rgb colour) override;
  void startTimer(int timerId, int periodMs) override { timers[timerId] = periodMs; }
  void stopTimer(int timerId) override { timers.erase(timerId); }

  FakeControl& control(int id) { return controls[id]; }
  const FakeControl& at(int id) const;
  bool enabled(int id) const { return at(id).enabled; }
  vexa36demo::Rgb colour(int id) const { return at(id).faceColour; }
  const std::vector<std::string>& items(int id) const { return at(id).items; }

  std::map<int, FakeControl> controls;
  std::map<int, int> timers;  // running timers: id to period
};

class FakeMainView : public vexa36demo::MainView {
 public:
  std::string text(int id) const override { return controls.text(id); }
  void setText(int id, std::string_view utf8) override { controls.setText(id, utf8); }
  bool checked(int id) const override { return controls.checked(id); }
  void setChecked(int id, bool on) override { controls.setChecked(id, on); }
  int selection(int id) const override { return controls.selection(id); }
  void setSelection(int id, int index) override { controls.setSelection(id, index); }
  void addItem(int id, std::string_view utf8) override { controls.addItem(id, utf8); }
  void setEnabled(int id, bool on) override { controls.setEnabled(id, on); }
  void setFaceColour(int id, vexa36demo::Rgb colour) override {
    controls.setFaceColour(id, colour);
  }
  void startTimer(int timerId, int periodMs) override { controls.startTimer(timerId, periodMs); }
  void stopTimer(int timerId) override { controls.stopTimer(timerId); }

  vexa36demo::View* createPage(vexa36demo::Page page) override;
  void showPage(vexa36demo::Page page, bool shown) override { visible[page] = shown; }
  void setMenuChecked(int commandId, bool on) override { menuChecks[commandId] = on; }
  void addAboutEntry(std::string_view utf8) override { aboutEntry = utf8; }
  void showMessage(std::string_view utf8, vexa36demo::MessageStyle style) override;
  void showAbout() override { ++aboutShown; }
  void closeWindow() override { closed = true; }

  // The page's view; null before set-up created it.
  FakeView* page(vexa36demo::Page page) const;

  FakeView controls;
  std::map<vexa36demo::Page, std::unique_ptr<FakeView>> pages;
  std::vector<vexa36demo::Page> creationOrder;
  std::map<vexa36demo::Page, bool> visible;
  std::map<int, bool> menuChecks;
  std::string aboutEntry;
  std::vector<std::pair<std::string, vexa36demo::MessageStyle>> messages;
  int aboutShown = 0;
  bool closed = false;
  bool refusePages = false;  // createPage fails, as a window that cannot be made
};

}  // namespace demo_core_testing
