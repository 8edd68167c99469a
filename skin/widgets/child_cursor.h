#pragma once

class QObject;
class QWidget;

namespace vornaxel {

// Only the frame shows the sizing cursors. A widget inside the window that sets no cursor of
// its own would inherit whichever the frame shows at the moment, so it gets the arrow.
void keepArrowCursor(QObject* child);
void keepArrowCursorOnChildren(const QWidget& window);

}  // namespace vornaxel
