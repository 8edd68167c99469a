#pragma once

#include <QImage>
#include <QRegion>

namespace vornaxel {

// The region of a mask picture's dark pixels (black is inside the shape, white is cut away).
QRegion regionOfMask(const QImage& mask);

// The part of a mask to repeat so that its rounded corners keep their whole size: `repeatArea`
// narrowed until no pixel cut away at an edge of the mask lies in a repeated row or column.
// A skin whose repeat area reaches into a corner's rounding would otherwise leave a notch in
// the window's edge at every repeat.
QRect cornerSafeRepeatArea(const QImage& mask, const QRect& repeatArea);

// The window's shape at `window` size from the region of its mask picture (`maskRegion`, in
// the picture's `maskSize`): corners kept, the middle of `repeatArea` repeated. The same
// region as regionOfMask(stretchedMask(...)), without drawing a window-sized picture.
QRegion stretchedShape(const QRegion& maskRegion, QSize maskSize, const QRect& repeatArea,
                       QSize window);

}  // namespace vornaxel
