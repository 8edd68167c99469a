#include "skin/widgets/frame_shape.h"

#include <QImage>
#include <QWidget>

#include "skin/widgets/window_shape.h"

namespace vornaxel {

void FrameShape::setSkin(const SkinData* skin, const FrameMetrics& metrics) {
  const QImage mask = skin != nullptr ? skin->maskPicture : QImage();
  // The mask's region is worked out once per skin; each size only tiles it.
  maskSize_ = mask.size();
  maskRegion_ = mask.isNull() ? QRegion() : regionOfMask(mask);
  maskRepeat_ = maskRegion_.isEmpty() ? QRect() : cornerSafeRepeatArea(mask, metrics.maskRectArea);
  shapeSize_ = QSize();
}

void FrameShape::fit(QWidget& window) {
  const QSize size = window.size();
  if (maskRegion_.isEmpty()) {
    shape_ = QRegion();
    window.clearMask();
    return;
  }
  if (size != shapeSize_) {
    shape_ = stretchedShape(maskRegion_, maskSize_, maskRepeat_, size);
    shapeSize_ = size;
    window.setMask(shape_);
  }
}

}  // namespace vornaxel
