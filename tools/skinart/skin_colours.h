#pragma once

#include <QRgb>

namespace vornaxel::skinart {

// The "Vornaxel Sky" palette. The client colour and the caption text colour are fixed by the
// skin text; everything else is chosen to sit with them.
inline constexpr QRgb kClient = 0xFFE3EEFD;
inline constexpr QRgb kCaptionText = 0xFF3E6AAA;
inline constexpr QRgb kWhite = 0xFFFFFFFF;

inline constexpr QRgb kFrameOutline = 0xFF4F78B8;
inline constexpr QRgb kFrameRim = 0xFFE2ECFB;
inline constexpr QRgb kFrameBody = 0xFFB8D1F3;
inline constexpr QRgb kFrameInnerEdge = 0xFF88A9DA;

inline constexpr QRgb kGlyph = 0xFF2C5796;
inline constexpr QRgb kGlyphShadow = 0xFFFFFFFF;

inline constexpr QRgb kControlBorder = 0xFF8FAEDB;
inline constexpr QRgb kSoftBorder = 0xFFA9C3E8;
inline constexpr QRgb kGroupFill = 0xFFF2F7FE;
inline constexpr QRgb kPanelFill = 0xFFEEF4FE;
inline constexpr QRgb kMark = 0xFF2F62B0;
inline constexpr QRgb kHighlight = 0xFF508FD0;

}  // namespace vornaxel::skinart
