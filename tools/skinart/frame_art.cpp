#include "frame_art.h"

#include <QList>
#include <QPoint>
#include <vector>

#include "skin_colours.h"

namespace vornaxel::skinart {

namespace {

// Steps (4-connected) from each pixel to the nearest pixel outside the shape or the picture:
// 1 is the outline, 2 the rim just inside it, and so on.
std::vector<int> depthFromOutside(int w, int h) {
  std::vector<int> depth(size_t(w * h), 0);
  QList<QPoint> frontier;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!insideShape(x, y, w, h, kWindowCorners)) continue;
      const bool touches = x == 0 || y == 0 || x == w - 1 || y == h - 1 ||
                           !insideShape(x - 1, y, w, h, kWindowCorners) ||
                           !insideShape(x + 1, y, w, h, kWindowCorners) ||
                           !insideShape(x, y - 1, w, h, kWindowCorners) ||
                           !insideShape(x, y + 1, w, h, kWindowCorners);
      if (touches) {
        depth[size_t(y) * size_t(w) + size_t(x)] = 1;
        frontier.append(QPoint(x, y));
      }
    }
  }
  for (int d = 2; d <= 4 && !frontier.isEmpty(); ++d) {
    QList<QPoint> next;
    for (const QPoint& p : frontier) {
      const QPoint around[4] = {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1),
                                p - QPoint(0, 1)};
      for (const QPoint& q : around) {
        if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h) continue;
        int& slot = depth[size_t(q.y()) * size_t(w) + size_t(q.x())];
        if (slot == 0 && insideShape(q.x(), q.y(), w, h, kWindowCorners)) {
          slot = d;
          next.append(q);
        }
      }
    }
    frontier = next;
  }
  return depth;
}

// Pixels that sit diagonally against the cut-away corner get a softened outline so the
// staircase of the mask reads as a curve.
bool diagonalToOutside(int x, int y, int w, int h) {
  for (int dy = -1; dy <= 1; dy += 2)
    for (int dx = -1; dx <= 1; dx += 2) {
      const int nx = x + dx, ny = y + dy;
      if (nx >= 0 && ny >= 0 && nx < w && ny < h && !insideShape(nx, ny, w, h, kWindowCorners))
        return true;
    }
  return false;
}

}  // namespace

QRgb titleBandRow(int y) {
  // Glassy two-tone band: a pale upper half over a deeper sky-blue lower half.
  if (y <= 12) return rowGradient(0xFFF4F8FF, 0xFFDCE9FC, y - 2, 11);
  return rowGradient(0xFFC5DBF8, 0xFFA9C7F1, y - 13, 13);
}

QImage drawMainPicture() {
  const int w = kMainWidth, h = kMainHeight;
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(kWhite);
  const std::vector<int> depth = depthFromOutside(w, h);
  const int clientRight = w - kBorder;   // 281, exclusive
  const int clientBottom = h - kBorder;  // 206, exclusive

  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!insideShape(x, y, w, h, kWindowCorners)) continue;  // cut away by the mask
      const int d = depth[size_t(y) * size_t(w) + size_t(x)] == 0
                        ? 99
                        : depth[size_t(y) * size_t(w) + size_t(x)];
      const bool inClient =
          x >= kBorder && x < clientRight && y >= kTitleHeight && y < clientBottom;
      QRgb c;
      if (inClient) {
        c = kClient;
      } else if (d == 1) {
        c = kFrameOutline;
      } else if (y < kTitleHeight - 1) {
        // Title band: white rim, then the glossy fill.
        c = d == 2 ? mix(titleBandRow(y < 2 ? 2 : y), kWhite, 0.8) : titleBandRow(y);
      } else {
        const bool innerEdge =
            (x == kBorder - 1 || x == clientRight || y == kTitleHeight - 1 || y == clientBottom) &&
            x >= kBorder - 1 && x <= clientRight && y <= clientBottom;
        if (innerEdge)
          c = kFrameInnerEdge;
        else if (d == 2)
          c = kFrameRim;
        else
          c = kFrameBody;
      }
      if (d == 2 && diagonalToOutside(x, y, w, h)) c = mix(c, kFrameOutline, 0.55);
      img.setPixel(x, y, c);
    }
  }
  return img;
}

QImage drawMaskPicture() { return shapeMask(kMainWidth, kMainHeight, kWindowCorners, 256); }

}  // namespace vornaxel::skinart
