/*
 * Checks the pure geometry of the skinned window frame: sizes, points and deltas go in, and
 * rectangles or zones come out, with no widget created. The table-driven tests pair a small case
 * struct with a parameterised fixture and one instantiation table, so a new row is a new test.
 * Apart from the button lists and sizes passed in, measurements come from a default-constructed
 * FrameMetrics, so the expected numbers hold for its built-in values. Layout is tested first, then
 * hit testing, then resizing by an edge or corner.
 */
#include "skin/widgets/frame_geometry.h"

#include <gtest/gtest.h>

namespace vornaxel {
namespace {

// Listed from the right end of the title bar inwards. The layout takes its places from this order,
// so swapping two entries would break the expected rectangles below.
const std::vector<CaptionButtonSlot> kStoredButtons{
    {CaptionCommand::Close, {21, 21}},
    {CaptionCommand::Minimize, {21, 21}},
    {CaptionCommand::RollUp, {21, 21}},
    {CaptionCommand::MinimizeToTray, {21, 21}},
};

// One window size and the client area the frame must leave inside it.
struct SizeCase {
  QSize window;
  QRect client;
};

class FrameSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FrameSizes, ClientAreaAndTitleBarFollowTheWindowSize) {
  const FrameMetrics m;
  const SizeCase c = GetParam();
  const int w = c.window.width();
  // The frame takes 4 pixels left, right and below and 27 above: 601 - 8 = 593 wide and 562 - 31 =
  // 531 high.
  EXPECT_EQ(frameClientRect(m, c.window), c.client);

  const auto buttons = layoutCaptionButtons(m, w, kStoredButtons);
  // Fatal on purpose, because the loop and back() below index into the result.
  ASSERT_EQ(buttons.size(), 4u);
  // Both corners are inclusive, so w - 24 to w - 4 is 21 pixels. Each further button starts 23 to
  // the left, its own width plus a gap of 2. In a 601 wide window Close covers columns 577 to 597
  // and Minimize 554 to 574.
  const std::vector<std::pair<CaptionCommand, QRect>> expected{
      {CaptionCommand::Close, QRect(QPoint(w - 24, 5), QPoint(w - 4, 25))},
      {CaptionCommand::Minimize, QRect(QPoint(w - 47, 5), QPoint(w - 27, 25))},
      {CaptionCommand::RollUp, QRect(QPoint(w - 70, 5), QPoint(w - 50, 25))},
      {CaptionCommand::MinimizeToTray, QRect(QPoint(w - 93, 5), QPoint(w - 73, 25))},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(buttons[i].command, expected[i].first) << i;
    EXPECT_EQ(buttons[i].rect, expected[i].second) << i;
  }

  // The title starts 4 in and 2 down from the caption area at (5, 4) and ends one pixel
  // before the leftmost button.
  const QRect text = titleTextRect(m, buttons.back().rect.left());
  // At width 601 the leftmost button starts at 508, so the text is 508 - 1 - 9 = 498 wide. It
  // covers columns 9 to 506 and leaves 507 free.
  EXPECT_EQ(text, QRect(9, 6, w - 93 - 1 - 9, 18));
}

INSTANTIATE_TEST_SUITE_P(Table, FrameSizes,
                         ::testing::Values(SizeCase{{601, 562}, {4, 27, 593, 531}},
                                           SizeCase{{285, 210}, {4, 27, 277, 179}},
                                           SizeCase{{200, 31}, {4, 27, 192, 0}},
                                           SizeCase{{1280, 1000}, {4, 27, 1272, 969}}));

TEST(FrameGeometry, MinimumIsTheSkinWidthAndTheFrameAlone) {
  // At this height the client area is 0 high: 31 is just the 27 above and the 4 below.
  EXPECT_EQ(frameMinimumSize(FrameMetrics{}), QSize(200, 31));
}

TEST(FrameGeometry, HiddenButtonsTakeNoPlaceAndTheSystemMenuSitsLeft) {
  const FrameMetrics m;
  // The result keeps the order of the input, so the system menu is at index 2 although it is
  // placed on the left. It uses up no place on the right: RollUp gets the third one, at 400 - 70,
  // not the fourth.
  const auto placed = layoutCaptionButtons(m, 400,
                                           {{CaptionCommand::Close, {21, 21}},
                                            {CaptionCommand::Maximize, {21, 21}},
                                            {CaptionCommand::SystemMenu, {14, 12}},
                                            {CaptionCommand::RollUp, {21, 21}}});
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_EQ(placed[1].rect.left(), 400 - 47);
  EXPECT_EQ(placed[2].rect, QRect(3, 5, 14, 12));
  EXPECT_EQ(placed[3].rect.left(), 400 - 70);
}

// A point in window coordinates and the zone it must fall in.
struct HitCase {
  QPoint point;
  FrameZone zone;
};

class HitTestStoredSize : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTestStoredSize, ZoneOfPoint) {
  const HitCase c = GetParam();
  EXPECT_EQ(frameHitTest(FrameMetrics{}, {601, 562}, c.point, false), c.zone)
      << c.point.x() << "," << c.point.y();
}

// The points come in pairs on either side of a boundary. In a window 601 wide the right edge is
// columns 598 to 600, the client area ends at 596, and 597 between them is plain border. The
// corner zones differ in reach: along row 1 the top left one ends at column 6, while along row 560
// the bottom left one ends at column 8.
INSTANTIATE_TEST_SUITE_P(
    Table, HitTestStoredSize,
    ::testing::Values(
        // Edges: 3 pixels ("borderwidth") wide.
        HitCase{{300, 0}, FrameZone::Top}, HitCase{{300, 2}, FrameZone::Top},
        HitCase{{300, 3}, FrameZone::Caption}, HitCase{{0, 300}, FrameZone::Left},
        HitCase{{2, 300}, FrameZone::Left}, HitCase{{3, 300}, FrameZone::Border},
        HitCase{{600, 300}, FrameZone::Right}, HitCase{{598, 300}, FrameZone::Right},
        HitCase{{597, 300}, FrameZone::Border}, HitCase{{300, 561}, FrameZone::Bottom},
        HitCase{{300, 559}, FrameZone::Bottom}, HitCase{{300, 558}, FrameZone::Border},
        // Corner zones from the hit-test points, moved with the size.
        HitCase{{0, 0}, FrameZone::TopLeft}, HitCase{{6, 1}, FrameZone::TopLeft},
        HitCase{{7, 1}, FrameZone::Top}, HitCase{{1, 5}, FrameZone::TopLeft},
        HitCase{{1, 6}, FrameZone::Left}, HitCase{{595, 1}, FrameZone::TopRight},
        HitCase{{594, 1}, FrameZone::Top}, HitCase{{599, 7}, FrameZone::TopRight},
        HitCase{{599, 8}, FrameZone::Right}, HitCase{{1, 554}, FrameZone::BottomLeft},
        HitCase{{1, 553}, FrameZone::Left}, HitCase{{8, 560}, FrameZone::BottomLeft},
        HitCase{{9, 560}, FrameZone::Bottom}, HitCase{{592, 560}, FrameZone::BottomRight},
        HitCase{{591, 560}, FrameZone::Bottom}, HitCase{{599, 555}, FrameZone::BottomRight},
        HitCase{{599, 554}, FrameZone::Right},
        // Title band, client area, beyond the window.
        HitCase{{300, 26}, FrameZone::Caption}, HitCase{{4, 27}, FrameZone::Client},
        HitCase{{596, 557}, FrameZone::Client}, HitCase{{601, 10}, FrameZone::Outside},
        HitCase{{-1, 10}, FrameZone::Outside}));

TEST(FrameHitTest, RolledUpWindowOffersNoResizeZone) {
  const FrameMetrics m;
  const QSize rolled(601, 31);
  // Tries each pixel of the rolled-up window, so no leftover corner zone can slip through.
  for (int x = 0; x < rolled.width(); ++x) {
    for (int y = 0; y < rolled.height(); ++y) {
      EXPECT_FALSE(isResizeZone(frameHitTest(m, rolled, {x, y}, true))) << x << "," << y;
    }
  }
  // With the window open this point is the top edge; rolled up it belongs to the caption, so it
  // drags instead of resizing.
  EXPECT_EQ(frameHitTest(m, rolled, {300, 0}, true), FrameZone::Caption);
  EXPECT_EQ(frameHitTest(m, rolled, {300, 30}, true), FrameZone::Border);
}

TEST(FrameHitTest, ShapeDecidesWhereTheEdgeIs) {
  // A window whose top-left corner is cut away by two pixels in each direction: the cut is no
  // part of the window, and the edge zones follow the shape, not the rectangle.
  const QSize size(300, 200);
  QRegion shape(0, 0, 300, 200);
  // Removes the four pixels from (0, 0) to (1, 1), which makes (2, 2) the first pixel on the
  // diagonal inside the shape.
  shape -= QRegion(0, 0, 2, 2);
  const FrameMetrics m;
  EXPECT_EQ(frameHitTest(m, size, {0, 0}, false, shape), FrameZone::Outside);
  EXPECT_EQ(frameHitTest(m, size, {2, 2}, false, shape), FrameZone::TopLeft);
  EXPECT_EQ(frameHitTest(m, size, {2, 100}, false, shape), FrameZone::Left);
  EXPECT_EQ(frameHitTest(m, size, {3, 100}, false, shape), FrameZone::Border);
}

// A drag of one zone by a delta, and the geometry that must result from the fixed start rectangle.
struct ResizeCase {
  FrameZone zone;
  QPoint delta;
  QRect expected;
};

class ManualResize : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ManualResize, EdgesFollowWithinMinimumAndWorkArea) {
  // The last column is 700 and the last row 661. Dragging the left or top edge must leave these
  // where they are.
  const QRect start(100, 100, 601, 562);
  const QRect workArea(0, 0, 1024, 740);
  const ResizeCase c = GetParam();
  EXPECT_EQ(resizedGeometry(start, c.zone, c.delta, {200, 31}, workArea), c.expected);
}

// Right by 900 would pass the work area, so the width stops at 1024 - 100 = 924. Left by 500 would
// leave 101 columns, so the minimum of 200 holds and the left edge stops at 701 - 200 = 501. An
// edge ignores movement along its own direction, as in the first row, and a zone that is no edge
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ManualResize,
    ::testing::Values(ResizeCase{FrameZone::Right, {50, 80}, {100, 100, 651, 562}},
                      ResizeCase{FrameZone::Right, {-500, 0}, {100, 100, 200, 562}},
                      ResizeCase{FrameZone::Right, {900, 0}, {100, 100, 924, 562}},
                      ResizeCase{FrameZone::Left, {500, 0}, {501, 100, 200, 562}},
                      ResizeCase{FrameZone::Left, {-300, 0}, {0, 100, 701, 562}},
                      ResizeCase{FrameZone::Bottom, {0, -600}, {100, 100, 601, 31}},
                      ResizeCase{FrameZone::Bottom, {0, 500}, {100, 100, 601, 640}},
                      ResizeCase{FrameZone::Top, {0, 600}, {100, 631, 601, 31}},
                      ResizeCase{FrameZone::Top, {0, -300}, {100, 0, 601, 662}},
                      ResizeCase{FrameZone::TopLeft, {-20, -30}, {80, 70, 621, 592}},
                      ResizeCase{FrameZone::BottomRight, {-1000, -1000}, {100, 100, 200, 31}},
                      ResizeCase{FrameZone::Caption, {40, 40}, {100, 100, 601, 562}}));

}  // namespace
}  // namespace vornaxel
