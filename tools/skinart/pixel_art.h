#pragma once

#include <QImage>
#include <QRect>
#include <optional>

namespace vornaxel::skinart {

// Pixel-exact helpers: the faces are tiled between stretch points, so every fill here depends on
// the row alone (or on nothing), never on the column, unless a caller says otherwise.

QRgb mix(QRgb a, QRgb b, double t);
QRgb rowGradient(QRgb top, QRgb bottom, int index, int count);
void fillRect(QImage& image, const QRect& rect, QRgb colour);

struct BoxStyle {
  QRgb border = 0;
  QRgb fillTop = 0;
  QRgb fillBottom = 0;
  // A second, lower gradient for the glossy two-tone look; the split is at half height.
  std::optional<QRgb> lowerTop;
  std::optional<QRgb> lowerBottom;
  std::optional<QRgb> innerTopLine;  // first row under the top border
  std::optional<QRgb> innerBottomLine;
  bool rounded = true;
  QRgb background = 0;  // the cut corners blend into this
};

// A one-pixel bordered box filling `rect` whose fill varies by row only.
void drawBox(QImage& image, const QRect& rect, const BoxStyle& style);

// A window shape given as the pixels cut from the outermost rows, at both ends of each row.
struct CornerCuts {
  int rows[4] = {0, 0, 0, 0};
};
// The same box with rows and columns swapped, for faces repeated up and down (vertical bars).
void drawBoxAcross(QImage& image, const QRect& rect, const BoxStyle& style);

bool insideShape(int x, int y, int width, int height, const CornerCuts& cuts);

// An 8-bit grey palette image: index 0 black (inside), the last index white (cut away).
QImage shapeMask(int width, int height, const CornerCuts& cuts, int colours);

}  // namespace vornaxel::skinart
