#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vornaxel {

// The frame measurements a skin gives in "FORMINFO" and the "caption" object, in the
// coordinates of its main picture. The defaults are those of the program's own skin, so a
// frame can be laid out before (or without) a loaded store.
struct FrameMetrics {
  QSize picture{285, 210};
  // Skin rectangles are stored with exclusive right and bottom; these are Qt rectangles.
  QRect clientRect{4, 27, 277, 179};
  QPoint leftTop{9, 29};
  QPoint rightTop{274, 30};
  QPoint leftBottom{8, 200};
  QPoint rightBottom{274, 200};
  QRect maskRectArea{4, 3, 278, 203};
  QPoint hitTestLeftTop{7, 6};
  QPoint hitTestRightTop{279, 8};
  QPoint hitTestLeftBottom{9, 202};
  QPoint hitTestRightBottom{276, 203};
  QRect captionStrip{3, 5, 279, 19};
  int buttonsOffset = 2;
  int borderWidth = 3;
  int formMinWidth = 200;
  // The title's area ("caption" skinrect) and its text rectangle inside that area.
  QRect titleArea{5, 4, 275, 20};
  QRect titleTextRect{4, 2, 270, 18};

  int leftBorder() const { return clientRect.left(); }
  int topBorder() const { return clientRect.top(); }
  int rightBorder() const { return picture.width() - clientRect.left() - clientRect.width(); }
  int bottomBorder() const { return picture.height() - clientRect.top() - clientRect.height(); }
};

}  // namespace vornaxel
