/*
 * Works out which rectangles of a skin picture go where when a face, the window frame, its
 * background or the mask must fill another size, and draws them. Each axis is cut into spans on
 * its own, by tileSpans where the ends are kept and the middle repeats, and crossSpans pairs rows
 * with columns into pieces. Both rectangles of such a piece have the same size, so pixels are
 * repeated or cut off, not scaled to fit.
 */
#include "skin/widgets/face_tiling.h"

#include <QPainter>
#include <algorithm>

#include "skin/widgets/frame_geometry.h"

namespace vornaxel {

// The mode names the direction that is free to change: with Horizontal, a 60 x 20 face asked for
// 100 x 30 becomes 100 x 20.
QSize heldSize(ResizeMode mode, QSize face, QSize wanted) {
  switch (mode) {
    case ResizeMode::Horizontal:
      return QSize(wanted.width(), face.height());
    case ResizeMode::Vertical:
      return QSize(face.width(), wanted.height());
    case ResizeMode::Fixed:
      return face;
    default:
      return wanted;
  }
}

std::vector<Span> tileSpans(int sourceLength, int repeatStart, int repeatEnd, int targetLength) {
  std::vector<Span> spans;
  if (sourceLength <= 0 || targetLength <= 0) {
    return spans;
  }
  // Clamped in this order so that 0 <= head <= repeat end <= source length, even for points
  // outside the picture or in reverse order; the tail cannot become negative.
  int head = std::clamp(repeatStart, 0, sourceLength);
  int repeatEndClamped = std::clamp(repeatEnd, head, sourceLength);
  int tail = sourceLength - repeatEndClamped;
  int repeatFrom = head;
  int repeatLength = repeatEndClamped - head;
  if (repeatLength == 0) {
    // Nothing marked for repeating: repeat the one column where the head ends.
    repeatFrom = std::min(head, sourceLength - 1);
    // The step must be at least one, or the loop below would never advance.
    repeatLength = 1;
  }

  // The head may claim half the target, rounded up, and what one side does not need goes to the
  // other. Head and tail of 4 in a target of 5 become 3 and 2; a head of 8 and a tail of 1 become
  // 4 and 1. Together they then fill the target exactly, so nothing repeats.
  if (targetLength < head + tail) {
    const int headShare = std::min(head, targetLength - targetLength / 2);
    tail = std::min(tail, targetLength - headShare);
    head = std::min(head, targetLength - tail);
  }
  if (head > 0) {
    spans.push_back({0, 0, head});
  }
  // With a source of 10, a repeat part from 4 to 6 and a target of 15, copies of 2 land at 4, 6
  // and 8 and one cut to 1 lands at 10; the tail fills 11 to 14.
  for (int at = head; at < targetLength - tail; at += repeatLength) {
    spans.push_back({repeatFrom, at, std::min(repeatLength, targetLength - tail - at)});
  }
  if (tail > 0) {
    spans.push_back({sourceLength - tail, targetLength - tail, tail});
  }
  return spans;
}

namespace {

// Crosses column spans with row spans into rectangles, offset by the source and target origins.
void crossSpans(const std::vector<Span>& columns, const std::vector<Span>& rows,
                QPoint sourceOrigin, QPoint targetOrigin, std::vector<TilePiece>& out) {
  for (const Span& row : rows) {
    for (const Span& column : columns) {
      out.push_back({QRect(sourceOrigin.x() + column.source, sourceOrigin.y() + row.source,
                           column.length, row.length),
                     QRect(targetOrigin.x() + column.target, targetOrigin.y() + row.target,
                           column.length, row.length)});
    }
  }
}

std::vector<Span> whole(int length) {
  return length > 0 ? std::vector<Span>{{0, 0, length}} : std::vector<Span>{};
}

}  // namespace

std::vector<TilePiece> facePieces(const QRect& face, const StretchPoints& points, ResizeMode mode,
                                  const QRect& target) {
  std::vector<TilePiece> pieces;
  if (face.isEmpty() || target.isEmpty()) {
    return pieces;
  }
  const bool tilesX = mode == ResizeMode::Both || mode == ResizeMode::Horizontal;
  const bool tilesY = mode == ResizeMode::Both || mode == ResizeMode::Vertical;
  const std::vector<Span> columns =
      tilesX ? tileSpans(face.width(), points.leftTop.x(), points.rightTop.x(), target.width())
             : whole(std::min(face.width(), target.width()));
  const std::vector<Span> rows =
      tilesY ? tileSpans(face.height(), points.leftTop.y(), points.leftBottom.y(), target.height())
             : whole(std::min(face.height(), target.height()));
  crossSpans(columns, rows, face.topLeft(), target.topLeft(), pieces);
  return pieces;
}

std::vector<TilePiece> framePieces(const FrameMetrics& m, QSize window) {
  std::vector<TilePiece> pieces;
  const int pw = m.picture.width();
  const int ph = m.picture.height();
  const int top = m.topBorder();
  const int bottom = m.bottomBorder();
  const int left = m.leftBorder();
  const int right = m.rightBorder();
  const int w = window.width();
  const int h = window.height();

  // Top and bottom bands span the full width.
  crossSpans(tileSpans(pw, m.leftTop.x(), m.rightTop.x(), w), whole(std::min(top, h)), {0, 0},
             {0, 0}, pieces);
  // In a low window the top band goes first and the bottom band gets what is left. With borders of
  // 27 and 4, a height of 29 starts the bottom band at 27 with 2 rows, and a height of 20 leaves
  // it none.
  const int bottomTop = std::max(std::min(top, h), h - bottom);
  crossSpans(tileSpans(pw, m.leftBottom.x(), m.rightBottom.x(), w), whole(h - bottomTop),
             {0, ph - bottom}, {0, bottomTop}, pieces);

  // Left and right bands fill what lies between them; their stretch points are given in the
  // picture's coordinates, the bands start below the top band.
  const int sideSource = ph - top - bottom;
  const int sideTarget = bottomTop - std::min(top, h);
  if (sideTarget > 0) {
    crossSpans(whole(left),
               tileSpans(sideSource, m.leftTop.y() - top, m.leftBottom.y() - top, sideTarget),
               {0, top}, {0, top}, pieces);
    crossSpans(whole(right),
               tileSpans(sideSource, m.rightTop.y() - top, m.rightBottom.y() - top, sideTarget),
               {pw - right, top}, {w - right, top}, pieces);
  }
  return pieces;
}

std::vector<TilePiece> clientBackgroundPieces(const FrameMetrics& m, QSize window) {
  std::vector<TilePiece> pieces;
  const QRect client = frameClientRect(m, window);
  const QRect source = m.clientRect;
  // An empty source would also give the loops below a step that is not positive.
  if (client.isEmpty() || source.isEmpty()) {
    return pieces;
  }
  std::vector<Span> columns;
  for (int x = 0; x < client.width(); x += source.width()) {
    columns.push_back({0, x, std::min(source.width(), client.width() - x)});
  }
  std::vector<Span> rows;
  for (int y = 0; y < client.height(); y += source.height()) {
    rows.push_back({0, y, std::min(source.height(), client.height() - y)});
  }
  crossSpans(columns, rows, source.topLeft(), client.topLeft(), pieces);
  return pieces;
}

void drawPieces(QPainter& painter, const QImage& picture, const std::vector<TilePiece>& pieces) {
  if (picture.isNull()) {
    return;
  }
  for (const TilePiece& piece : pieces) {
    painter.drawImage(piece.target, picture, piece.source);
  }
}

QImage stretchedMask(const QImage& mask, const QRect& repeatArea, QSize window) {
  QImage out(window, QImage::Format_RGB32);
  out.fill(Qt::black);
  if (mask.isNull() || window.isEmpty()) {
    return out;
  }
  // tileSpans takes an exclusive end, while QRect::right() is the last column inside, hence left
  // plus width.
  const std::vector<Span> columns = tileSpans(
      mask.width(), repeatArea.left(), repeatArea.left() + repeatArea.width(), window.width());
  const std::vector<Span> rows = tileSpans(mask.height(), repeatArea.top(),
                                           repeatArea.top() + repeatArea.height(), window.height());
  std::vector<TilePiece> pieces;
  crossSpans(columns, rows, {0, 0}, {0, 0}, pieces);
  QPainter painter(&out);
  // The conversion drops alpha, so a translucent mask pixel writes its colour instead of blending
  // with the black fill.
  const QImage source = mask.convertToFormat(QImage::Format_RGB32);
  drawPieces(painter, source, pieces);
  return out;
}

}  // namespace vornaxel
