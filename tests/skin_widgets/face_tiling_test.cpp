/*
 * Checks how a picture is cut into pieces that fill a larger or smaller area: the ends keep their
 * size and the middle repeats. tileSpans does this along one axis; framePieces,
 * clientBackgroundPieces and facePieces give source and target rectangles for a window or a
 * control, which drawPieces paints, and stretchedMask gives a whole mask picture. The tests check
 * either the exact cuts, that each target pixel is covered once, or which source pixel ends up
 * where.
 */
#include "skin/widgets/face_tiling.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "skin/widgets/frame_geometry.h"

namespace vornaxel {
namespace {

// The repeated part runs from repeatStart up to but not including repeatEnd. A Span is source
// start, target start and length.
struct SpanCase {
  const char* name;
  int source, repeatStart, repeatEnd, target;
  std::vector<Span> expected;
};

class TileSpans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TileSpans, Cut) {
  const SpanCase& c = GetParam();
  EXPECT_EQ(tileSpans(c.source, c.repeatStart, c.repeatEnd, c.target), c.expected) << c.name;
}

// For a target of 16 the ends take 2 + 3, and the 11 between them are filled by 5, 5 and 1. When
// the target is shorter than both ends, the first end goes in first and the last one keeps its
// outermost pixels: at 3, that is source pixel 9 alone. With an empty repeat part, the single
// pixel at repeatStart is repeated.
INSTANTIATE_TEST_SUITE_P(
    Table, TileSpans,
    ::testing::Values(
        SpanCase{"same size", 10, 2, 7, 10, {{0, 0, 2}, {2, 2, 5}, {7, 7, 3}}},
        SpanCase{"last repeat cut short",
                 10,
                 2,
                 7,
                 16,
                 {{0, 0, 2}, {2, 2, 5}, {2, 7, 5}, {2, 12, 1}, {7, 13, 3}}},
        SpanCase{"smaller than the face", 10, 2, 7, 7, {{0, 0, 2}, {2, 2, 2}, {7, 4, 3}}},
        SpanCase{"exactly the ends", 10, 2, 7, 5, {{0, 0, 2}, {7, 2, 3}}},
        SpanCase{"shorter than the ends", 10, 2, 7, 3, {{0, 0, 2}, {9, 2, 1}}},
        SpanCase{"one pixel", 10, 2, 7, 1, {{0, 0, 1}}},
        SpanCase{"nothing to repeat", 6, 3, 3, 8, {{0, 0, 3}, {3, 3, 1}, {3, 4, 1}, {3, 5, 3}}},
        SpanCase{"nothing asked", 10, 2, 7, 0, {}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the spaces of the case names
      // are replaced.
      std::string name = info.param.name;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

// Every target pixel drawn exactly once, and every source inside the picture.
void expectTiles(const std::vector<TilePiece>& pieces, const QRect& target, const QRect& picture) {
  // One byte per target pixel, counted from the target's own corner. A failed ASSERT leaves only
  // this helper, and the calling test goes on.
  QImage hits(target.size(), QImage::Format_Grayscale8);
  hits.fill(0);
  for (const TilePiece& piece : pieces) {
    ASSERT_EQ(piece.source.size(), piece.target.size());
    ASSERT_TRUE(picture.contains(piece.source)) << "source outside the picture";
    for (int y = piece.target.top(); y <= piece.target.bottom(); ++y) {
      for (int x = piece.target.left(); x <= piece.target.right(); ++x) {
        ASSERT_TRUE(target.contains(x, y)) << x << "," << y;
        uchar& hit = hits.scanLine(y - target.top())[x - target.left()];
        ASSERT_EQ(hit, 0) << "drawn twice at " << x << "," << y;
        hit = 1;
      }
    }
  }
  for (int y = 0; y < hits.height(); ++y) {
    for (int x = 0; x < hits.width(); ++x) {
      ASSERT_EQ(hits.scanLine(y)[x], 1) << "not drawn at " << x << "," << y;
    }
  }
}

class FrameTiles : public ::testing::TestWithParam<QSize> {};

TEST_P(FrameTiles, BandsAndClientCoverTheWindowOnce) {
  const FrameMetrics m;
  const QSize window = GetParam();
  // Frame and client pieces are checked as one list, so an overlap or a gap between the two shows
  // as well.
  std::vector<TilePiece> pieces = framePieces(m, window);
  const auto client = clientBackgroundPieces(m, window);
  pieces.insert(pieces.end(), client.begin(), client.end());
  expectTiles(pieces, QRect(QPoint(0, 0), window), QRect(QPoint(0, 0), m.picture));
}

// The sizes include the picture's own 285 x 210, one pixel more each way, and a height of 31,
// which the top 27 and bottom 4 rows use up, leaving no client rows.
INSTANTIATE_TEST_SUITE_P(Table, FrameTiles,
                         ::testing::Values(QSize(601, 562), QSize(285, 210), QSize(200, 31),
                                           QSize(1280, 1000), QSize(286, 211)));

TEST(FrameTiles, EndPiecesKeepTheirPlaceAndTheClientRepeatsFromItsCorner) {
  // A picture whose every pixel names its own position shows where each window pixel came
  // from.
  const FrameMetrics m;
  QImage picture(m.picture, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // The picture is wider than 256, so x needs two channels: its low byte in red and the rest
      // in blue. y fits into green. The from lambda below puts them together again.
      picture.setPixel(x, y, qRgb(x & 0xff, y, x >> 8));
    }
  }
  const QSize window(601, 562);
  QImage drawn(window, QImage::Format_RGB32);
  drawn.fill(Qt::black);
  {
    // The block ends the painter before the pixels are read.
    QPainter painter(&drawn);
    drawPieces(painter, picture, framePieces(m, window));
    drawPieces(painter, picture, clientBackgroundPieces(m, window));
  }
  const auto from = [&](int x, int y) {
    const QRgb p = drawn.pixel(x, y);
    return QPoint(qRed(p) | (qBlue(p) << 8), qGreen(p));
  };
  EXPECT_EQ(from(0, 0), QPoint(0, 0));
  EXPECT_EQ(from(600, 0), QPoint(284, 0));
  EXPECT_EQ(from(590, 10), QPoint(274, 10));  // right end of the top band, 11 wide
  // The repeat starts at 9 and is 265 long: (589 - 9) % 265 = 50, and 9 + 50 = 59.
  EXPECT_EQ(from(589, 10), QPoint(59, 10));   // the last repeat, cut short
  EXPECT_EQ(from(9 + 265, 3), QPoint(9, 3));  // the top band's repeat starts again
  EXPECT_EQ(from(0, 561), QPoint(0, 209));
  EXPECT_EQ(from(600, 561), QPoint(284, 209));
  EXPECT_EQ(from(2, 27), QPoint(2, 27));
  EXPECT_EQ(from(2, 29 + 171), QPoint(2, 29));  // the left band's repeat starts again
  EXPECT_EQ(from(2, 557), QPoint(2, 205));      // its bottom end, 6 high
  EXPECT_EQ(from(4, 27), QPoint(4, 27));        // client background from its corner
  EXPECT_EQ(from(4 + 277, 27 + 179), QPoint(4, 27));
  // 592 % 277 = 38 and 530 % 179 = 172, so this pixel comes from (42, 199).
  EXPECT_EQ(from(596, 557), QPoint(4 + (592 % 277), 27 + (530 % 179)));
}

TEST(FaceTiles, HeldDirectionKeepsTheFaceSize) {
  const QRect face(458, 272, 42, 22);  // the button face
  const StretchPoints points{{3, 9}, {35, 11}, {0, 0}, {0, 0}};
  const QRect target(0, 0, 75, 25);
  const auto pieces = facePieces(face, points, ResizeMode::Horizontal, target);
  // Only the width stretches, so the pieces cover 22 rows and leave the lowest 3 of the target
  // undrawn.
  expectTiles(pieces, QRect(0, 0, 75, 22), QRect(0, 0, 556, 410));
  EXPECT_EQ(pieces.front().source.topLeft(), face.topLeft());
  // The right end begins at column 35 of the 42, so it is 7 wide. It is drawn at 75 - 7 = 68 and
  // read from 458 + 35 = 493.
  EXPECT_EQ(pieces.back().target, QRect(68, 0, 7, 22));
  EXPECT_EQ(pieces.back().source, QRect(493, 272, 7, 22));
}

TEST(FaceTiles, BothDirectionsFillTheTarget) {
  const QRect face(141, 4, 59, 52);  // the panel face
  const StretchPoints points{{5, 4}, {53, 6}, {6, 45}, {53, 46}};
  // The target lies away from the origin, so a forgotten offset shows. It is also lower than the
  // face, 49 against 52, so the middle is cut short vertically while it repeats horizontally.
  const QRect target(10, 20, 593, 49);
  expectTiles(facePieces(face, points, ResizeMode::Both, target), target, QRect(0, 0, 556, 410));
}

// The direction that stretches takes the target's length and the other keeps the face's. None
// takes the target's size in both, unlike Fixed.
TEST(FaceTiles, HeldSizeByMode) {
  const QSize face(42, 22);
  EXPECT_EQ(heldSize(ResizeMode::Horizontal, face, {75, 25}), QSize(75, 22));
  EXPECT_EQ(heldSize(ResizeMode::Vertical, face, {75, 25}), QSize(42, 25));
  EXPECT_EQ(heldSize(ResizeMode::Both, face, {75, 25}), QSize(75, 25));
  EXPECT_EQ(heldSize(ResizeMode::Fixed, face, {75, 25}), face);
  EXPECT_EQ(heldSize(ResizeMode::None, face, {75, 25}), QSize(75, 25));
}

TEST(StretchedMask, CornersKeepTheirSizeAndTheMiddleRepeats) {
  // A 12 x 10 mask with one cut pixel in each corner and a cut pixel in the middle of the top
  // row, which lies in the repeated part and so repeats along the top edge.
  QImage mask(12, 10, QImage::Format_RGB32);
  mask.fill(Qt::black);
  for (const QPoint p : {QPoint(0, 0), QPoint(11, 0), QPoint(0, 9), QPoint(11, 9), QPoint(6, 0)}) {
    mask.setPixel(p, qRgb(255, 255, 255));
  }
  // The ends are 2 pixels on every side. At 30 x 20 the middle is 26 columns, filled by 8, 8, 8
  // and 2, and 16 rows, filled by 6, 6 and 4.
  const QRect repeat(2, 2, 8, 6);  // columns 2..9 and rows 2..7 repeat
  const QImage out = stretchedMask(mask, repeat, {30, 20});
  // White pixels are cut away and black ones are inside.
  const auto cut = [&](int x, int y) { return qGray(out.pixel(x, y)) > 128; };
  EXPECT_TRUE(cut(0, 0));
  EXPECT_TRUE(cut(29, 0));
  EXPECT_TRUE(cut(0, 19));
  EXPECT_TRUE(cut(29, 19));
  // The pixels next to the cut corners stay black, so the corners were not scaled up.
  EXPECT_FALSE(cut(1, 0));
  EXPECT_FALSE(cut(28, 19));
  EXPECT_TRUE(cut(6, 0));
  EXPECT_TRUE(cut(14, 0));  // repeat of 8 columns
  // The cut column 6 comes round at 14 and 22. The next would be 30, past the edge.
  EXPECT_TRUE(cut(22, 0));
  EXPECT_FALSE(cut(15, 0));
  EXPECT_FALSE(cut(15, 10));
}

}  // namespace
}  // namespace vornaxel
