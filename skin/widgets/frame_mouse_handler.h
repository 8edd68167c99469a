#pragma once

#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>

#include "skin/widgets/frame_geometry.h"

class QMouseEvent;
class QWidget;

namespace vornaxel {

// The pointer on the frame: the sizing cursors over the resize zones, moving the window by its
// title, resizing it by its edges and corners (handed to the window system where it can), and
// the double click on the title. The client area and the caption buttons handle their own
// pointer; every handler returns whether the frame took the event.
class FrameMouseHandler {
 public:
  // `zoneAt` tells what a point of the window (window coordinates) is over.
  FrameMouseHandler(QWidget* window, std::function<FrameZone(QPoint)> zoneAt,
                    std::function<void()> toggleRollUp);

  bool press(const QMouseEvent& event);
  bool move(const QMouseEvent& event);
  bool release(const QMouseEvent& event);
  bool doubleClick(const QMouseEvent& event);
  void leave();

 private:
  struct Press {
    FrameZone zone;
    QPoint globalStart;
    QRect startGeometry;
    bool manual = false;  // the window system would not take the move over
  };

  void showCursorFor(FrameZone zone);

  QWidget* window_;
  std::function<FrameZone(QPoint)> zoneAt_;
  std::function<void()> toggleRollUp_;
  std::optional<Press> press_;
};

}  // namespace vornaxel
