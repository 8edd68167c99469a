#include "control_art.h"

#include <QPainter>
#include <QPainterPath>
#include <stdexcept>

#include "pixel_art.h"
#include "skin_colours.h"

namespace vornaxel::skinart {

namespace {

// Skin rectangles are left, top, right, bottom with right and bottom exclusive.
QRect ltrb(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

enum class Look { Normal, Hover, Pressed, Disabled };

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
      s.innerTopLine = 0xFF94B4E4;
      break;
    case Look::Disabled:
      s.border = 0xFFC0CFE4;
      s.fillTop = 0xFFF4F7FB;
      s.fillBottom = 0xFFF4F7FB;
      s.lowerTop = 0xFFECF1F8;
      s.lowerBottom = 0xFFECF1F8;
      break;
  }
  return s;
}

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
  for (int y = r.top() + 1; y < r.bottom(); ++y) img.setPixel(r.right() - 1, y, 0xFFDDE8F8);
  for (int x = r.left() + 2; x < r.right(); ++x) img.setPixel(x, r.bottom() - 1, 0xFFDDE8F8);
}

// A panel with a caption band across its top `bandRows` rows (group box, expanding panel).
void captionedFace(QImage& img, const QRect& r, int bandRows) {
  drawBox(img, r, flatBox(kSoftBorder, kGroupFill, kClient));
  const QRect band(r.left() + 1, r.top() + 1, r.width() - 2, bandRows);
  for (int row = 0; row < bandRows; ++row) {
    const QRgb c = row == 0 ? kWhite : rowGradient(0xFFF7FAFF, 0xFFD4E4FA, row - 1, bandRows - 1);
    for (int x = band.left(); x <= band.right(); ++x) img.setPixel(x, band.top() + row, c);
  }
  for (int x = band.left(); x <= band.right(); ++x) img.setPixel(x, band.bottom() + 1, kSoftBorder);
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
  fillRect(img, cell, kGroupFill);
  QPainter p(&img);
  antialiased(p);
  const QRectF ring = QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5);
  QLinearGradient fill(ring.topLeft(), ring.bottomLeft());
  fill.setColorAt(0, hover ? QColor(0xFFFFFF) : QColor(0xF4F8FE));
  fill.setColorAt(1, hover ? QColor(0xCFE3FF) : QColor(0xDCE8F8));
  p.setBrush(fill);
  p.setPen(QPen(QColor(hover ? 0x3F7BD6 : 0x6F95CF), 1.0));
  p.drawEllipse(ring);
  if (checked) {
    const QPointF c = ring.center();
    QRadialGradient dot(c - QPointF(1, 1), 4.5);
    dot.setColorAt(0, QColor(0x6FA0E8));
    dot.setColorAt(1, QColor(kMark));
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    p.drawEllipse(c, 3.3, 3.3);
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
  const QPointF c = QRectF(r).center();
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
  drawBox(img, r, buttonStyle(look, kClient));
  const QPoint c = r.center();
  for (int i = -2; i <= 2; i += 2) {
    for (int j = -3; j <= 3; ++j) {
      const QPoint p = vertical ? QPoint(c.x() + j, c.y() + i) : QPoint(c.x() + i, c.y() + j);
      img.setPixel(p, 0xFF7C9FD4);
    }
  }
}

void track(QImage& img, const QRect& r, bool vertical) {
  fillRect(img, r, 0xFFEAF1FB);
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
    const QRgb c = (col == 0 || x == r.right())
                       ? 0xFF3F78C8
                       : rowGradient(0xFFA6CBF5, 0xFF4C8BDA, col - 1, r.width() - 2);
    for (int y = r.top(); y <= r.bottom(); ++y) img.setPixel(x, y, c);
  }
}

void splitterFace(QImage& img, const QRect& r, bool vertical) {
  fillRect(img, r, kClient);
  const QPoint c = r.center();
  for (int i = -6; i <= 6; i += 3) {
    const QPoint p = vertical ? QPoint(c.x(), c.y() + i) : QPoint(c.x() + i, c.y());
    img.setPixel(p, 0xFF7C9FD4);
    img.setPixel(p + QPoint(1, 1), kWhite);
  }
}

void comboFace(QImage& img, const QRect& r, Look look) {
  fieldFace(img, r);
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
  for (int y = r.top(); y <= r.bottom(); ++y) {
    img.setPixel(r.left(), y, 0xFF9DB7DE);
    img.setPixel(r.right(), y, kWhite);
  }
}

const std::vector<NamedRect> kFaces = {
    // The faces the window's own controls use.
    {"panel", ltrb(141, 4, 200, 56)},
    {"groupbox", ltrb(352, 75, 411, 122)},
    {"groupbox.check", ltrb(19, 75, 34, 90)},
    {"groupbox.uncheck", ltrb(3, 75, 18, 90)},
    {"radiobox", ltrb(59, 62, 92, 81)},
    {"radiobox.hover", ltrb(59, 82, 92, 101)},
    {"radiobox.check", ltrb(19, 59, 34, 74)},
    {"radiobox.uncheck", ltrb(4, 59, 19, 74)},
    {"radiobox.hover.check", ltrb(54, 3, 69, 18)},
    {"radiobox.hover.uncheck", ltrb(39, 3, 54, 18)},
    {"label", ltrb(98, 10, 134, 29)},
    {"edit", ltrb(225, 98, 282, 119)},
    {"memo", ltrb(67, 130, 126, 182)},
    {"button", ltrb(458, 272, 500, 294)},
    {"button.hover", ltrb(458, 298, 500, 320)},
    {"button.pressed", ltrb(458, 324, 500, 346)},
    {"button.disabled", ltrb(503, 272, 545, 294)},
    // Faces for the other control kinds a skin describes.
    {"checkbox.hover.uncheck", ltrb(3, 91, 18, 106)},
    {"checkbox.hover.check", ltrb(19, 91, 34, 106)},
    {"tab", ltrb(420, 4, 464, 26)},
    {"tab.hover", ltrb(466, 4, 510, 26)},
    {"tab.active", ltrb(420, 30, 464, 54)},
    {"gauge", ltrb(420, 60, 510, 76)},
    {"gauge.progress", ltrb(420, 80, 510, 90)},
    {"vgauge", ltrb(516, 4, 532, 94)},
    {"vgauge.progress", ltrb(536, 4, 546, 94)},
    {"combobox", ltrb(420, 100, 490, 121)},
    {"combobox.hover", ltrb(420, 124, 490, 145)},
    {"updown.up", ltrb(494, 100, 511, 110)},
    {"updown.down", ltrb(494, 111, 511, 121)},
    {"updown.hover.up", ltrb(513, 100, 530, 110)},
    {"updown.hover.down", ltrb(513, 111, 530, 121)},
    {"updown.left", ltrb(494, 124, 504, 141)},
    {"updown.right", ltrb(506, 124, 516, 141)},
    {"updown.hover.left", ltrb(518, 124, 528, 141)},
    {"updown.hover.right", ltrb(530, 124, 540, 141)},
    {"htrackbar", ltrb(420, 152, 520, 158)},
    {"htrackbar.thumb", ltrb(524, 146, 535, 164)},
    {"htrackbar.thumb.hover", ltrb(538, 146, 549, 164)},
    {"trackbar", ltrb(420, 170, 426, 260)},
    {"trackbar.thumb", ltrb(430, 170, 448, 181)},
    {"trackbar.thumb.hover", ltrb(430, 184, 448, 195)},
    {"vsplitter", ltrb(460, 170, 466, 230)},
    {"hsplitter", ltrb(470, 170, 530, 176)},
    {"toolpanel", ltrb(470, 184, 530, 216)},
    {"statusbar", ltrb(470, 222, 530, 242)},
    {"hscrollbar", ltrb(10, 200, 110, 217)},
    {"hscrollbar.left", ltrb(114, 200, 131, 217)},
    {"hscrollbar.right", ltrb(133, 200, 150, 217)},
    {"hscrollbar.thumb", ltrb(152, 200, 192, 217)},
    {"hscrollbar.hover.left", ltrb(114, 219, 131, 236)},
    {"hscrollbar.hover.right", ltrb(133, 219, 150, 236)},
    {"hscrollbar.hover.thumb", ltrb(152, 219, 192, 236)},
    {"vscrollbar", ltrb(10, 240, 27, 340)},
    {"vscrollbar.up", ltrb(30, 240, 47, 257)},
    {"vscrollbar.down", ltrb(30, 259, 47, 276)},
    {"vscrollbar.thumb", ltrb(50, 240, 67, 280)},
    {"vscrollbar.hover.up", ltrb(70, 240, 87, 257)},
    {"vscrollbar.hover.down", ltrb(70, 259, 87, 276)},
    {"vscrollbar.hover.thumb", ltrb(90, 240, 107, 280)},
    {"controlbar", ltrb(200, 200, 300, 224)},
    {"bigtoolbutton", ltrb(200, 230, 240, 270)},
    {"bigtoolbutton.hover", ltrb(244, 230, 284, 270)},
    {"bigtoolbutton.pressed", ltrb(288, 230, 328, 270)},
    {"toolbutton", ltrb(200, 280, 222, 302)},
    {"toolbutton.hover", ltrb(226, 280, 248, 302)},
    {"toolbutton.pressed", ltrb(252, 280, 274, 302)},
    {"expanel", ltrb(200, 310, 259, 370)},
    {"bevel", ltrb(270, 310, 300, 340)},
    {"header", ltrb(310, 310, 370, 330)},
    {"header.hover", ltrb(310, 334, 370, 354)},
};

void drawFace(QImage& img, const QString& name, const QRect& r) {
  if (name == "panel")
    panelFace(img, r);
  else if (name == "groupbox")
    captionedFace(img, r, 13);
  else if (name == "expanel")
    captionedFace(img, r, 20);
  else if (name == "groupbox.check")
    checkMark(img, r, true, false);
  else if (name == "groupbox.uncheck")
    checkMark(img, r, false, false);
  else if (name == "checkbox.hover.check")
    checkMark(img, r, true, true);
  else if (name == "checkbox.hover.uncheck")
    checkMark(img, r, false, true);
  else if (name == "radiobox")
    fillRect(img, r, kGroupFill);
  else if (name == "radiobox.hover")
    drawBox(img, r, flatBox(0xFFC4D9F6, 0xFFE6F0FD, kGroupFill));
  else if (name == "radiobox.check")
    radioMark(img, r, true, false);
  else if (name == "radiobox.uncheck")
    radioMark(img, r, false, false);
  else if (name == "radiobox.hover.check")
    radioMark(img, r, true, true);
  else if (name == "radiobox.hover.uncheck")
    radioMark(img, r, false, true);
  else if (name == "label")
    fillRect(img, r, kClient);
  else if (name == "edit" || name == "memo")
    fieldFace(img, r);
  else if (name == "button" || name == "toolbutton.hover" || name == "bigtoolbutton.hover" ||
           name == "header.hover")
    drawBox(img, r, buttonStyle(name == "button" ? Look::Normal : Look::Hover, kClient));
  else if (name == "button.hover")
    drawBox(img, r, buttonStyle(Look::Hover, kClient));
  else if (name == "button.pressed" || name == "toolbutton.pressed" ||
           name == "bigtoolbutton.pressed")
    drawBox(img, r, buttonStyle(Look::Pressed, kClient));
  else if (name == "button.disabled")
    drawBox(img, r, buttonStyle(Look::Disabled, kClient));
  else if (name == "toolbutton" || name == "bigtoolbutton")
    fillRect(img, r, kClient);
  else if (name == "tab")
    drawBox(img, r, bandBox(kSoftBorder, kClient));
  else if (name == "tab.hover")
    drawBox(img, r, buttonStyle(Look::Hover, kClient));
  else if (name == "tab.active")
    drawBox(img, r, flatBox(0xFF7C9FD4, kGroupFill, kClient));
  else if (name == "gauge")
    grooveFace(img, r);
  else if (name == "gauge.progress")
    progressFace(img, r, false);
  else if (name == "vgauge")
    grooveFace(img, r);
  else if (name == "vgauge.progress")
    progressFace(img, r, true);
  else if (name == "combobox")
    comboFace(img, r, Look::Normal);
  else if (name == "combobox.hover")
    comboFace(img, r, Look::Hover);
  else if (name.startsWith("updown.") || name.startsWith("hscrollbar.") ||
           name.startsWith("vscrollbar.")) {
    const Look look = name.contains(".hover.") ? Look::Hover : Look::Normal;
    if (name.endsWith(".thumb"))
      thumb(img, r, name.startsWith("v"), look);
    else if (name.endsWith(".up"))
      arrowButton(img, r, Arrow::Up, look);
    else if (name.endsWith(".down"))
      arrowButton(img, r, Arrow::Down, look);
    else if (name.endsWith(".left"))
      arrowButton(img, r, Arrow::Left, look);
    else
      arrowButton(img, r, Arrow::Right, look);
  } else if (name == "hscrollbar")
    track(img, r, false);
  else if (name == "vscrollbar")
    track(img, r, true);
  else if (name == "htrackbar" || name == "trackbar")
    grooveFace(img, r);
  else if (name.endsWith(".thumb") || name.endsWith(".thumb.hover"))
    drawBox(img, r, buttonStyle(name.endsWith("hover") ? Look::Hover : Look::Normal, kClient));
  else if (name == "vsplitter")
    splitterFace(img, r, true);
  else if (name == "hsplitter")
    splitterFace(img, r, false);
  else if (name == "toolpanel" || name == "controlbar" || name == "header" || name == "statusbar")
    drawBox(img, r, bandBox(kSoftBorder, kClient));
  else if (name == "bevel")
    bevelFace(img, r);
  else
    throw std::logic_error("no drawing for face " + name.toStdString());
}

}  // namespace

const std::vector<NamedRect>& controlFaces() { return kFaces; }

QRect controlFace(const QString& name) {
  for (const NamedRect& f : kFaces)
    if (f.name == name) return f.rect;
  throw std::logic_error("no face " + name.toStdString());
}

QStringList layoutProblems(const std::vector<NamedRect>& faces, QSize picture) {
  QStringList problems;
  const QRect bounds(QPoint(0, 0), picture);
  for (size_t i = 0; i < faces.size(); ++i) {
    if (!bounds.contains(faces[i].rect)) problems << faces[i].name + " leaves the picture";
    for (size_t j = i + 1; j < faces.size(); ++j)
      if (faces[i].rect.intersects(faces[j].rect))
        problems << faces[i].name + " overlaps " + faces[j].name;
  }
  return problems;
}

QImage drawControls() {
  QImage img(kControlsWidth, kControlsHeight, QImage::Format_RGB32);
  img.fill(kClient);
  for (const NamedRect& f : kFaces) drawFace(img, f.name, f.rect);
  return img;
}

}  // namespace vornaxel::skinart
