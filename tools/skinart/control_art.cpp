/*
 * Paints the picture that holds the faces of a skin's controls, and tells where each one lies. The
 * table in faces() is the single source: each entry pairs a name and rectangle with a Paint
 * function that draws into that rectangle. drawControls runs all the entries, while controlFaces
 * and controlFace hand out the same rectangles, so picture and coordinates cannot drift apart.
 * Many entries are just a BoxStyle wrapped by box or boxAcross; marks, thumbs, tracks and captions
 * have painters of their own. layoutProblems checks a given list for faces that overlap or leave
 * the picture.
 */
#include "control_art.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <stdexcept>

#include "pixel_art.h"
#include "skin_colours.h"

namespace vornaxel::skinart {

namespace {

// Skin rectangles are left, top, right, bottom with right and bottom exclusive.
QRect ltrb(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

enum class Look { Normal, Hover, Pressed, Disabled };

// Colours for whatever looks like a push button. `background` is what the box stands on: kClient
// for the buttons in the table, white for the drop button inside a combo field. What a case does
// not set keeps its BoxStyle default.
BoxStyle buttonStyle(Look look, QRgb background) {
  BoxStyle s;
  s.background = background;
  switch (look) {
    case Look::Normal:
      s.border = 0xFF7C9FD4;
      s.fillTop = 0xFFFDFEFF;
      s.fillBottom = 0xFFEAF2FD;
      s.lowerTop = 0xFFD9E7FB;
      s.lowerBottom = 0xFFC8DCF7;
      s.innerTopLine = kWhite;
      break;
    case Look::Hover:
      s.border = 0xFF5B8BD6;
      s.fillTop = 0xFFFFFFFF;
      s.fillBottom = 0xFFEFF6FF;
      s.lowerTop = 0xFFD3E7FF;
      s.lowerBottom = 0xFFB9D8FF;
      s.innerTopLine = kWhite;
      s.innerBottomLine = 0xFFD6E9FF;
      break;
    case Look::Pressed:
      s.border = 0xFF4A76BD;
      s.fillTop = 0xFFA9C5EE;
      s.fillBottom = 0xFFBCD3F3;
      s.lowerTop = 0xFFC4D9F5;
      s.lowerBottom = 0xFFD2E3F9;
      // The fill grows lighter downwards and this line is darker than the fill, the reverse of the
      // normal face, so the button looks pushed in.
      s.innerTopLine = 0xFF94B4E4;
      break;
    case Look::Disabled:
      s.border = 0xFFC0CFE4;
      // Top and bottom of each half are equal, which gives two flat tones instead of gradients.
      s.fillTop = 0xFFF4F7FB;
      s.fillBottom = 0xFFF4F7FB;
      s.lowerTop = 0xFFECF1F8;
      s.lowerBottom = 0xFFECF1F8;
      break;
  }
  return s;
}

// Sets one fill colour for top and bottom and leaves lowerTop, lowerBottom and the inner lines at
// their defaults. Callers get their own copy and may go on to change it, as fieldFace and
// checkMark do.
BoxStyle flatBox(QRgb border, QRgb fill, QRgb background) {
  BoxStyle s;
  s.border = border;
  s.fillTop = fill;
  s.fillBottom = fill;
  s.background = background;
  return s;
}

// A face filled by rows with a glossy band look (for bars, tabs, headers).
BoxStyle bandBox(QRgb border, QRgb background) {
  BoxStyle s;
  s.border = border;
  s.fillTop = 0xFFFBFDFF;
  s.fillBottom = 0xFFEAF2FD;
  s.lowerTop = 0xFFDCE8FB;
  s.lowerBottom = 0xFFCCDEF8;
  s.innerTopLine = kWhite;
  s.background = background;
  return s;
}

void panelFace(QImage& img, const QRect& r) {
  BoxStyle s = flatBox(kSoftBorder, kPanelFill, kClient);
  s.innerTopLine = kWhite;
  drawBox(img, r, s);
  // White rim on the left as well: light falls from the top left.
  for (int y = r.top() + 1; y < r.bottom(); ++y) img.setPixel(r.left() + 1, y, kWhite);
  // r.bottom() and r.right() are the last row and column inside the rectangle, and both hold the
  // border, so the rim stops one pixel short of them.
  for (int y = r.top() + 1; y < r.bottom(); ++y) img.setPixel(r.right() - 1, y, 0xFFDDE8F8);
  for (int x = r.left() + 2; x < r.right(); ++x) img.setPixel(x, r.bottom() - 1, 0xFFDDE8F8);
}

// A panel with a caption band across its top `bandRows` rows (group box, expanding panel).
void captionedFace(QImage& img, const QRect& r, int bandRows) {
  drawBox(img, r, flatBox(kSoftBorder, kGroupFill, kClient));
  const QRect band(r.left() + 1, r.top() + 1, r.width() - 2, bandRows);
  for (int row = 0; row < bandRows; ++row) {
    // The first band row is white and the gradient covers the rest: with 13 rows, row 1 is step 0
    // of 12 and row 12 is step 11.
    const QRgb c = row == 0 ? kWhite : rowGradient(0xFFF7FAFF, 0xFFD4E4FA, row - 1, bandRows - 1);
    for (int x = band.left(); x <= band.right(); ++x) img.setPixel(x, band.top() + row, c);
  }
  // The line takes the first row below the band: a group box with its top at 75 has band rows 76
  // to 88 and the line at 89.
  for (int x = band.left(); x <= band.right(); ++x) img.setPixel(x, band.bottom() + 1, kSoftBorder);
  // Softens the two inner corners. This has to follow the band loop, whose white first row covers
  // the same pixels.
  img.setPixel(r.left() + 1, r.top() + 1, mix(kWhite, kSoftBorder, 0.45));
  img.setPixel(r.right() - 1, r.top() + 1, mix(kWhite, kSoftBorder, 0.45));
}

void fieldFace(QImage& img, const QRect& r) {
  BoxStyle s = flatBox(kControlBorder, kWhite, kClient);
  s.innerTopLine = 0xFFEEF3FA;  // a hint of depth under the top edge
  drawBox(img, r, s);
}

QPainter& antialiased(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  return p;
}

void radioMark(QImage& img, const QRect& cell, bool checked, bool hover) {
  // The whole cell gets the group box colour first, so the smooth edges blend into it; the mark
  // therefore suits only that background.
  fillRect(img, cell, kGroupFill);
  QPainter p(&img);
  antialiased(p);
  p.setPen(Qt::NoPen);
  // A filled ring reads smoother at this size than a one-pixel stroke.
  const QRectF outer = QRectF(cell).adjusted(1, 1, -1, -1);
  p.setBrush(QColor(hover ? 0x3F7BD6 : 0x6F95CF));
  p.drawEllipse(outer);
  // A 15-pixel cell gives an outer circle of 13 and an inner one of 10.8, so 1.1 pixels of ring
  // show all round.
  const QRectF inner = outer.adjusted(1.1, 1.1, -1.1, -1.1);
  QLinearGradient fill(inner.topLeft(), inner.bottomLeft());
  fill.setColorAt(0, hover ? QColor(0xFFFFFF) : QColor(0xF7FAFF));
  fill.setColorAt(1, hover ? QColor(0xCFE3FF) : QColor(0xDCE8F8));
  p.setBrush(fill);
  p.drawEllipse(inner);
  if (checked) {
    const QPointF c = inner.center();
    QRadialGradient dot(c - QPointF(1, 1), 4.5);
    dot.setColorAt(0, QColor(0x6FA0E8));
    dot.setColorAt(1, QColor(kMark));
    p.setBrush(dot);
    p.drawEllipse(c, 3.2, 3.2);
  }
}

void checkMark(QImage& img, const QRect& cell, bool checked, bool hover) {
  fillRect(img, cell, kGroupFill);
  BoxStyle s = flatBox(hover ? 0xFF3F7BD6 : 0xFF6F95CF, kWhite, kGroupFill);
  s.fillTop = hover ? 0xFFFFFFFF : 0xFFF4F8FE;
  s.fillBottom = hover ? 0xFFCFE3FF : 0xFFDCE8F8;
  s.rounded = false;
  drawBox(img, cell.adjusted(1, 1, -1, -1), s);
  if (!checked) return;
  QPainter p(&img);
  antialiased(p);
  QPen pen(QColor(kMark), 2.0);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  QPainterPath tick;
  // The tick's points are fixed offsets from the cell's corner, fitting the 15-pixel cells of the
  // table; they do not scale with the cell.
  tick.moveTo(cell.left() + 4.0, cell.top() + 7.5);
  tick.lineTo(cell.left() + 6.5, cell.top() + 10.5);
  tick.lineTo(cell.left() + 11.0, cell.top() + 4.5);
  p.drawPath(tick);
}

enum class Arrow { Up, Down, Left, Right };

void arrowGlyph(QImage& img, const QRect& r, Arrow dir, QRgb colour) {
  QPainter p(&img);
  antialiased(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(colour));
  // QRectF keeps half pixels: a button covering x 494 to 510 has its centre at 502.5, where
  // QRect::center() would give 502 and push the arrow to one side.
  const QPointF c = QRectF(r).center();
  // Half the base and half the height, so each arrow is 6 pixels across and 4 deep.
  const double a = 3.0, b = 2.0;
  QPolygonF tri;
  switch (dir) {
    case Arrow::Up:
      tri << c + QPointF(-a, b) << c + QPointF(a, b) << c + QPointF(0, -b);
      break;
    case Arrow::Down:
      tri << c + QPointF(-a, -b) << c + QPointF(a, -b) << c + QPointF(0, b);
      break;
    case Arrow::Left:
      tri << c + QPointF(b, -a) << c + QPointF(b, a) << c + QPointF(-b, 0);
      break;
    case Arrow::Right:
      tri << c + QPointF(-b, -a) << c + QPointF(-b, a) << c + QPointF(b, 0);
      break;
  }
  p.drawPolygon(tri);
}

void arrowButton(QImage& img, const QRect& r, Arrow dir, Look look) {
  drawBox(img, r, buttonStyle(look, kClient));
  arrowGlyph(img, r, dir, 0xFF34609F);
}

// Grip lines in the middle of a thumb; the thumb is not tiled, so they may sit anywhere.
void thumb(QImage& img, const QRect& r, bool vertical, Look look) {
  if (vertical)
    drawBoxAcross(img, r, buttonStyle(look, kClient));
  else
    drawBox(img, r, buttonStyle(look, kClient));
  const QPoint c = r.center();
  // Three lines of 7 pixels, 2 apart, set across the direction of travel. In the 40 x 17 thumb at
  // (152, 200) the centre is (171, 208), so they stand at x 169, 171 and 173, from y 205 to 211.
  for (int i = -2; i <= 2; i += 2) {
    for (int j = -3; j <= 3; ++j) {
      const QPoint p = vertical ? QPoint(c.x() + j, c.y() + i) : QPoint(c.x() + i, c.y() + j);
      img.setPixel(p, 0xFF7C9FD4);
    }
  }
}

void track(QImage& img, const QRect& r, bool vertical) {
  fillRect(img, r, 0xFFEAF1FB);
  // Edge lines run along the two long sides only, so pieces of the track laid end to end join
  // without a seam.
  if (vertical) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      img.setPixel(r.left(), y, 0xFFD2E0F4);
      img.setPixel(r.right(), y, 0xFFD2E0F4);
    }
  } else {
    for (int x = r.left(); x <= r.right(); ++x) {
      img.setPixel(x, r.top(), 0xFFD2E0F4);
      img.setPixel(x, r.bottom(), 0xFFD2E0F4);
    }
  }
}

void grooveFace(QImage& img, const QRect& r) {
  BoxStyle s = flatBox(0xFF9DB7DE, 0xFFDCE7F7, kClient);
  s.innerTopLine = 0xFFC4D5EE;
  drawBox(img, r, s);
}

void progressFace(QImage& img, const QRect& r, bool vertical) {
  if (!vertical) {
    BoxStyle s;
    s.border = 0xFF3F78C8;
    s.fillTop = 0xFFA6CBF5;
    s.fillBottom = 0xFF79ACEC;
    s.lowerTop = 0xFF5594E2;
    s.lowerBottom = 0xFF4C8BDA;
    s.background = kClient;
    drawBox(img, r, s);
    return;
  }
  // Vertical bars are tiled up and down, so the colour runs across the columns instead.
  for (int x = r.left(); x <= r.right(); ++x) {
    const int col = x - r.left();
    // The outer columns are border and the gradient spans the rest: 10 columns give steps 0 to 7
    // of 8. The top and bottom get no border, since tiles join there.
    const QRgb c = (col == 0 || x == r.right())
                       ? 0xFF3F78C8
                       : rowGradient(0xFFA6CBF5, 0xFF4C8BDA, col - 1, r.width() - 2);
    for (int y = r.top(); y <= r.bottom(); ++y) img.setPixel(x, y, c);
  }
}

void splitterFace(QImage& img, const QRect& r, bool vertical) {
  fillRect(img, r, kClient);
  const QPoint c = r.center();
  // Five grip dots, 3 pixels apart, each with a white pixel at its lower right for relief. They
  // reach from 6 before the centre to 7 past it, so the face must be at least 14 long.
  for (int i = -6; i <= 6; i += 3) {
    const QPoint p = vertical ? QPoint(c.x(), c.y() + i) : QPoint(c.x() + i, c.y());
    img.setPixel(p, 0xFF7C9FD4);
    img.setPixel(p + QPoint(1, 1), kWhite);
  }
}

void comboFace(QImage& img, const QRect& r, Look look) {
  fieldFace(img, r);
  // The button lies inside the field's border: for a combo covering x 420 to 489 and y 100 to 120
  // it takes x 472 to 488 and y 101 to 119.
  const QRect button(r.right() - 17, r.top() + 1, 17, r.height() - 2);
  drawBox(img, button, buttonStyle(look, kWhite));
  arrowGlyph(img, button, Arrow::Down, 0xFF34609F);
}

void bevelFace(QImage& img, const QRect& r) {
  fillRect(img, r, kClient);
  for (int x = r.left(); x <= r.right(); ++x) {
    img.setPixel(x, r.top(), 0xFF9DB7DE);
    img.setPixel(x, r.bottom(), kWhite);
  }
  // The columns come after the rows and so decide the corners: bottom left turns blue and top
  // right white. Dark above and left with light below and right makes the bevel look sunken.
  for (int y = r.top(); y <= r.bottom(); ++y) {
    img.setPixel(r.left(), y, 0xFF9DB7DE);
    img.setPixel(r.right(), y, kWhite);
  }
}

using Paint = std::function<void(QImage&, const QRect&)>;

// One entry of the table. `paint` is called with the rectangle in `where` and must stay inside it,
// since another face may lie directly beside it.
struct Face {
  NamedRect where;
  Paint paint;
};

// The style is captured by value because the closure lives on in the static table, after the
// temporary passed in is gone.
Paint box(const BoxStyle& style) {
  return [style](QImage& img, const QRect& r) { drawBox(img, r, style); };
}
Paint boxAcross(const BoxStyle& style) {
  return [style](QImage& img, const QRect& r) { drawBoxAcross(img, r, style); };
}
Paint flat(QRgb colour) {
  return [colour](QImage& img, const QRect& r) { fillRect(img, r, colour); };
}
Paint radio(bool checked, bool hover) {
  return [=](QImage& img, const QRect& r) { radioMark(img, r, checked, hover); };
}
Paint check(bool checked, bool hover) {
  return [=](QImage& img, const QRect& r) { checkMark(img, r, checked, hover); };
}
Paint arrow(Arrow dir, Look look) {
  return [=](QImage& img, const QRect& r) { arrowButton(img, r, dir, look); };
}
Paint thumbOf(bool vertical, Look look) {
  return [=](QImage& img, const QRect& r) { thumb(img, r, vertical, look); };
}

// The colours of grooveFace without its dark top line, for the upright gauge and trackbar. It is
// built at program start and copied into the table when faces() first runs, so that call must come
// after this global is set up.
const BoxStyle kGroove = flatBox(0xFF9DB7DE, 0xFFDCE7F7, kClient);

// Built on the first call and then shared. A new face needs only an entry here. Its name must be
// unique, because controlFace returns the first match, and its rectangle must keep clear of the
// others, because drawControls paints the entries in turn and a later one would cover an earlier.
const std::vector<Face>& faces() {
  static const std::vector<Face> table = {
      // The faces the window's own controls use.
      {{"panel", ltrb(141, 4, 200, 56)}, panelFace},
      {{"groupbox", ltrb(352, 75, 411, 122)},
       [](QImage& img, const QRect& r) { captionedFace(img, r, 13); }},
      {{"groupbox.check", ltrb(19, 75, 34, 90)}, check(true, false)},
      {{"groupbox.uncheck", ltrb(3, 75, 18, 90)}, check(false, false)},
      {{"radiobox", ltrb(59, 62, 92, 81)}, flat(kGroupFill)},
      {{"radiobox.hover", ltrb(59, 82, 92, 101)}, box(flatBox(0xFFC4D9F6, 0xFFE6F0FD, kGroupFill))},
      {{"radiobox.check", ltrb(19, 59, 34, 74)}, radio(true, false)},
      {{"radiobox.uncheck", ltrb(4, 59, 19, 74)}, radio(false, false)},
      {{"radiobox.hover.check", ltrb(54, 3, 69, 18)}, radio(true, true)},
      {{"radiobox.hover.uncheck", ltrb(39, 3, 54, 18)}, radio(false, true)},
      {{"label", ltrb(98, 10, 134, 29)}, flat(kClient)},
      {{"edit", ltrb(225, 98, 282, 119)}, fieldFace},
      {{"memo", ltrb(67, 130, 126, 182)}, fieldFace},
      {{"button", ltrb(458, 272, 500, 294)}, box(buttonStyle(Look::Normal, kClient))},
      {{"button.hover", ltrb(458, 298, 500, 320)}, box(buttonStyle(Look::Hover, kClient))},
      {{"button.pressed", ltrb(458, 324, 500, 346)}, box(buttonStyle(Look::Pressed, kClient))},
      {{"button.disabled", ltrb(503, 272, 545, 294)}, box(buttonStyle(Look::Disabled, kClient))},
      // Faces for the other control kinds a skin describes.
      {{"checkbox.hover.uncheck", ltrb(3, 91, 18, 106)}, check(false, true)},
      {{"checkbox.hover.check", ltrb(19, 91, 34, 106)}, check(true, true)},
      {{"tab", ltrb(420, 4, 464, 26)}, box(bandBox(kSoftBorder, kClient))},
      {{"tab.hover", ltrb(466, 4, 510, 26)}, box(buttonStyle(Look::Hover, kClient))},
      {{"tab.active", ltrb(420, 30, 464, 54)}, box(flatBox(0xFF7C9FD4, kGroupFill, kClient))},
      {{"gauge", ltrb(420, 60, 510, 76)}, grooveFace},
      {{"gauge.progress", ltrb(420, 80, 510, 90)},
       [](QImage& img, const QRect& r) { progressFace(img, r, false); }},
      {{"vgauge", ltrb(516, 4, 532, 94)}, boxAcross(kGroove)},
      {{"vgauge.progress", ltrb(536, 4, 546, 94)},
       [](QImage& img, const QRect& r) { progressFace(img, r, true); }},
      {{"combobox", ltrb(420, 100, 490, 121)},
       [](QImage& img, const QRect& r) { comboFace(img, r, Look::Normal); }},
      {{"combobox.hover", ltrb(420, 124, 490, 145)},
       [](QImage& img, const QRect& r) { comboFace(img, r, Look::Hover); }},
      {{"updown.up", ltrb(494, 100, 511, 110)}, arrow(Arrow::Up, Look::Normal)},
      {{"updown.down", ltrb(494, 111, 511, 121)}, arrow(Arrow::Down, Look::Normal)},
      {{"updown.hover.up", ltrb(513, 100, 530, 110)}, arrow(Arrow::Up, Look::Hover)},
      {{"updown.hover.down", ltrb(513, 111, 530, 121)}, arrow(Arrow::Down, Look::Hover)},
      {{"updown.left", ltrb(494, 124, 504, 141)}, arrow(Arrow::Left, Look::Normal)},
      {{"updown.right", ltrb(506, 124, 516, 141)}, arrow(Arrow::Right, Look::Normal)},
      {{"updown.hover.left", ltrb(518, 124, 528, 141)}, arrow(Arrow::Left, Look::Hover)},
      {{"updown.hover.right", ltrb(530, 124, 540, 141)}, arrow(Arrow::Right, Look::Hover)},
      {{"htrackbar", ltrb(420, 152, 520, 158)}, grooveFace},
      {{"htrackbar.thumb", ltrb(524, 146, 535, 164)}, box(buttonStyle(Look::Normal, kClient))},
      {{"htrackbar.thumb.hover", ltrb(538, 146, 549, 164)}, box(buttonStyle(Look::Hover, kClient))},
      {{"trackbar", ltrb(420, 170, 426, 260)}, boxAcross(kGroove)},
      {{"trackbar.thumb", ltrb(430, 170, 448, 181)}, boxAcross(buttonStyle(Look::Normal, kClient))},
      {{"trackbar.thumb.hover", ltrb(430, 184, 448, 195)},
       boxAcross(buttonStyle(Look::Hover, kClient))},
      {{"vsplitter", ltrb(460, 170, 466, 230)},
       [](QImage& img, const QRect& r) { splitterFace(img, r, true); }},
      {{"hsplitter", ltrb(470, 170, 530, 176)},
       [](QImage& img, const QRect& r) { splitterFace(img, r, false); }},
      {{"toolpanel", ltrb(470, 184, 530, 216)}, box(bandBox(kSoftBorder, kClient))},
      {{"statusbar", ltrb(470, 222, 530, 242)}, box(bandBox(kSoftBorder, kClient))},
      {{"hscrollbar", ltrb(10, 200, 110, 217)},
       [](QImage& img, const QRect& r) { track(img, r, false); }},
      {{"hscrollbar.left", ltrb(114, 200, 131, 217)}, arrow(Arrow::Left, Look::Normal)},
      {{"hscrollbar.right", ltrb(133, 200, 150, 217)}, arrow(Arrow::Right, Look::Normal)},
      {{"hscrollbar.thumb", ltrb(152, 200, 192, 217)}, thumbOf(false, Look::Normal)},
      {{"hscrollbar.hover.left", ltrb(114, 219, 131, 236)}, arrow(Arrow::Left, Look::Hover)},
      {{"hscrollbar.hover.right", ltrb(133, 219, 150, 236)}, arrow(Arrow::Right, Look::Hover)},
      {{"hscrollbar.hover.thumb", ltrb(152, 219, 192, 236)}, thumbOf(false, Look::Hover)},
      {{"vscrollbar", ltrb(10, 240, 27, 340)},
       [](QImage& img, const QRect& r) { track(img, r, true); }},
      {{"vscrollbar.up", ltrb(30, 240, 47, 257)}, arrow(Arrow::Up, Look::Normal)},
      {{"vscrollbar.down", ltrb(30, 259, 47, 276)}, arrow(Arrow::Down, Look::Normal)},
      {{"vscrollbar.thumb", ltrb(50, 240, 67, 280)}, thumbOf(true, Look::Normal)},
      {{"vscrollbar.hover.up", ltrb(70, 240, 87, 257)}, arrow(Arrow::Up, Look::Hover)},
      {{"vscrollbar.hover.down", ltrb(70, 259, 87, 276)}, arrow(Arrow::Down, Look::Hover)},
      {{"vscrollbar.hover.thumb", ltrb(90, 240, 107, 280)}, thumbOf(true, Look::Hover)},
      {{"controlbar", ltrb(200, 200, 300, 224)}, box(bandBox(kSoftBorder, kClient))},
      {{"bigtoolbutton", ltrb(200, 230, 240, 270)}, flat(kClient)},
      {{"bigtoolbutton.hover", ltrb(244, 230, 284, 270)}, box(buttonStyle(Look::Hover, kClient))},
      {{"bigtoolbutton.pressed", ltrb(288, 230, 328, 270)},
       box(buttonStyle(Look::Pressed, kClient))},
      {{"toolbutton", ltrb(200, 280, 222, 302)}, flat(kClient)},
      {{"toolbutton.hover", ltrb(226, 280, 248, 302)}, box(buttonStyle(Look::Hover, kClient))},
      {{"toolbutton.pressed", ltrb(252, 280, 274, 302)}, box(buttonStyle(Look::Pressed, kClient))},
      {{"expanel", ltrb(200, 310, 259, 370)},
       [](QImage& img, const QRect& r) { captionedFace(img, r, 20); }},
      {{"bevel", ltrb(270, 310, 300, 340)}, bevelFace},
      {{"header", ltrb(310, 310, 370, 330)}, box(bandBox(kSoftBorder, kClient))},
      {{"header.hover", ltrb(310, 334, 370, 354)}, box(buttonStyle(Look::Hover, kClient))},
  };
  return table;
}

}  // namespace

const std::vector<NamedRect>& controlFaces() {
  // Copied from the table once, in the same order, so the returned reference stays valid and
  // unchanged for the rest of the program.
  static const std::vector<NamedRect> names = [] {
    std::vector<NamedRect> out;
    for (const Face& f : faces()) out.push_back(f.where);
    return out;
  }();
  return names;
}

// Compares names exactly, case included. A name that is not in the table throws rather than giving
// an empty rectangle, so a misspelt one shows up at once.
QRect controlFace(const QString& name) {
  for (const NamedRect& f : controlFaces())
    if (f.name == name) return f.rect;
  throw std::logic_error("no face " + name.toStdString());
}

// Returns one message for each problem, and an empty list when there is none. The parameter hides
// the function faces(), so the given list is checked, not the table.
QStringList layoutProblems(const std::vector<NamedRect>& faces, QSize picture) {
  QStringList problems;
  const QRect bounds(QPoint(0, 0), picture);
  for (size_t i = 0; i < faces.size(); ++i) {
    if (!bounds.contains(faces[i].rect)) problems << faces[i].name + " leaves the picture";
    // Starting at i + 1 compares each pair once. Faces side by side pass: the radio cells at x 39
    // to 53 and 54 to 68 have no pixel in common.
    for (size_t j = i + 1; j < faces.size(); ++j)
      if (faces[i].rect.intersects(faces[j].rect))
        problems << faces[i].name + " overlaps " + faces[j].name;
  }
  return problems;
}

QImage drawControls() {
  QImage img(kControlsWidth, kControlsHeight, QImage::Format_RGB32);
  img.fill(kClient);
  for (const Face& f : faces()) f.paint(img, f.where.rect);
  return img;
}

}  // namespace vornaxel::skinart
