// SPDX-License-Identifier: MIT
// A one-line text that the motion page rewrites every 20 ms while axes move.
// It paints itself and nothing behind it, and never changes its size, so a new
// reading costs one small repaint and no layout work.
#pragma once

#include <QFrame>
#include <QString>

class ReadoutText : public QFrame {
  Q_OBJECT

 public:
  explicit ReadoutText(QWidget* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};
