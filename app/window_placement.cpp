#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vornaxel {

namespace {

// One axis: the extent shrinks to the room there is, not below the minimum, and the start moves
// back inside; a start before the area wins over an end past it.
void fitAxis(int& start, int& extent, int areaStart, int areaExtent, int minimum) {
  extent = std::max(std::min(extent, areaExtent), minimum);
  start = std::min(start, areaStart + areaExtent - extent);
  start = std::max(start, areaStart);
}

}  // namespace

QRect placeWithin(const QRect& stored, const QRect& available, const QSize& minimum) {
  if (!available.isValid()) {
    return stored;
  }
  int x = stored.x();
  int y = stored.y();
  int width = stored.width();
  int height = stored.height();
  fitAxis(x, width, available.x(), available.width(), minimum.width());
  fitAxis(y, height, available.y(), available.height(), minimum.height());
  return {x, y, width, height};
}

void placeOnScreen(QWidget& window) {
  const QRect stored = window.geometry();
  QScreen* screen = QGuiApplication::screenAt(stored.center());
  if (screen == nullptr) {
    screen = QGuiApplication::primaryScreen();
  }
  if (screen == nullptr) {
    return;
  }
  const QRect placed = placeWithin(stored, screen->availableGeometry(), window.minimumSize());
  if (placed != stored) {
    window.setGeometry(placed);
  }
}

}  // namespace vornaxel
