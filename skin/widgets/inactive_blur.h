#pragma once

#include <QImage>

namespace vornaxel {

// The inactive window's blur: each of red, green and blue filtered along every row, then along
// every column of that result, with the weights 1 2 3 4 3 2 1 over 16, rounded down; positions
// beyond an end take the end pixel. The result is opaque.
QImage blurInactive(const QImage& image);

}  // namespace vornaxel
