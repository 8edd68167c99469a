#pragma once

#include <QImage>

#include "pixel_art.h"

namespace vornaxel::skinart {

inline constexpr CornerCuts kPopupCorners{{2, 1, 0, 0}};
inline constexpr CornerCuts kHintCorners{{2, 1, 0, 0}};

QImage drawHintWindow();       // hintwindow.bmp, 28 x 21
QImage drawHintWindowMask();   // hintwindowmask.bmp, 1 bit
QImage drawPopupWindow();      // pw.bmp, 93 x 55
QImage drawPopupWindowMask();  // pwmask.bmp, 4 bits
QImage drawMenuItems();        // menuitems.bmp, 132 x 126
QImage drawMdiBackground();    // mdibg.bmp, 219 x 178

}  // namespace vornaxel::skinart
