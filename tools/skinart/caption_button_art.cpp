/*
 * Paints the picture of caption buttons: one row for each symbol, with its hover, pressed and
 * normal cells side by side, and a last row of smaller system-menu buttons. drawCaptionButtons
 * hands a symbol function to paintRow, which has paintGlyph lay the background and then draw the
 * symbol twice, as shadow and as glyph. Symbols work in the coordinates of their own cell, from 0
 * to 20, and get their colour as an argument, so one function serves all three states.
 */
#include "caption_button_art.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "frame_art.h"
#include "skin_colours.h"

namespace vornaxel::skinart {

namespace {

enum class State { Normal, Hover, Pressed };
enum class Tone { Plain, Danger };

constexpr int kGlyph = 21;
// Cells are 21 pixels wide, so they cover x 3 to 23, 27 to 47 and 50 to 70 and do not touch.
constexpr int kHoverX = 3, kPressedX = 27, kNormalX = 50;
// Caption buttons sit on the title band with their tops at row 5 of the frame.
constexpr int kBandTop = 5;

using Symbol = std::function<void(QPainter&, QColor)>;

void paintBackground(QImage& img, const QRect& r, State state, Tone tone) {
  // Normal: the band itself, so the glyph blends in with the title.
  for (int row = 0; row < r.height(); ++row) {
    const QRgb band = titleBandRow(kBandTop + row);
    for (int col = 0; col < r.width(); ++col) img.setPixel(r.left() + col, r.top() + row, band);
  }
  // Hover and pressed go on to lay a box over the band; in a 21 x 21 cell it is 19 wide and 20
  // high.
  if (state == State::Normal) return;

  BoxStyle s;
  s.background = titleBandRow(kBandTop);
  if (tone == Tone::Danger) {
    s.border = state == State::Hover ? 0xFFB6483F : 0xFF98352D;
    s.fillTop = state == State::Hover ? 0xFFF7A59C : 0xFFC9483E;
    s.fillBottom = state == State::Hover ? 0xFFEC766B : 0xFFD75B50;
    s.lowerTop = state == State::Hover ? 0xFFE0554A : 0xFFDF6A5F;
    s.lowerBottom = state == State::Hover ? 0xFFD9483D : 0xFFE47F74;
  } else if (state == State::Hover) {
    s.border = 0xFF6E98D6;
    s.fillTop = 0xFFFFFFFF;
    s.fillBottom = 0xFFEEF5FF;
    s.lowerTop = 0xFFDCEBFF;
    s.lowerBottom = 0xFFC6DEFF;
    s.innerTopLine = 0xFFFFFFFF;
  } else {
    // The four fill colours grow lighter in order, where those of hover grow darker, so the
    // pressed face looks sunken.
    s.border = 0xFF4F7CC4;
    s.fillTop = 0xFF9DBDEA;
    s.fillBottom = 0xFFAFCAF0;
    s.lowerTop = 0xFFB9D1F3;
    s.lowerBottom = 0xFFCFE0F8;
  }
  // The box keeps one pixel of band around it, so neighbouring buttons stay apart.
  drawBox(img, r.adjusted(1, 0, -1, -1), s);
}

void paintGlyph(QImage& img, const QRect& r, State state, Tone tone, const Symbol& symbol) {
  paintBackground(img, r, state, tone);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Keeps the shadow and soft edges inside the cell. The clip is set before the translation, so it
  // is in picture coordinates.
  p.setClipRect(r);
  const QPoint shift = state == State::Pressed ? QPoint(1, 1) : QPoint(0, 0);
  const bool onRed = tone == Tone::Danger && state != State::Normal;
  // Shadow first, one pixel down and right, then the glyph.
  p.save();
  p.translate(r.topLeft() + shift + QPoint(1, 1));
  symbol(p, onRed ? QColor(0x80, 0x20, 0x18, 150) : QColor(kGlyphShadow));
  p.restore();
  p.save();
  // Symbols may change the pen, brush and antialiasing, so this pass starts from the restored
  // state, which also drops the shadow's offset.
  p.translate(r.topLeft() + shift);
  symbol(p, onRed ? QColor(Qt::white) : QColor(kGlyph));
  p.restore();
}

void paintRow(QImage& img, int top, Tone tone, const Symbol& symbol) {
  paintGlyph(img, QRect(kHoverX, top, kGlyph, kGlyph), State::Hover, tone, symbol);
  paintGlyph(img, QRect(kPressedX, top, kGlyph, kGlyph), State::Pressed, tone, symbol);
  paintGlyph(img, QRect(kNormalX, top, kGlyph, kGlyph), State::Normal, tone, symbol);
}

QPen glyphPen(QColor c, double width = 2.0) {
  QPen pen(c, width);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void closeSymbol(QPainter& p, QColor c) {
  QPen pen = glyphPen(c, 2.4);
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  p.drawLine(QPointF(6.0, 6.0), QPointF(15.0, 15.0));
  p.drawLine(QPointF(15.0, 6.0), QPointF(6.0, 15.0));
}

void maximiseSymbol(QPainter& p, QColor c) {
  // Without antialiasing the filled rectangles keep hard edges on whole pixels.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(6, 6, 9, 2), c);  // thick title strip
  p.fillRect(QRect(6, 8, 1, 7), c);
  p.fillRect(QRect(14, 8, 1, 7), c);
  p.fillRect(QRect(6, 14, 9, 1), c);
}

void restoreSymbol(QPainter& p, QColor c) {
  // The front window is only an outline, so the hidden parts of the back one must be left out:
  // nothing painted later would cover them.
  p.setRenderHint(QPainter::Antialiasing, false);
  // Back window, only its visible top and right.
  p.fillRect(QRect(8, 5, 8, 2), c);
  p.fillRect(QRect(15, 7, 1, 5), c);
  p.fillRect(QRect(13, 11, 2, 1), c);
  // Front window.
  p.fillRect(QRect(5, 9, 8, 2), c);
  p.fillRect(QRect(5, 11, 1, 5), c);
  p.fillRect(QRect(12, 11, 1, 5), c);
  p.fillRect(QRect(5, 15, 8, 1), c);
}

void minimiseSymbol(QPainter& p, QColor c) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(6, 13, 9, 2), c);
}

void traySymbol(QPainter& p, QColor c) {
  // An arrow dropping into the tray bar at the bottom right.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(5, 15, 11, 1), c);
  p.fillRect(QRect(15, 11, 1, 4), c);
  p.fillRect(QRect(5, 11, 1, 4), c);
  // Only the arrow is smoothed: its stem runs from x 9.5 to 11.5 and its tip is at 10.5, the
  // middle of the cell.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.fillRect(QRectF(9.5, 4.5, 2, 5), c);
  QPainterPath head;
  head.moveTo(7.0, 9.0);
  head.lineTo(14.0, 9.0);
  head.lineTo(10.5, 13.0);
  head.closeSubpath();
  p.drawPath(head);
}

void chevron(QPainter& p, QColor c, bool up) {
  QPen pen = glyphPen(c, 2.0);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // y grows downwards, so the up chevron has its tip at 7.5, above its ends at 12.5.
  const double tip = up ? 7.5 : 13.5;
  const double ends = up ? 12.5 : 8.5;
  QPainterPath path;
  path.moveTo(6.0, ends);
  path.lineTo(10.5, tip);
  path.lineTo(15.0, ends);
  p.drawPath(path);
}

void rollUpSymbol(QPainter& p, QColor c) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(6, 5, 9, 1), c);  // the bar the window rolls up to
  p.setRenderHint(QPainter::Antialiasing, true);
  chevron(p, c, true);
  p.save();
  p.translate(0, 4);
  chevron(p, c, true);
  p.restore();
}

void rollDownSymbol(QPainter& p, QColor c) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(6, 16, 9, 1), c);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.save();
  // The chevron's tip at 13.5 moves to 8.5, and to 12.5 for the second one, which keeps both above
  // the bar at row 16.
  p.translate(0, -5);
  chevron(p, c, false);
  p.restore();
  p.save();
  p.translate(0, -1);
  chevron(p, c, false);
  p.restore();
}

// The system-menu button is smaller (14 x 12): a tiny window.
void paintSystemMenuButton(QImage& img, const QRect& r, State state) {
  // The smaller button starts four rows further down the band, so its 12 rows take band rows 9 to
  // 20.
  for (int row = 0; row < r.height(); ++row)
    for (int col = 0; col < r.width(); ++col)
      img.setPixel(r.left() + col, r.top() + row, titleBandRow(kBandTop + 4 + row));
  if (state != State::Normal) {
    BoxStyle s;
    s.background = titleBandRow(kBandTop + 4);
    s.border = state == State::Hover ? 0xFF6E98D6 : 0xFF4F7CC4;
    s.fillTop = state == State::Hover ? 0xFFFFFFFF : 0xFFA7C4EE;
    s.fillBottom = state == State::Hover ? 0xFFD4E6FF : 0xFFCBDDF7;
    drawBox(img, r, s);
  }
  const int o = state == State::Pressed ? 1 : 0;
  const QRect win(r.left() + 3 + o, r.top() + 2 + o, 8, 8);
  fillRect(img, win, kGlyph);
  // Leaves one pixel at the sides and bottom and three rows on top as the title, so the white part
  // is 6 x 4.
  fillRect(img, win.adjusted(1, 3, -1, -1), kWhite);
}

}  // namespace

QImage drawCaptionButtons() {
  QImage img(kActiveWidth, kActiveHeight, QImage::Format_RGB32);
  // Rows follow every 23 pixels, a 21-pixel cell and a gap of 2; what no cell covers keeps this
  // fill.
  img.fill(kClient);
  paintRow(img, 2, Tone::Danger, closeSymbol);
  paintRow(img, 25, Tone::Plain, maximiseSymbol);
  paintRow(img, 48, Tone::Plain, restoreSymbol);
  paintRow(img, 71, Tone::Plain, minimiseSymbol);
  paintRow(img, 94, Tone::Plain, traySymbol);
  paintRow(img, 117, Tone::Plain, rollUpSymbol);
  paintRow(img, 140, Tone::Plain, rollDownSymbol);
  paintSystemMenuButton(img, QRect(6, 186, 14, 12), State::Hover);
  paintSystemMenuButton(img, QRect(21, 186, 14, 12), State::Pressed);
  paintSystemMenuButton(img, QRect(36, 186, 14, 12), State::Normal);
  return img;
}

}  // namespace vornaxel::skinart
