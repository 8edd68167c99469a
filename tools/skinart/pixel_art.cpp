/*
 * Supplies pixel-level drawing helpers: colour blending, filled and bordered boxes, and the
 * corner-cut window shape with its mask. The box painter builds its shading from rowGradient and
 * mix, and shapeMask asks insideShape about each pixel. Colours are written directly, without a
 * painter or antialiasing.
 */
#include "pixel_art.h"

#include <algorithm>
#include <cmath>

namespace vornaxel::skinart {

// Gives `a` at t = 0 and `b` at t = 1, rounding each channel: 100 towards 200 at 0.35 is 135. The
// result is opaque, and `t` is not clamped.
QRgb mix(QRgb a, QRgb b, double t) {
  auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
  return qRgb(lerp(qRed(a), qRed(b)), lerp(qGreen(a), qGreen(b)), lerp(qBlue(a), qBlue(b)));
}

QRgb rowGradient(QRgb top, QRgb bottom, int index, int count) {
  // The last row, index count - 1, reaches `bottom` exactly; a single row takes `top`, which
  // avoids dividing by zero.
  return count <= 1 ? top : mix(top, bottom, double(index) / (count - 1));
}

void fillRect(QImage& image, const QRect& rect, QRgb colour) {
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) image.setPixel(x, y, colour);
}

void drawBox(QImage& image, const QRect& rect, const BoxStyle& s) {
  const int w = rect.width();
  const int h = rect.height();
  const int inner = h - 2;
  const bool glossy = s.lowerTop && s.lowerBottom;
  // An odd row goes to the lower half: a glossy box 21 high has 19 inner rows, 9 above and 10
  // below. Without gloss the upper part takes them all, so the unset lower colours are never read.
  const int upperRows = glossy ? inner / 2 : inner;
  for (int row = 0; row < h; ++row) {
    QRgb fill;
    const int i = row - 1;
    if (row == 0 || row == h - 1) {
      fill = s.border;
    } else if (i < upperRows) {
      fill = rowGradient(s.fillTop, s.fillBottom, i, upperRows);
    } else {
      fill = rowGradient(*s.lowerTop, *s.lowerBottom, i - upperRows, inner - upperRows);
    }
    if (row == 1 && s.innerTopLine) fill = *s.innerTopLine;
    if (row == h - 2 && s.innerBottomLine) fill = *s.innerBottomLine;
    for (int col = 0; col < w; ++col) {
      const bool edge = row == 0 || row == h - 1 || col == 0 || col == w - 1;
      QRgb c = edge ? s.border : fill;
      if (s.rounded) {
        const bool cornerX = col == 0 || col == w - 1;
        const bool cornerY = row == 0 || row == h - 1;
        const bool nextX = col == 1 || col == w - 2;
        const bool nextY = row == 1 || row == h - 2;
        if (cornerX && cornerY)
          c = mix(s.background, s.border, 0.35);
        else if (nextX && nextY)
          c = mix(fill, s.border, 0.45);
      }
      image.setPixel(rect.left() + col, rect.top() + row, c);
    }
  }
}

void drawBoxAcross(QImage& image, const QRect& rect, const BoxStyle& style) {
  // Height and width are swapped, then pixels are copied back transposed, so the top-to-bottom
  // shading runs left to right.
  QImage turned(rect.height(), rect.width(), QImage::Format_RGB32);
  drawBox(turned, turned.rect(), style);
  for (int y = 0; y < rect.height(); ++y)
    for (int x = 0; x < rect.width(); ++x)
      image.setPixel(rect.left() + x, rect.top() + y, turned.pixel(y, x));
}

bool insideShape(int x, int y, int width, int height, const CornerCuts& cuts) {
  // Counts rows from the nearer of top and bottom, so both ends are cut alike. `y` must lie within
  // the height, since a negative distance would index before the table.
  const int fromEdge = std::min(y, height - 1 - y);
  const int cut = fromEdge < 4 ? cuts.rows[fromEdge] : 0;
  return x >= cut && x < width - cut;
}

QImage shapeMask(int width, int height, const CornerCuts& cuts, int colours) {
  QImage mask(width, height, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < colours; ++i) {
    const int v = colours == 1 ? 0 : i * 255 / (colours - 1);
    table.append(qRgb(v, v, v));
  }
  // The table has to be in place before the pixels are set, because setPixel rejects an index
  // beyond it.
  mask.setColorTable(table);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      mask.setPixel(x, y, insideShape(x, y, width, height, cuts) ? 0 : uint(colours - 1));
  return mask;
}

}  // namespace vornaxel::skinart
