#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace vornaxel {

// Where a window with the stored rectangle `stored` goes on a screen whose available area is
// `available`: the stored rectangle when it fits; otherwise moved just far enough to lie inside
// the area, and shrunk only when it is larger than the area, never below `minimum` (a window
// whose minimum is larger than the area keeps its top-left corner in the area).
QRect placeWithin(const QRect& stored, const QRect& available, const QSize& minimum);

// Applies placeWithin to a top-level window on the screen under its stored rectangle's centre
// (the primary screen when none is).
void placeOnScreen(QWidget& window);

}  // namespace vornaxel
