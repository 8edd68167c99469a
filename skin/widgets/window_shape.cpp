#include "skin/widgets/window_shape.h"

#include <QRect>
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

}  // namespace vornaxel
