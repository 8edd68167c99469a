#include "skin/widgets/frame_shape.h"

#include <QImage>
#include <QWidget>

#include "skin/mask_region.h"
#include "skin/widgets/window_shape.h"

namespace vornaxel {

void FrameShape::setSkin(const SkinData* skin, const FrameMetrics& metrics) {
  shapeSize_ = QSize();
  maskSize_ = QSize();
  maskRegion_ = QRegion();
  maskRepeat_ = QRect();
  if (skin == nullptr || skin->maskRegion.isEmpty()) return;
  // The mask's region comes worked out with the skin; each size only tiles it.
  maskSize_ = skin->maskPicture.size();
  maskRegion_ = skin->maskRegion;
  // Metrics of a skin without a main picture name another area than the skin's own.
  maskRepeat_ = metrics.maskRectArea == skin->formInfo.maskRectArea
                    ? skin->maskRepeatArea
                    : cornerSafeRepeatArea(skin->maskPicture, metrics.maskRectArea);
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
