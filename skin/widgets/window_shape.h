#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

namespace vornaxel {

// The window's shape at `window` size from the region of its mask picture (`maskRegion`, in
// the picture's `maskSize`): corners kept, the middle of `repeatArea` repeated. The same
// region as regionOfMask(stretchedMask(...)), without drawing a window-sized picture.
QRegion stretchedShape(const QRegion& maskRegion, QSize maskSize, const QRect& repeatArea,
                       QSize window);

}  // namespace vornaxel
