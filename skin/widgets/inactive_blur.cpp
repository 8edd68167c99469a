/*
 * Filters a 32-bit copy of the picture row by row into a second one, then gathers each column of
 * that into a buffer, filters it the same way and writes it to the result. A null picture gives a
 * null one back.
 */
#include "skin/widgets/inactive_blur.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vornaxel {

namespace {

constexpr int kRadius = 3;
constexpr std::array<int, 2 * kRadius + 1> kWeights{1, 2, 3, 4, 3, 2, 1};

// One pass over `count` pixels spaced `stride` apart, channel by channel.
void blurLine(const QRgb* in, QRgb* out, int count, int stride) {
  for (int i = 0; i < count; ++i) {
    int r = 0;
    int g = 0;
    int b = 0;
    int k = -kRadius;
    for (const int weight : kWeights) {
      // Clamping keeps the weights' sum at 16 near the ends. At i = 0 of a long line, offsets -3
      // to 0 all read pixel 0, which weighs 1+2+3+4 = 10, and pixels 1 to 3 add 3, 2 and 1.
      const QRgb p = in[std::clamp(i + k++, 0, count - 1) * stride];
      r += weight * qRed(p);
      g += weight * qGreen(p);
      b += weight * qBlue(p);
    }
    out[i * stride] = qRgb(r / 16, g / 16, b / 16);
  }
}

}  // namespace

QImage blurInactive(const QImage& image) {
  if (image.isNull()) {
    return {};
  }
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  const int w = source.width();
  const int h = source.height();
  QImage rows(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    blurLine(reinterpret_cast<const QRgb*>(source.constScanLine(y)),
             reinterpret_cast<QRgb*>(rows.scanLine(y)), w, 1);
  }
  QImage result(w, h, QImage::Format_RGB32);
  // Columns are walked through a copy so that the stride is plain pixels.
  std::vector<QRgb> column(static_cast<std::size_t>(h));
  std::vector<QRgb> blurred(static_cast<std::size_t>(h));
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      column[static_cast<std::size_t>(y)] = reinterpret_cast<const QRgb*>(rows.constScanLine(y))[x];
    }
    blurLine(column.data(), blurred.data(), h, 1);
    for (int y = 0; y < h; ++y) {
      reinterpret_cast<QRgb*>(result.scanLine(y))[x] = blurred[static_cast<std::size_t>(y)];
    }
  }
  // A new QImage has ratio 1, so without this a grab made at ratio 2 would be drawn at twice its
  // size.
  result.setDevicePixelRatio(image.devicePixelRatio());
  return result;
}

}  // namespace vornaxel
