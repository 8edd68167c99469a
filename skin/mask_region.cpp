#include "skin/mask_region.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace vornaxel {

namespace {

bool isInside(QRgb pixel) { return qGray(pixel) < 128; }

// Which pixels of a mask lie inside the shape. Skins store their masks as palette pictures,
// read here through the palette as Qt would convert them (no palette: a grey ramp; an index
// past a short one: black): converting the picture itself would touch a quarter of a megabyte
// of fresh memory on every look. Any other picture is converted once.
class InsidePixels {
 public:
  explicit InsidePixels(const QImage& mask) {
    if (mask.format() == QImage::Format_Indexed8) {
      image_ = mask;
      const QList<QRgb> table = mask.colorTable();
      for (int i = 0; i < 256; ++i) {
        const QRgb colour = table.isEmpty()    ? qRgb(i, i, i)
                            : i < table.size() ? table[i]
                                               : qRgb(0, 0, 0);
        insideByIndex_[static_cast<std::size_t>(i)] = isInside(colour);
      }
      indexed_ = true;
    } else {
      image_ = mask.convertToFormat(QImage::Format_RGB32);
    }
  }

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }

  bool inside(int x, int y) const {
    const uchar* line = image_.constScanLine(y);
    if (indexed_) return insideByIndex_[line[x]];
    return isInside(reinterpret_cast<const QRgb*>(line)[x]);
  }

 private:
  QImage image_;
  bool indexed_ = false;
  std::array<bool, 256> insideByIndex_{};
};

std::vector<std::pair<int, int>> runsOfRow(const InsidePixels& pixels, int y) {
  std::vector<std::pair<int, int>> runs;
  const int width = pixels.width();
  int x = 0;
  while (x < width) {
    while (x < width && !pixels.inside(x, y)) ++x;
    const int start = x;
    while (x < width && pixels.inside(x, y)) ++x;
    if (x > start) runs.emplace_back(start, x - start);
  }
  return runs;
}

}  // namespace

QRegion regionOfMask(const QImage& mask) {
  const InsidePixels image(mask);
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
  const InsidePixels image(mask);
  const int w = image.width();
  const int h = image.height();
  const auto cut = [&](int x, int y) { return !image.inside(x, y); };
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
