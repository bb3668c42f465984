// SPDX-License-Identifier: MIT
// A push button whose face colour the program sets, for the I/O page's
// indicators and outputs. Setting the colour it already has costs nothing:
// the timers set every indicator many times a second.
#pragma once

#include <QPushButton>
#include <QRgb>

class ColourButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ColourButton(QWidget* parent = nullptr);

  void setFaceColor(QRgb color);
  QRgb faceColor() const { return color_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void applyFaceColor();

  QRgb color_ = 0;
  bool colored_ = false;
};
