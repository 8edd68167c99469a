#pragma once

#include <QImage>
#include <QRegion>

namespace vornaxel {

// The region of a mask picture's dark pixels (black is inside the shape, white is cut away).
QRegion regionOfMask(const QImage& mask);

}  // namespace vornaxel
