#include "app/status_pane.h"

#include <QPainter>

namespace vornaxel {

namespace {

constexpr int kTextIndent = 2;

}  // namespace

StatusPane::StatusPane(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

void StatusPane::growToText() {
  // The frame's two lines, the indent before the text and one pixel of air after it.
  const int needed = fontMetrics().horizontalAdvance(text()) + kTextIndent + 3;
  if (needed > width()) {
    resize(needed, height());
  }
}

void StatusPane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(frame);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setClipRect(frame.adjusted(1, 1, 0, 0));
  painter.drawText(frame.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace vornaxel
