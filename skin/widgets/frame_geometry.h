#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <vector>

#include "skin/widgets/frame_metrics.h"

namespace vornaxel {

// The client area of a W x H window: the frame's bands taken off each side.
QRect frameClientRect(const FrameMetrics& m, QSize window);

// No narrower than the skin's minimum width, no lower than the frame alone.
QSize frameMinimumSize(const FrameMetrics& m);

enum class CaptionCommand { Close, Maximize, Minimize, RollUp, MinimizeToTray, SystemMenu };

struct CaptionButtonSlot {
  CaptionCommand command;
  QSize glyph;  // the button is as large as its glyph
};

struct PlacedCaptionButton {
  CaptionCommand command;
  QRect rect;
};

// Lays out the shown buttons along the caption strip from its right end leftwards, in the order
// given, `buttonsOffset` apart, tops on the strip's top. The system-menu button, if shown,
// sits at the strip's left end instead.
std::vector<PlacedCaptionButton> layoutCaptionButtons(const FrameMetrics& m, int windowWidth,
                                                      const std::vector<CaptionButtonSlot>& shown);

// Where the title is written: inside the caption area, which ends at `areaRight` (the left
// edge of the leftmost right-hand button, exclusive).
QRect titleTextRect(const FrameMetrics& m, int areaRight);

enum class FrameZone {
  Outside,  // not part of the window's shape
  Border,   // frame that does nothing when pressed
  Client,
  Caption,
  Left,
  Top,
  Right,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
};

bool isResizeZone(FrameZone zone);

// What a point of the window (window coordinates) is over. `shape` is the window's shape; an
// empty region means the full rectangle. Caption buttons are not known here: the caller checks
// them first. A rolled-up window has no resize zones.
FrameZone frameHitTest(const FrameMetrics& m, QSize window, QPoint p, bool rolledUp,
                       const QRegion& shape = {});

// The geometry a manual resize from `zone` gives when the pointer has moved by `delta` since
// the press: the dragged edges follow the pointer but stay within the work area, the opposite
// ones stay, and the size is at least `minimum`.
QRect resizedGeometry(const QRect& start, FrameZone zone, QPoint delta, QSize minimum,
                      const QRect& workArea);

}  // namespace vornaxel
