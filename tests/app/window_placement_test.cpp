#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <cmath>

#include "app/main_window.h"
#include "app/status_bar.h"

namespace vornaxel {
namespace {

// The stored window, 601 x 562 at (332, 92), and a frame minimum of the order the skin gives.
const QRect kStored(332, 92, 601, 562);
const QSize kMinimum(200, 120);

struct ScreenCase {
  const char* what;
  QSize pixels;
  double scale;
  int topPanel;    // device pixels taken by a panel at the top of the screen
  QRect expected;  // in the screen's logical coordinates
};

QRect availableArea(const ScreenCase& c) {
  const int panel = static_cast<int>(std::lround(c.topPanel / c.scale));
  return {0, panel, static_cast<int>(c.pixels.width() / c.scale),
          static_cast<int>(c.pixels.height() / c.scale) - panel};
}

TEST(WindowPlacement, StoredWhereItFitsMovedThenShrunkWhereItDoesNot) {
  const ScreenCase cases[] = {
      {"full HD at 100 %", {1920, 1080}, 1.0, 0, kStored},
      {"1280 x 1024 at 100 %", {1280, 1024}, 1.0, 0, kStored},
      {"4K at 200 %", {3840, 2160}, 2.0, 0, kStored},
      {"800 x 600: moved up and left, not shrunk", {800, 600}, 1.0, 0, {199, 38, 601, 562}},
      {"1280 x 1024 at 200 %: moved, shrunk in height only",
       {1280, 1024},
       2.0,
       0,
       {39, 0, 601, 512}},
      {"1280 x 1024 at 200 % under a top panel", {1280, 1024}, 2.0, 54, {39, 27, 601, 485}},
      {"1366 x 768 at 150 %", {1366, 768}, 1.5, 0, {309, 0, 601, 512}},
      {"1024 x 768 at 200 %: shrunk both ways", {1024, 768}, 2.0, 0, {0, 0, 512, 384}},
      {"800 x 600 at 400 %: never below the minimum", {800, 600}, 4.0, 0, {0, 0, 200, 150}},
      {"640 x 480 at 400 %: minimum kept at the area's corner",
       {640, 480},
       4.0,
       0,
       {0, 0, 200, 120}},
  };
  for (const ScreenCase& c : cases) {
    EXPECT_EQ(placeWithin(kStored, availableArea(c), kMinimum), c.expected) << c.what;
  }
}

TEST(WindowPlacement, AWindowLeftOfOrAboveTheAreaComesBackIntoIt) {
  const QRect area(1920, 32, 1280, 992);  // a second screen under a top panel
  EXPECT_EQ(placeWithin(QRect(332, 92, 601, 562), area, kMinimum), QRect(1920, 92, 601, 562));
  EXPECT_EQ(placeWithin(QRect(2000, 0, 601, 562), area, kMinimum), QRect(2000, 32, 601, 562));
  EXPECT_EQ(placeWithin(QRect(3000, 900, 601, 562), area, kMinimum), QRect(2599, 462, 601, 562));
}

// Runs at the screen's own scale and again under QT_SCALE_FACTOR=2 (see CMakeLists.txt).
TEST(WindowOnScreen, TheWholeWindowWithItsStatusBarIsOnTheScreen) {
  RantWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect area = window.screen()->availableGeometry();
  const QRect placed = window.frameGeometry();
  ASSERT_TRUE(area.width() >= window.minimumWidth() && area.height() >= window.minimumHeight())
      << "the screen is smaller than the window's minimum";
  EXPECT_TRUE(area.contains(placed)) << "window " << placed.x() << "," << placed.y() << " "
                                     << placed.width() << "x" << placed.height();
  auto* statusBar = window.findChild<StatusBar*>(QStringLiteral("statusBar"));
  ASSERT_NE(statusBar, nullptr);
  const QRect bar(statusBar->mapToGlobal(QPoint(0, 0)), statusBar->size());
  EXPECT_TRUE(area.contains(bar));
  // Where the stored window fits, it opens where it was stored.
  if (area.contains(kStored)) {
    EXPECT_EQ(placed, kStored);
  }
}

}  // namespace
}  // namespace vornaxel
