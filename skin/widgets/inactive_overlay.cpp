/*
 * Draws the stored picture from the top left corner and turns a mouse press into activation of the
 * window.
 */
#include "skin/widgets/inactive_overlay.h"

#include <QMouseEvent>
#include <QPainter>

namespace vornaxel {

InactiveOverlay::InactiveOverlay(const QPixmap& picture, QWidget* window)
    : QWidget(window), picture_(picture) {
  setObjectName(QStringLiteral("inactiveOverlay"));
  // Qt need not erase the background before each paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::ArrowCursor);
}

void InactiveOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

void InactiveOverlay::mousePressEvent(QMouseEvent* event) {
  window()->activateWindow();
  // Accepted, the press does not travel on to the parent.
  event->accept();
}

}  // namespace vornaxel
