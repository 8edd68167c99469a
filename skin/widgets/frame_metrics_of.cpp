/*
 * Copies a loaded skin's form values into the plain structure that the frame's layout and hit
 * testing read.
 */
#include "skin/widgets/frame_metrics_of.h"

namespace vornaxel {

FrameMetrics frameMetricsOf(const SkinData& skin) {
  FrameMetrics m;
  if (skin.mainPicture.isNull()) {
    return m;
  }
  const FormInfo& f = skin.formInfo;
  m.picture = skin.mainPicture.size();
  m.clientRect = f.clientRect;
  m.leftTop = f.points.leftTop;
  m.rightTop = f.points.rightTop;
  m.leftBottom = f.points.leftBottom;
  m.rightBottom = f.points.rightBottom;
  m.maskRectArea = f.maskRectArea;
  m.hitTestLeftTop = f.hitTestLeftTop;
  m.hitTestRightTop = f.hitTestRightTop;
  m.hitTestLeftBottom = f.hitTestLeftBottom;
  m.hitTestRightBottom = f.hitTestRightBottom;
  m.captionStrip = f.captionRect;
  m.buttonsOffset = f.buttonsOffset;
  m.borderWidth = f.borderWidth;
  m.formMinWidth = f.formMinWidth;
  // A skin without this object, or whose object of that name holds no caption data, still uses its
  // own form values but keeps the built-in title rectangles.
  if (const SkinObjectDesc* object = skin.findObject("caption")) {
    if (const CaptionDesc* caption = object->caption()) {
      m.titleArea = caption->skinRect;
      m.titleTextRect = caption->textRect;
    }
  }
  return m;
}

}  // namespace vornaxel
