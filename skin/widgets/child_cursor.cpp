/*
 * Gives a child widget the arrow cursor, passing over non-widgets, separate windows and widgets
 * that already set a cursor of their own.
 */
#include "skin/widgets/child_cursor.h"

#include <QWidget>

namespace vornaxel {

void keepArrowCursor(QObject* child) {
  auto* widget = qobject_cast<QWidget*>(child);
  if (widget != nullptr && !widget->isWindow() && !widget->testAttribute(Qt::WA_SetCursor)) {
    widget->setCursor(Qt::ArrowCursor);
  }
}

void keepArrowCursorOnChildren(const QWidget& window) {
  for (QObject* child : window.children()) {
    keepArrowCursor(child);
  }
}

}  // namespace vornaxel
