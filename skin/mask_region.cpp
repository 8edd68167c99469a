#include "skin/mask_region.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vornaxel {

namespace {

bool isInside(QRgb pixel) { return qGray(pixel) < 128; }

std::vector<std::pair<int, int>> runsOfRow(const QImage& image, int y) {
  std::vector<std::pair<int, int>> runs;
  const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  int x = 0;
  while (x < image.width()) {
    while (x < image.width() && !isInside(line[x])) ++x;
    const int start = x;
    while (x < image.width() && isInside(line[x])) ++x;
    if (x > start) runs.emplace_back(start, x - start);
  }
  return runs;
}

}  // namespace

QRegion regionOfMask(const QImage& mask) {
  const QImage image = mask.convertToFormat(QImage::Format_RGB32);
  QRegion region;
  // Rows with the same runs are joined into one band, so a mask with rounded corners and a
  // plain middle becomes a handful of rectangles.
  int bandTop = 0;
  std::vector<std::pair<int, int>> bandRuns;
  const auto flush = [&](int bandBottom) {
    for (const auto& [x, width] : bandRuns) {
      region += QRect(x, bandTop, width, bandBottom - bandTop);
    }
  };
  for (int y = 0; y < image.height(); ++y) {
    auto runs = runsOfRow(image, y);
    if (y == 0 || runs != bandRuns) {
      flush(y);
      bandTop = y;
      bandRuns = std::move(runs);
    }
  }
  flush(image.height());
  return region;
}

QRect cornerSafeRepeatArea(const QImage& mask, const QRect& repeatArea) {
  const QImage image = mask.convertToFormat(QImage::Format_RGB32);
  const int w = image.width();
  const int h = image.height();
  const auto cut = [&](int x, int y) {
    return !isInside(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
  };
  // How far cut pixels reach in from each edge, along each row or column that is not cut whole.
  int left = 0, right = 0, top = 0, bottom = 0;
  for (int y = 0; y < h; ++y) {
    int from = 0;
    while (from < w && cut(from, y)) ++from;
    if (from == w) continue;
    int to = w;
    while (to > 0 && cut(to - 1, y)) --to;
    left = std::max(left, from);
    right = std::max(right, w - to);
  }
  for (int x = 0; x < w; ++x) {
    int from = 0;
    while (from < h && cut(x, from)) ++from;
    if (from == h) continue;
    int to = h;
    while (to > 0 && cut(x, to - 1)) --to;
    top = std::max(top, from);
    bottom = std::max(bottom, h - to);
  }
  const QRect safe(QPoint(left, top), QPoint(w - right - 1, h - bottom - 1));
  const QRect narrowed = repeatArea.intersected(safe);
  return narrowed.isEmpty() ? repeatArea : narrowed;
}

}  // namespace vornaxel
