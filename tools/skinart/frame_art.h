#pragma once

#include <QImage>

#include "pixel_art.h"

namespace vornaxel::skinart {

inline constexpr int kMainWidth = 285;
inline constexpr int kMainHeight = 210;
inline constexpr int kTitleHeight = 27;  // rows above the client area, top border included
inline constexpr int kBorder = 4;
inline constexpr CornerCuts kWindowCorners{{4, 2, 1, 1}};

// Colour of the title band's glossy fill at row `y` of the main picture; the caption buttons
// share it so that their normal glyphs sit seamlessly on the band.
QRgb titleBandRow(int y);

QImage drawMainPicture();
QImage drawMaskPicture();

}  // namespace vornaxel::skinart
