#pragma once

#include <QImage>

namespace vornaxel::skinart {

inline constexpr int kActiveWidth = 75;
inline constexpr int kActiveHeight = 263;

// active.bmp: caption-button glyphs, hover at x 3, pressed at x 27, normal at x 50.
QImage drawCaptionButtons();

}  // namespace vornaxel::skinart
