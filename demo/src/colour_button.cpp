#include "colour_button.h"

#include <QPalette>

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent) {}

void ColourButton::setFaceColor(QRgb color) {
  if (colored_ && color == color_) return;
  colored_ = true;
  color_ = color;
  QPalette face = palette();
  const QColor background = QColor::fromRgb(color);
  face.setColor(QPalette::Button, background);
  // Dark faces get light lettering so the caption stays readable.
  face.setColor(QPalette::ButtonText, background.lightness() < 128 ? Qt::white : Qt::black);
  setPalette(face);
  update();
}
