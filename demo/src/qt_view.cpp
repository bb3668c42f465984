// SPDX-License-Identifier: MIT
#include "qt_view.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "colour_button.h"
#include "page_timer.h"
#include "readout_text.h"

void ControlTable::add(QWidget* page, std::initializer_list<ControlName> names) {
  for (const ControlName& name : names) {
    auto* found = page->findChild<QWidget*>(QLatin1String(name.objectName));
    if (found == nullptr) qFatal("control %d: no widget named %s", name.id, name.objectName);
    add(name.id, found);
  }
}

void ControlTable::add(int id, QWidget* widget) {
  widgets_[id] = widget;
}

void ControlTable::addTimers(QWidget* page, std::initializer_list<TimerName> names) {
  for (const TimerName& name : names) {
    auto* timer = new QTimer(page);
    timer->setObjectName(QLatin1String(name.objectName));
    timers_[name.timerId] = timer;
  }
}

void ControlTable::connectTo(vexa36demo::PageController& controller) {
  for (const auto& [id, widget] : widgets_) {
    const int control = id;
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
      QObject::connect(list, &QComboBox::currentIndexChanged, list,
                       [&controller, control] { controller.onSelectionChanged(control); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      QObject::connect(button, &QAbstractButton::clicked, button,
                       [&controller, control] { controller.onClicked(control); });
    }
  }
  for (const auto& [timerId, timer] : timers_) {
    const int id = timerId;
    QObject::connect(timer, &QTimer::timeout, timer, [&controller, id] { controller.onTimer(id); });
  }
}

QWidget* ControlTable::widget(int id) const {
  const auto found = widgets_.find(id);
  if (found == widgets_.end()) {
    qWarning("the demo's core asked for control %d, which this page does not have", id);
    return nullptr;
  }
  return found->second;
}

QTimer* ControlTable::timer(int timerId) const {
  const auto found = timers_.find(timerId);
  if (found == timers_.end()) {
    qWarning("the demo's core asked for timer %d, which this page does not have", timerId);
    return nullptr;
  }
  return found->second;
}

std::string ControlTable::text(int id) const {
  QWidget* w = widget(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
  if (auto* readout = qobject_cast<ReadoutText*>(w)) return readout->text().toStdString();
  return {};
}

void ControlTable::setText(int id, std::string_view utf8) {
  QWidget* w = widget(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(fromUtf8(utf8));
  if (auto* label = qobject_cast<QLabel*>(w)) label->setText(fromUtf8(utf8));
  if (auto* readout = qobject_cast<ReadoutText*>(w)) readout->setText(fromUtf8(utf8));
}

bool ControlTable::checked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(widget(id));
  return button != nullptr && button->isChecked();
}

void ControlTable::setChecked(int id, bool on) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget(id))) button->setChecked(on);
}

int ControlTable::selection(int id) const {
  auto* list = qobject_cast<QComboBox*>(widget(id));
  return list != nullptr ? list->currentIndex() : -1;
}

// The core's own changes are not the operator's: no notification.
void ControlTable::setSelection(int id, int index) {
  if (auto* list = qobject_cast<QComboBox*>(widget(id))) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
  }
}

void ControlTable::addItem(int id, std::string_view utf8) {
  if (auto* list = qobject_cast<QComboBox*>(widget(id))) {
    const QSignalBlocker quiet(list);
    list->addItem(fromUtf8(utf8));
  }
}

void ControlTable::setEnabled(int id, bool on) {
  if (QWidget* w = widget(id)) w->setEnabled(on);
}

void ControlTable::setFaceColour(int id, vexa36demo::Rgb colour) {
  if (auto* button = qobject_cast<ColourButton*>(widget(id)))
    button->setFaceColor(0xFF000000u | colour);
}

void ControlTable::startTimer(int timerId, int periodMs) {
  if (QTimer* t = timer(timerId)) startPageTimer(*t, periodMs);
}

void ControlTable::stopTimer(int timerId) {
  if (QTimer* t = timer(timerId)) t->stop();
}
