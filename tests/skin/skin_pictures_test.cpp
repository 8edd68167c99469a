#include <gtest/gtest.h>

#include <QImage>

#include "common/image_of_format.h"
#include "skin/skin_pictures.h"

namespace vornaxel {
namespace {

void put(QByteArray& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(char(value >> (8 * i) & 0xff));
}

// A BMP with the common 40-byte header whose every byte of palette and pixels differs from
// its neighbours, so that a row read upside down, a channel swapped or a padding byte taken
// for a pixel shows.
QByteArray patternedBmp(int width, int height, int bpp, bool topDown, int colorsUsed) {
  const int palette = bpp <= 8 ? (colorsUsed != 0 ? colorsUsed : 1 << bpp) : 0;
  const int rowBytes = (width * bpp + 31) / 32 * 4;
  const int offset = 14 + 40 + palette * 4;
  QByteArray out("BM");
  put(out, offset + rowBytes * height, 4);
  put(out, 0, 4);
  put(out, offset, 4);
  put(out, 40, 4);
  put(out, width, 4);
  put(out, topDown ? -height : height, 4);
  put(out, 1, 2);
  put(out, bpp, 2);
  put(out, 0, 4);
  put(out, rowBytes * height, 4);
  put(out, 2835, 4);
  put(out, 3780, 4);
  put(out, colorsUsed, 4);
  put(out, 0, 4);
  for (int i = 0; i < palette * 4; ++i) out.append(char(i * 37 + 11));
  for (int i = 0; i < rowBytes * height; ++i) out.append(char(i * 13 + i / rowBytes * 7));
  return out;
}

// Row by row, bytes as stored: QImage's own comparison looks colours up by index, which
// for an index past a short palette reads outside the table.
bool sameRows(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  const int rowBytes = (a.width() * a.depth() + 7) / 8;
  for (int y = 0; y < a.height(); ++y) {
    if (QByteArrayView(a.constScanLine(y), rowBytes) !=
        QByteArrayView(b.constScanLine(y), rowBytes))
      return false;
  }
  return true;
}

TEST(SkinPictures, DecodeAsQtsReaderDoes) {
  struct Case {
    int width, height, bpp;
    bool topDown;
    int colorsUsed;
  } cases[] = {
      // Colour: widths whose rows end in 0 to 3 bytes of padding, either row order.
      {1, 1, 24, false, 0},
      {2, 3, 24, false, 0},
      {3, 2, 24, true, 0},
      {5, 4, 24, false, 0},
      {64, 9, 24, true, 0},
      // Palette: a full one, a short one with pixels past its end, either row order.
      {7, 5, 8, false, 0},
      {6, 3, 8, true, 0},
      {9, 4, 8, false, 3},
      // Left to Qt: what skins are not drawn in.
      {7, 5, 4, false, 0},
      {13, 6, 1, false, 0},
      {5, 3, 32, false, 0},
      {5, 3, 16, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.width << "x" << c.height << "x" << c.bpp << (c.topDown ? " top-down" : "")
                 << " colours " << c.colorsUsed);
    const QByteArray file = patternedBmp(c.width, c.height, c.bpp, c.topDown, c.colorsUsed);
    const QImage expected = readImageOfFormat(QByteArrayView(file), "bmp");
    ASSERT_FALSE(expected.isNull());
    const QImage decoded = decodeSkinBmp(file);
    EXPECT_EQ(decoded.format(), expected.format());
    EXPECT_EQ(decoded.colorTable(), expected.colorTable());
    EXPECT_TRUE(sameRows(decoded, expected));
    EXPECT_EQ(decoded.dotsPerMeterX(), expected.dotsPerMeterX());
    EXPECT_EQ(decoded.dotsPerMeterY(), expected.dotsPerMeterY());
  }
}

TEST(SkinPictures, PicturesOutliveTheirBatchAndStayTheirOwn) {
  const QByteArray colour = patternedBmp(5, 4, 24, false, 0);
  const QByteArray palette = patternedBmp(7, 5, 8, false, 0);
  QImage kept;
  {
    const std::vector<QImage> batch = decodeSkinBmps({colour, {}, palette});
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_TRUE(batch[1].isNull());
    kept = batch[0];
  }
  EXPECT_EQ(kept, readImageOfFormat(QByteArrayView(colour), "bmp"));
  // Drawing on a copy leaves the decoded picture as it was.
  QImage copy = kept;
  copy.setPixel(0, 0, qRgb(1, 2, 3));
  EXPECT_EQ(kept, readImageOfFormat(QByteArrayView(colour), "bmp"));
  EXPECT_EQ(copy.pixel(0, 0), qRgb(1, 2, 3));
}

}  // namespace
}  // namespace vornaxel
