/*
 * Paints the popup and hint window faces, their masks, the sheet of menu parts and the MDI
 * background, each as a new QImage from fixed coordinates and colours. Both window faces come from
 * shapedFace, and each mask takes the same size and corner cuts as its face, so the two agree on
 * which pixels belong to the window. On the menu sheet the background of a cell goes down first,
 * and glyphText then paints the symbol over it. The calls share no changing state and can run in
 * any order.
 */
#include "popup_art.h"

#include <QPainter>
#include <cmath>
#include <functional>
#include <numbers>

#include "skin_colours.h"

namespace vornaxel::skinart {

namespace {

// Right and bottom are exclusive, while QRect's corner constructor includes both, hence the -1:
// ltrb(2, 2, 130, 20) is 128 x 18.
QRect ltrb(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

// A rounded popup face following `cuts`: outline on the shape's edge, a white rim, flat fill.
QImage shapedFace(int w, int h, const CornerCuts& cuts, QRgb outline, QRgb fill) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(kWhite);
  // The bounds test makes neighbours beyond the picture count as outside, so the outline also runs
  // along the straight sides.
  auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && insideShape(x, y, w, h, cuts);
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!inside(x, y)) continue;
      const bool edge =
          !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      // Looks only left and up, so the white line follows the top and left sides; at the right and
      // bottom the fill meets the outline.
      const bool rim = !edge && (!inside(x - 2, y) || !inside(x, y - 2) || !inside(x - 1, y - 1));
      img.setPixel(x, y, edge ? outline : rim ? kWhite : fill);
    }
  }
  return img;
}

// Only the top left corner of `r` is used and nothing is clipped, so `f` draws in cell coordinates
// and must stay within the cell itself. The brush starts solid, so open shapes have to clear it.
void glyphText(QImage& img, const QRect& r, QRgb colour, const std::function<void(QPainter&)>& f) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(colour), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(colour));
  p.translate(r.topLeft());
  f(p);
}

}  // namespace

QImage drawHintWindow() { return shapedFace(28, 21, kHintCorners, 0xFF6E90C4, 0xFFF6FAFF); }

QImage drawHintWindowMask() { return shapeMask(28, 21, kHintCorners, 2); }

QImage drawPopupWindow() {
  QImage img = shapedFace(93, 55, kPopupCorners, 0xFF6E90C4, kWhite);
  // A pale strip down the left side behind menu item glyphs.
  for (int y = 2; y < 53; ++y)
    for (int x = 2; x < 22; ++x) img.setPixel(x, y, 0xFFE8F0FC);
  // Columns 0 and 1 stay free for outline and rim; the strip takes 2 to 21 and this darker line
  // closes it.
  for (int y = 2; y < 53; ++y) img.setPixel(22, y, 0xFFD3E1F5);
  return img;
}

QImage drawPopupWindowMask() { return shapeMask(93, 55, kPopupCorners, 16); }

QImage drawMenuItems() {
  QImage img(132, 126, QImage::Format_RGB32);
  img.fill(kWhite);
  // Menu item: plain, and highlighted.
  fillRect(img, ltrb(2, 2, 130, 20), kWhite);
  // Same colour and columns as the strip in drawPopupWindow; change them together.
  fillRect(img, ltrb(2, 2, 22, 20), 0xFFE8F0FC);
  BoxStyle hi;
  hi.border = 0xFF3F78C8;
  hi.fillTop = 0xFF7FB0EC;
  hi.fillBottom = 0xFF5E98E0;
  hi.lowerTop = 0xFF508FD0;
  hi.lowerBottom = 0xFF4A86C8;
  hi.background = kWhite;
  drawBox(img, ltrb(2, 22, 130, 40), hi);
  // Divider.
  fillRect(img, ltrb(2, 42, 130, 48), kWhite);
  fillRect(img, ltrb(2, 42, 22, 48), 0xFFE8F0FC);
  fillRect(img, ltrb(26, 44, 130, 45), 0xFFC9D9F0);
  // Check, radio and submenu-arrow glyphs.
  const QRect check = ltrb(2, 50, 18, 66), radio = ltrb(20, 50, 36, 66),
              arrow = ltrb(38, 50, 54, 66);
  glyphText(img, check, kMark, [](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << QPointF(4, 8) << QPointF(7, 11) << QPointF(12, 5));
  });
  // The pen adds half its 1.6 width, so the dot's radius is 2.5 + 0.8 = 3.3.
  glyphText(img, radio, kMark, [](QPainter& p) { p.drawEllipse(QPointF(8, 8), 2.5, 2.5); });
  glyphText(img, arrow, kMark, [](QPainter& p) {
    // Without this the pen would widen the arrow by 0.8 on each side.
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF() << QPointF(6, 4.5) << QPointF(10, 8) << QPointF(6, 11.5));
  });
  // Menu bar items: normal, hover, pressed.
  fillRect(img, ltrb(2, 68, 42, 88), kClient);
  BoxStyle hover;
  hover.border = 0xFF7C9FD4;
  hover.fillTop = kWhite;
  hover.fillBottom = 0xFFEAF2FD;
  hover.lowerTop = 0xFFD9E7FB;
  hover.lowerBottom = 0xFFC8DCF7;
  hover.background = kClient;
  drawBox(img, ltrb(44, 68, 84, 88), hover);
  // Copying keeps the border shape and corner background of `hover`; the new colours lighten
  // downwards, where those of `hover` darken.
  BoxStyle down = hover;
  down.border = 0xFF4A76BD;
  down.fillTop = 0xFFA9C5EE;
  down.fillBottom = 0xFFBCD3F3;
  down.lowerTop = 0xFFC4D9F5;
  down.lowerBottom = 0xFFD2E3F9;
  drawBox(img, ltrb(86, 68, 126, 88), down);
  // Menu bar buttons, 16 x 14: system menu, close, maximise, minimise; normal, hover, pressed.
  const int xs[7] = {2, 20, 38, 56, 74, 92, 110};
  struct Cell {
    int row, col;
  };
  auto cellRect = [&](Cell c) { return QRect(xs[c.col], c.row == 0 ? 90 : 106, 16, 14); };
  const char kinds[4] = {'s', 'c', 'x', 'n'};
  for (int k = 0; k < 4; ++k) {
    for (int state = 0; state < 3; ++state) {
      // Twelve cells run on through rows of seven, so a kind can span both: 'x' (k = 2) has index
      // 6 at the end of the first row, then 7 and 8 at the start of the second.
      const int index = k * 3 + state;
      const QRect r = cellRect({index / 7, index % 7});
      fillRect(img, r, kClient);
      if (state > 0) drawBox(img, r, state == 1 ? hover : down);
      glyphText(img, r, 0xFF2C5796, [kind = kinds[k]](QPainter& p) {
        switch (kind) {
          case 's':
            p.drawRect(QRectF(5, 4, 6, 6));
            break;
          case 'c':
            p.drawLine(QPointF(5, 4), QPointF(11, 10));
            p.drawLine(QPointF(11, 4), QPointF(5, 10));
            break;
          case 'x':
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(4.5, 3.5, 7, 7));
            break;
          default:
            p.drawLine(QPointF(5, 10), QPointF(11, 10));
            break;
        }
      });
    }
  }
  return img;
}

QImage drawMdiBackground() {
  // Soft clouds built from whole periods of the picture, so the background tiles seamlessly.
  const int w = 219, h = 178;
  QImage img(w, h, QImage::Format_RGB32);
  const double tau = 2 * std::numbers::pi;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double u = tau * x / w, v = tau * y / h;
      // Only whole multiples of u and v appear, so column w would equal column 0 and row h row 0;
      // a fractional multiple would show a seam. The weights add up to 1, which keeps n within -1
      // to 1 and the blend factor below within 0 to 1.
      const double n = 0.45 * std::sin(u + 0.7) * std::cos(v) + 0.30 * std::sin(2 * u - v + 1.3) +
                       0.25 * std::cos(u + 2 * v + 0.4);
      img.setPixel(x, y, mix(0xFFCFE0F8, 0xFFEDF4FE, 0.5 + 0.5 * n));
    }
  }
  return img;
}

}  // namespace vornaxel::skinart
