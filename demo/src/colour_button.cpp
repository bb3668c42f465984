// SPDX-License-Identifier: MIT
#include "colour_button.h"

#include <QPalette>

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent) {}

void ColourButton::setFaceColor(QRgb color) {
  if (colored_ && color == color_) return;
  colored_ = true;
  color_ = color;
  // A hidden page (the I/O page is polled while another page is shown) only
  // notes the colour; it is painted when the button shows again.
  if (isVisible()) applyFaceColor();
}

void ColourButton::showEvent(QShowEvent* event) {
  if (colored_ && palette().color(QPalette::Button) != QColor::fromRgb(color_)) applyFaceColor();
  QPushButton::showEvent(event);
}

void ColourButton::applyFaceColor() {
  QPalette face = palette();
  const QColor background = QColor::fromRgb(color_);
  face.setColor(QPalette::Button, background);
  // Dark faces get light lettering so the caption stays readable.
  face.setColor(QPalette::ButtonText, background.lightness() < 128 ? Qt::white : Qt::black);
  setPalette(face);
  update();
}
