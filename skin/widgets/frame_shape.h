#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

#include "skin/skin_model.h"
#include "skin/widgets/frame_metrics.h"

class QWidget;

namespace vornaxel {

// The window's shape: the skin's mask with its corners kept and its middle repeated to the
// window's size. Without a mask picture the window keeps its full rectangle.
class FrameShape {
 public:
  // `skin` may be null; it must outlive its use here.
  void setSkin(const SkinData* skin, const FrameMetrics& metrics);
  // Gives `window` the shape of its current size.
  void fit(QWidget& window);
  // The shape last given, in window coordinates; empty for the full rectangle.
  const QRegion& region() const { return shape_; }

 private:
  QSize maskSize_;
  QRegion maskRegion_;
  QRect maskRepeat_;
  QRegion shape_;
  QSize shapeSize_;
};

}  // namespace vornaxel
