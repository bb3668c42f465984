// SPDX-License-Identifier: MIT
#include "readout_text.h"

#include <QPainter>

namespace {
// Four axes of nineteen characters each.
constexpr int kShownCharacters = 4 * 19;
}  // namespace

ReadoutText::ReadoutText(QWidget* parent) : QFrame(parent) {
  setAutoFillBackground(true);
  // Qt then skips erasing the background, so paintEvent has to fill the whole contents area
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setBackgroundRole(QPalette::Base);
  setFrameShape(QFrame::StyledPanel);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// An equal text costs no repaint. A new one repaints only the area inside the frame, and the size
// hint does not depend on the text.
void ReadoutText::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update(contentsRect());
}

QSize ReadoutText::sizeHint() const {
  const QFontMetrics metrics(font());
  // The 8 pixels are the 4 on each side that paintEvent leaves free.
  const int frame = 2 * frameWidth() + 8;
  return {metrics.horizontalAdvance(QLatin1Char('0')) * kShownCharacters + frame,
          metrics.height() + frame};
}

void ReadoutText::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect inside = contentsRect();
  painter.fillRect(inside, palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(inside.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, text_);
  // QFrame opens its own painter on this widget, and only one may be active at a time.
  painter.end();
  QFrame::paintEvent(event);
}
