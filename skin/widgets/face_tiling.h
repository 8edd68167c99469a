#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

#include "skin/skin_model.h"

class QPainter;

namespace vornaxel {

// The size a control keeps under its section's rule: a held dimension is the face's.
QSize heldSize(ResizeMode mode, QSize face, QSize wanted);

// One stretch of a one-dimensional cut: `length` pixels from `source` go to `target`.
struct Span {
  int source;
  int target;
  int length;
  bool operator==(const Span&) const = default;
};

// Fills `targetLength` from a source of `sourceLength` whose part [repeatStart, repeatEnd) is
// repeated while the head before it and the tail after it keep their size; the last repeat is
// cut short. When the target is shorter than head and tail together, each gives up pixels from
// its inner side. An empty repeat part repeats the column at its start.
std::vector<Span> tileSpans(int sourceLength, int repeatStart, int repeatEnd, int targetLength);

struct TilePiece {
  QRect source;
  QRect target;
  bool operator==(const TilePiece&) const = default;
};

// A control's face (`face`, a rectangle of its picture) drawn to `target` by its resize mode:
// columns cut at the left-top and right-top points, rows at the left-top and left-bottom
// points; a held direction is drawn at the face's own size.
std::vector<TilePiece> facePieces(const QRect& face, const StretchPoints& points, ResizeMode mode,
                                  const QRect& target);

// The window frame from the main picture: the top, bottom, left and right bands with their end
// pieces kept and their middles (between the frame's stretch points) repeated.
struct FrameMetrics;
std::vector<TilePiece> framePieces(const FrameMetrics& m, QSize window);

// The client background: the picture's client rectangle repeated from the client area's corner.
std::vector<TilePiece> clientBackgroundPieces(const FrameMetrics& m, QSize window);

void drawPieces(QPainter& painter, const QImage& picture, const std::vector<TilePiece>& pieces);

// The mask picture grown to the window's size: its corners keep their size, the middle of
// `repeatArea` is repeated. Black is inside the shape.
QImage stretchedMask(const QImage& mask, const QRect& repeatArea, QSize window);

}  // namespace vornaxel
