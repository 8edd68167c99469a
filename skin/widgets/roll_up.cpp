/*
 * Switches a window between full and title-bar height by changing its size limits and then its
 * size. The limits depend on the rolled-up flag, so the flag is set first.
 */
#include "skin/widgets/roll_up.h"

#include <QScreen>
#include <QWidget>

#include "skin/widgets/frame_geometry.h"

namespace vornaxel {

QRect workAreaOf(const QWidget& window) {
  const QScreen* screen = window.screen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

void RollUp::applySizeLimits(QWidget& window, const FrameMetrics& metrics) const {
  const QSize minimum = frameMinimumSize(metrics);
  QSize maximum(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (const QRect area = workAreaOf(window); area.isValid()) {
    // The maximum never falls below the minimum: a 300-wide area with a 320-wide minimum gives
    // 320.
    maximum = area.size().expandedTo(minimum);
  }
  if (rolledUp_) {
    window.setMinimumSize(minimum.width(), minimum.height());
    window.setMaximumSize(maximum.width(), minimum.height());
  } else {
    window.setMinimumSize(minimum);
    window.setMaximumSize(maximum);
  }
}

void RollUp::set(QWidget& window, const FrameMetrics& metrics, bool rolledUp) {
  if (rolledUp == rolledUp_) {
    return;
  }
  const int width = window.width();
  if (rolledUp) {
    // Read before the limits change, because lowering the maximum height shrinks the window at
    // once.
    restoreHeight_ = window.height();
    rolledUp_ = true;
    applySizeLimits(window, metrics);
    window.resize(width, frameMinimumSize(metrics).height());
  } else {
    rolledUp_ = false;
    // The height limit must be lifted first, or the resize would be cut to the rolled-up height.
    applySizeLimits(window, metrics);
    window.resize(width, restoreHeight_);
  }
}

}  // namespace vornaxel
