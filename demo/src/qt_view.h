// SPDX-License-Identifier: MIT
// The Qt side of the demo core's view interface: a table from the core's
// control ids to a page's widgets (found by object name) and from its timer
// ids to the page's timers, and the operator's clicks, list choices and
// timer ticks passed on to the page's controller.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <string>
#include <string_view>
#include <unordered_map>

#include "vexa36demo/page_controller.h"
#include "vexa36demo/view.h"

struct ControlName {
  int id;
  const char* objectName;
};

struct TimerName {
  int timerId;
  const char* objectName;
};

class ControlTable {
 public:
  // Maps each id to the child of `page` with that object name; a name that is
  // not there is a fault of the table, reported at once.
  void add(QWidget* page, std::initializer_list<ControlName> names);
  void add(int id, QWidget* widget);
  // Creates the page's timers as its children, with the names the tests find them by.
  void addTimers(QWidget* page, std::initializer_list<TimerName> names);
  // Operator actions and timer ticks go to the controller from now on.
  void connectTo(vexa36demo::PageController& controller);

  QWidget* widget(int id) const;
  QTimer* timer(int timerId) const;

  std::string text(int id) const;
  void setText(int id, std::string_view utf8);
  bool checked(int id) const;
  void setChecked(int id, bool on);
  int selection(int id) const;
  void setSelection(int id, int index);
  void addItem(int id, std::string_view utf8);
  void setEnabled(int id, bool on);
  void setFaceColour(int id, vexa36demo::Rgb colour);
  void startTimer(int timerId, int periodMs);
  void stopTimer(int timerId);

 private:
  std::unordered_map<int, QWidget*> widgets_;
  std::unordered_map<int, QTimer*> timers_;
};

inline QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A view (View or MainView) whose controls are a ControlTable.
template <class Base>
class QtControls : public Base {
 public:
  ControlTable controls;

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
};

using QtPageView = QtControls<vexa36demo::View>;
