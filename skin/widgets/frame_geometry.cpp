/*
 * Computes the frame's layout from the skin's measurements and the window's size: client area,
 * minimum size, caption buttons, title, what a point is over and the result of a manual resize.
 * The functions keep no state. The measurements are in main picture coordinates, so what belongs
 * to the right or bottom edge is placed by carrying over its distance from that edge of the
 * picture. The title's width depends on where the buttons end, so their layout comes first.
 */
#include "skin/widgets/frame_geometry.h"

#include <algorithm>

namespace vornaxel {

QRect frameClientRect(const FrameMetrics& m, QSize window) {
  const int width = window.width() - m.leftBorder() - m.rightBorder();
  const int height = window.height() - m.topBorder() - m.bottomBorder();
  return QRect(m.leftBorder(), m.topBorder(), std::max(0, width), std::max(0, height));
}

QSize frameMinimumSize(const FrameMetrics& m) {
  return QSize(m.formMinWidth, m.picture.height() - m.clientRect.height());
}

std::vector<PlacedCaptionButton> layoutCaptionButtons(const FrameMetrics& m, int windowWidth,
                                                      const std::vector<CaptionButtonSlot>& shown) {
  std::vector<PlacedCaptionButton> placed;
  // The strip's right end keeps its distance from the window's right edge.
  const int stripRight = windowWidth - (m.picture.width() - m.captionStrip.right() - 1);
  // A strip at 3 with width 279 in a picture 285 wide has an inset of 285 - 281 - 1 = 3, as
  // right() is the last column inside. In a window 400 wide the first button ends at 397; if it is
  // 15 wide it starts at 382, and with an offset of 2 the next ends at 380.
  int right = stripRight;
  for (const CaptionButtonSlot& slot : shown) {
    if (slot.command == CaptionCommand::SystemMenu) {
      placed.push_back({slot.command, QRect(m.captionStrip.topLeft(), slot.glyph)});
      continue;
    }
    const QRect rect(right - slot.glyph.width(), m.captionStrip.top(), slot.glyph.width(),
                     slot.glyph.height());
    placed.push_back({slot.command, rect});
    right = rect.left() - m.buttonsOffset;
  }
  return placed;
}

QRect titleTextRect(const FrameMetrics& m, int areaRight) {
  const QRect& text = m.titleTextRect;
  const int areaWidth = areaRight - m.titleArea.left();
  // The text rectangle's right end keeps its distance from the area's right end.
  const int rightInset = m.titleArea.width() - (text.left() + text.width());
  // With the built-in measurements the right inset is 275 - (4 + 270) = 1. An area from 5 to 365
  // is 360 wide and leaves 360 - 4 - 1 = 355 for the text.
  const int width = std::max(0, areaWidth - text.left() - rightInset);
  return QRect(m.titleArea.left() + text.left(), m.titleArea.top() + text.top(), width,
               text.height());
}

bool isResizeZone(FrameZone zone) {
  switch (zone) {
    case FrameZone::Left:
    case FrameZone::Top:
    case FrameZone::Right:
    case FrameZone::Bottom:
    case FrameZone::TopLeft:
    case FrameZone::TopRight:
    case FrameZone::BottomLeft:
    case FrameZone::BottomRight:
      return true;
    default:
      return false;
  }
}

namespace {

bool inside(const QRegion& shape, QSize window, QPoint p) {
  if (p.x() < 0 || p.y() < 0 || p.x() >= window.width() || p.y() >= window.height()) {
    return false;
  }
  return shape.isEmpty() || shape.contains(p);
}

}  // namespace

FrameZone frameHitTest(const FrameMetrics& m, QSize window, QPoint p, bool rolledUp,
                       const QRegion& shape) {
  if (!inside(shape, window, p)) {
    return FrameZone::Outside;
  }
  const int w = window.width();
  const int h = window.height();
  const int pw = m.picture.width();
  const int ph = m.picture.height();

  if (!rolledUp) {
    // The mask's repeated middle, moved with the window's size.
    const QRect middle(
        QPoint(m.maskRectArea.left(), m.maskRectArea.top()),
        QPoint(w - (pw - m.maskRectArea.right()), h - (ph - m.maskRectArea.bottom())));
    // Resize zones lie only outside this rectangle, whatever the border width says.
    if (!middle.contains(p)) {
      const int b = m.borderWidth;
      // A point is near an edge when a step of the border width in that direction leaves the
      // shape, so the zones follow a shape that is not rectangular too. In a plain window 400 wide
      // with a border of 3, columns 0 to 2 count as left and 397 to 399 as right.
      const bool left = !inside(shape, window, p - QPoint(b, 0));
      const bool right = !inside(shape, window, p + QPoint(b, 0));
      const bool top = !inside(shape, window, p - QPoint(0, b));
      const bool bottom = !inside(shape, window, p + QPoint(0, b));
      if (left || right || top || bottom) {
        // The corner areas are tested before the single edges, so a corner reaches further along
        // an edge than the border width. With a corner point of (7, 6) and a border of 3, the
        // point (6, 1) is near the top edge only but gives TopLeft.
        if (p.x() < m.hitTestLeftTop.x() && p.y() < m.hitTestLeftTop.y()) {
          return FrameZone::TopLeft;
        }
        if (p.x() >= w - (pw - m.hitTestRightTop.x()) && p.y() < m.hitTestRightTop.y()) {
          return FrameZone::TopRight;
        }
        if (p.x() < m.hitTestLeftBottom.x() && p.y() >= h - (ph - m.hitTestLeftBottom.y())) {
          return FrameZone::BottomLeft;
        }
        if (p.x() >= w - (pw - m.hitTestRightBottom.x()) &&
            p.y() >= h - (ph - m.hitTestRightBottom.y())) {
          return FrameZone::BottomRight;
        }
        if (top && left) return FrameZone::TopLeft;
        if (top && right) return FrameZone::TopRight;
        if (bottom && left) return FrameZone::BottomLeft;
        if (bottom && right) return FrameZone::BottomRight;
        if (left) return FrameZone::Left;
        if (right) return FrameZone::Right;
        if (top) return FrameZone::Top;
        return FrameZone::Bottom;
      }
    }
  }
  // The whole title band moves the window, not only the strip the title is written in.
  if (p.y() < m.topBorder()) {
    return FrameZone::Caption;
  }
  if (frameClientRect(m, window).contains(p)) {
    return FrameZone::Client;
  }
  return FrameZone::Border;
}

QRect resizedGeometry(const QRect& start, FrameZone zone, QPoint delta, QSize minimum,
                      const QRect& workArea) {
  const bool movesLeft =
      zone == FrameZone::Left || zone == FrameZone::TopLeft || zone == FrameZone::BottomLeft;
  const bool movesRight =
      zone == FrameZone::Right || zone == FrameZone::TopRight || zone == FrameZone::BottomRight;
  const bool movesTop =
      zone == FrameZone::Top || zone == FrameZone::TopLeft || zone == FrameZone::TopRight;
  const bool movesBottom =
      zone == FrameZone::Bottom || zone == FrameZone::BottomLeft || zone == FrameZone::BottomRight;

  // Edges as exclusive coordinates; a dragged edge stops at the work area's edge and at the
  // minimum size, the minimum winning where the two disagree.
  int left = start.left();
  int top = start.top();
  int right = start.left() + start.width();
  int bottom = start.top() + start.height();
  const int areaRight = workArea.left() + workArea.width();
  const int areaBottom = workArea.top() + workArea.height();
  if (movesRight) {
    // The limit is the work area's edge or the edge's own start, whichever is further out, so a
    // window already reaching past the area is not pulled back. An edge at 500 dragged by 1500
    // stops at 1920 if the area ends there.
    right =
        std::max(std::min(right + delta.x(), std::max(areaRight, right)), left + minimum.width());
  } else if (movesLeft) {
    // The minimum is measured from the opposite edge, which stays, so the window does not slide
    // when it can shrink no more. With edges at 100 and 500 and a minimum of 200, a drag by 350
    // would give 450 and is held at 300.
    left = std::min(std::max(left + delta.x(), std::min(workArea.left(), left)),
                    right - minimum.width());
  }
  if (movesBottom) {
    bottom = std::max(std::min(bottom + delta.y(), std::max(areaBottom, bottom)),
                      top + minimum.height());
  } else if (movesTop) {
    top = std::min(std::max(top + delta.y(), std::min(workArea.top(), top)),
                   bottom - minimum.height());
  }
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace vornaxel
