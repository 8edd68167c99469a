#include "icon_art.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "image_compare.h"

namespace vornaxel::skinart {
namespace {

QImage committedIcon(int size) {
  return QImage(QStringLiteral(VORNAXEL_ICON_DIR "/vornaxel-%1.png").arg(size))
      .convertToFormat(QImage::Format_ARGB32);
}

// The installed icons are the art tool's drawings as they stand, each drawn at its own size.
TEST(IconArt, CommittedIconsAreTheToolsDrawingAtEverySize) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QImage drawn = drawChimpIcon(size);
    const QImage committed = committedIcon(size);
    ASSERT_EQ(committed.size(), QSize(size, size)) << size;
    EXPECT_TRUE(committed.hasAlphaChannel()) << size;
    // Unpremultiplying the drawing's half-transparent edge rounds a unit apart on some CPUs;
    // changed art moves far more than two units.
    EXPECT_TRUE(test::imagesNearlyEqual(drawn, committed, 2, size * size / 4))
        << "resources/icon/vornaxel-" << size
        << ".png is stale: run vornaxel-skinart --icon resources/icon";
  }
}

TEST(IconArt, TheLargeIconIsNoUpscaleOfASmallOne) {
  const QImage large = drawChimpIcon(256);
  const QImage upscaled =
      drawChimpIcon(48).scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Pixels where the two differ clearly: the fur strands, wrinkles and sharp edges.
  int differing = 0;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const QRgb a = large.pixel(x, y);
      const QRgb b = upscaled.pixel(x, y);
      differing += std::abs(qGray(a) - qGray(b)) > 24 || std::abs(qAlpha(a) - qAlpha(b)) > 24;
    }
  }
  EXPECT_GT(differing, 256 * 256 / 50);
}

}  // namespace
}  // namespace vornaxel::skinart
