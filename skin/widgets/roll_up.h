#pragma once

#include <QRect>

#include "skin/widgets/frame_metrics.h"

class QWidget;

namespace vornaxel {

// The work area of the window's screen; invalid while it has none.
QRect workAreaOf(const QWidget& window);

// Rolling the window up to its title bar and back down, and the size limits that go with it:
// at least the frame's minimum, at most the work area, and while rolled up no other height
// than the frame's own.
class RollUp {
 public:
  bool isRolledUp() const { return rolledUp_; }
  void applySizeLimits(QWidget& window, const FrameMetrics& metrics) const;
  // Rolling up remembers the height; rolling down gives it back. The width stays.
  void set(QWidget& window, const FrameMetrics& metrics, bool rolledUp);

 private:
  bool rolledUp_ = false;
  int restoreHeight_ = 0;
};

}  // namespace vornaxel
