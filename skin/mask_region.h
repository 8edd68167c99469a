#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

namespace vornaxel {

// The region of a mask picture's dark pixels (black is inside the shape, white is cut away).
QRegion regionOfMask(const QImage& mask);

// The part of a mask to repeat so that its rounded corners keep their whole size: `repeatArea`
// narrowed until no pixel cut away at an edge of the mask lies in a repeated row or column.
// A skin whose repeat area reaches into a corner's rounding would otherwise leave a notch in
// the window's edge at every repeat.
QRect cornerSafeRepeatArea(const QImage& mask, const QRect& repeatArea);

}  // namespace vornaxel
