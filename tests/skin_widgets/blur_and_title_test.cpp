#include <gtest/gtest.h>

#include <QRegion>

#include "skin/mask_region.h"
#include "skin/widgets/face_tiling.h"
#include "skin/widgets/inactive_blur.h"
#include "skin/widgets/title_elision.h"
#include "skin/widgets/window_shape.h"

namespace vornaxel {
namespace {

QImage imageOf(int width, int height, const std::vector<QRgb>& pixels) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.setPixel(x, y, pixels[static_cast<std::size_t>(y * width + x)]);
    }
  }
  return image;
}

std::vector<int> redsOf(const QImage& image) {
  std::vector<int> reds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      reds.push_back(qRed(image.pixel(x, y)));
    }
  }
  return reds;
}

TEST(InactiveBlur, KernelWeightsRoundDownPerChannel) {
  // One bright pixel in the middle of a row of seven: the weights 1 2 3 4 3 2 1 spread it,
  // each channel on its own and each result rounded down (green 255 * 3 / 16 = 47.8 -> 47).
  std::vector<QRgb> row(7, qRgb(0, 0, 0));
  row[3] = qRgb(100, 255, 1);
  const QImage out = blurInactive(imageOf(7, 1, row));
  const int reds[] = {6, 12, 18, 25, 18, 12, 6};
  const int greens[] = {15, 31, 47, 63, 47, 31, 15};
  for (int x = 0; x < 7; ++x) {
    EXPECT_EQ(qRed(out.pixel(x, 0)), reds[x]) << x;
    EXPECT_EQ(qGreen(out.pixel(x, 0)), greens[x]) << x;
    EXPECT_EQ(qBlue(out.pixel(x, 0)), 0) << x;
  }
}

TEST(InactiveBlur, PositionsBeyondAnEndTakeTheEndPixel) {
  std::vector<QRgb> row(5, qRgb(0, 0, 0));
  row[0] = qRgb(200, 0, 0);
  // Pixel 0 stands in for the three positions left of it: 1+2+3+4 = 10 parts at x 0, then
  // 6, 3 and 1, then nothing.
  EXPECT_EQ(redsOf(blurInactive(imageOf(5, 1, row))), (std::vector<int>{125, 75, 37, 12, 0}));
  // The same along a column.
  EXPECT_EQ(redsOf(blurInactive(imageOf(1, 5, row))), (std::vector<int>{125, 75, 37, 12, 0}));
}

TEST(InactiveBlur, RowsFirstThenColumnsEachRoundedDown) {
  // [7 0 / 9 0]: rows give [4 2 / 5 3], columns of that [4 2 / 4 2]. Columns first would give
  // [4 2 / 5 3], so this pins the order.
  const QImage in = imageOf(2, 2, {qRgb(7, 0, 0), qRgb(0, 0, 0), qRgb(9, 0, 0), qRgb(0, 0, 0)});
  EXPECT_EQ(redsOf(blurInactive(in)), (std::vector<int>{4, 2, 4, 2}));
}

TEST(InactiveBlur, FlatPictureStaysAndResultIsOpaque) {
  QImage in(9, 4, QImage::Format_ARGB32);
  in.fill(qRgba(227, 238, 253, 90));
  const QImage out = blurInactive(in);
  ASSERT_EQ(out.size(), in.size());
  EXPECT_FALSE(out.hasAlphaChannel());
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 9; ++x) {
      const QRgb p = out.pixel(x, y);
      EXPECT_EQ(qAlpha(p), 255);
      // Premultiplied-free colour of the source, whatever its alpha.
      EXPECT_EQ(p, in.convertToFormat(QImage::Format_RGB32).pixel(x, y));
    }
  }
  EXPECT_TRUE(blurInactive(QImage()).isNull());
}

// Ten pixels per UTF-16 unit, so a character outside the BMP is 20 wide and half of one
// would still be measurable.
int tenPerCharacter(const QString& text) { return 10 * static_cast<int>(text.size()); }

struct ElideCase {
  const char* title;
  int width;
  const char* shown;
};

class TitleElision : public ::testing::TestWithParam<ElideCase> {};

TEST_P(TitleElision, LosesCharactersFromItsEnd) {
  const ElideCase& c = GetParam();
  EXPECT_EQ(elideTitle(QString::fromUtf8(c.title), c.width, tenPerCharacter),
            QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TitleElision,
    ::testing::Values(ElideCase{"abcdef", 60, "abcdef"}, ElideCase{"abcdef", 59, "ab..."},
                      ElideCase{"abcdef", 50, "ab..."}, ElideCase{"abcdef", 49, "a..."},
                      ElideCase{"abcdef", 30, "..."}, ElideCase{"abcdef", 5, "..."},
                      ElideCase{"", 0, ""}, ElideCase{"Vornaxel——开始咆哮吧！", 100, "Vornaxe..."},
                      // A character outside the BMP is dropped whole, never split.
                      ElideCase{"ab\xF0\x9F\x98\x80"
                                "cdef",
                                70, "ab\xF0\x9F\x98\x80..."},
                      ElideCase{"ab\xF0\x9F\x98\x80"
                                "cde",
                                69, "ab..."}));

TEST(WindowShape, BlackPixelsAreInside) {
  QImage mask(6, 4, QImage::Format_RGB32);
  mask.fill(Qt::black);
  mask.setPixel(0, 0, qRgb(255, 255, 255));
  mask.setPixel(1, 0, qRgb(255, 255, 255));
  mask.setPixel(5, 3, qRgb(255, 255, 255));
  const QRegion region = regionOfMask(mask);
  QRegion expected(0, 0, 6, 4);
  expected -= QRegion(0, 0, 2, 1);
  expected -= QRegion(5, 3, 1, 1);
  EXPECT_EQ(region, expected);
  EXPECT_TRUE(regionOfMask(QImage()).isEmpty());
}

// Skins store masks as palette pictures: read through the palette, a mask gives the shape and
// repeat area its colours give, with a short palette (indices past it are black) or none (a
// grey ramp).
TEST(WindowShape, PaletteMasksGiveWhatTheirColoursGive) {
  QImage mask(23, 11, QImage::Format_Indexed8);
  for (int y = 0; y < mask.height(); ++y) {
    uchar* line = mask.scanLine(y);
    for (int x = 0; x < mask.width(); ++x) line[x] = uchar((x * 37 + y * 71) % 256);
  }
  const QList<QRgb> full = [] {
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) table.append(i % 3 == 0 ? qRgb(255, 255, 255) : qRgb(i, 0, 0));
    return table;
  }();
  const QRect repeat(2, 1, 19, 9);
  for (const QList<QRgb>& palette :
       {full, QList<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(200, 200, 200)},
        QList<QRgb>{}}) {
    mask.setColorTable(palette);
    const QImage colours = mask.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(regionOfMask(mask), regionOfMask(colours)) << palette.size();
    EXPECT_EQ(cornerSafeRepeatArea(mask, repeat), cornerSafeRepeatArea(colours, repeat))
        << palette.size();
  }
}

TEST(WindowShape, TiledShapeIsTheRegionOfTheStretchedMask) {
  // Rounded corners as the skin cuts them (4, 2, 1, 1 pixels from the outermost rows) and a
  // notch in the repeated middle of the top edge.
  QImage mask(40, 30, QImage::Format_RGB32);
  mask.fill(Qt::black);
  const int cuts[] = {4, 2, 1, 1};
  for (int row = 0; row < 4; ++row) {
    for (int x = 0; x < cuts[row]; ++x) {
      for (const QPoint p :
           {QPoint(x, row), QPoint(39 - x, row), QPoint(x, 29 - row), QPoint(39 - x, 29 - row)}) {
        mask.setPixel(p, qRgb(255, 255, 255));
      }
    }
  }
  mask.setPixel(20, 0, qRgb(255, 255, 255));
  const QRect repeat(4, 3, 32, 24);
  const QRegion maskRegion = regionOfMask(mask);
  for (const QSize size : {QSize(40, 30), QSize(601, 562), QSize(41, 31), QSize(20, 9)}) {
    EXPECT_EQ(stretchedShape(maskRegion, mask.size(), repeat, size),
              regionOfMask(stretchedMask(mask, repeat, size)))
        << size.width() << "x" << size.height();
  }
}

TEST(WindowShape, RoundedCornersKeepTheirSizeWhereTheRepeatAreaReachesIntoThem) {
  // The skin's mask: 285 x 210, corners rounded by cutting 4, 2, 1 and 1 pixels from the four
  // outermost rows, and a repeat area ("maskrectarea" 4,3,282,206) whose last column and first
  // row still hold cut pixels of the top-right and top-left corners.
  QImage mask(285, 210, QImage::Format_RGB32);
  mask.fill(Qt::black);
  const int cuts[] = {4, 2, 1, 1};
  for (int row = 0; row < 4; ++row) {
    for (int x = 0; x < cuts[row]; ++x) {
      for (const QPoint p : {QPoint(x, row), QPoint(284 - x, row), QPoint(x, 209 - row),
                             QPoint(284 - x, 209 - row)}) {
        mask.setPixel(p, qRgb(255, 255, 255));
      }
    }
  }
  const QRect stored(QPoint(4, 3), QPoint(281, 205));
  const QRect repeat = cornerSafeRepeatArea(mask, stored);
  EXPECT_EQ(repeat, QRect(QPoint(4, 4), QPoint(280, 205)));

  const QSize size(601, 562);
  const QRegion shape = stretchedShape(regionOfMask(mask), mask.size(), repeat, size);
  // Edges without notches between the corners...
  for (int x = 4; x <= 596; ++x) {
    ASSERT_TRUE(shape.contains(QPoint(x, 0))) << x;
    ASSERT_TRUE(shape.contains(QPoint(x, 561))) << x;
  }
  for (int y = 4; y <= 557; ++y) {
    ASSERT_TRUE(shape.contains(QPoint(0, y))) << y;
    ASSERT_TRUE(shape.contains(QPoint(600, y))) << y;
  }
  // ...and each corner rounded exactly as in the picture.
  for (int row = 0; row < 4; ++row) {
    EXPECT_FALSE(shape.contains(QPoint(cuts[row] - 1, row))) << row;
    EXPECT_TRUE(shape.contains(QPoint(cuts[row], row))) << row;
    EXPECT_FALSE(shape.contains(QPoint(600 - cuts[row] + 1, 561 - row))) << row;
    EXPECT_TRUE(shape.contains(QPoint(600 - cuts[row], 561 - row))) << row;
  }
  // Taken as stored, the repeat area would notch the top edge where the corner's cut column
  // comes round again.
  const QRegion notched = stretchedShape(regionOfMask(mask), mask.size(), stored, size);
  EXPECT_FALSE(notched.contains(QPoint(281, 0)));
}

}  // namespace
}  // namespace vornaxel
