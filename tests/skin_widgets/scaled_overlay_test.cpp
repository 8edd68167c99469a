// Runs with QT_SCALE_FACTOR=2: the window on a screen of device pixel ratio 2.
#include <gtest/gtest.h>

#include <QTest>

#include "image_compare.h"
#include "skin/widgets/inactive_blur.h"
#include "skin/widgets/inactive_overlay.h"
#include "skinned_window_fixture.h"

namespace vornaxel {
namespace {

TEST_F(SkinnedWindow, InactiveOverlayIsAsSharpAsTheScreen) {
  showActive();
  ASSERT_EQ(window->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
  const QRect client = frame->clientRect();
  const QImage shown = window->grab(client).toImage();
  ASSERT_EQ(shown.size(), client.size() * 2);

  deactivate();
  InactiveOverlay* overlay = frame->inactiveOverlay();
  ASSERT_NE(overlay, nullptr);
  const QPixmap& picture = overlay->picture();
  EXPECT_EQ(picture.devicePixelRatio(), 2.0);
  EXPECT_EQ(picture.size(), client.size() * 2);
  // Separate drawings of anti-aliased text at twice the scale: a unit or two apart on a few
  // pixels at most. A picture scaled up from a smaller one would differ at every edge.
  const qsizetype fewPixels = shown.width() * shown.height() / 100;
  EXPECT_TRUE(test::imagesNearlyEqual(picture.toImage(), blurInactive(shown), 2, fewPixels));
  // On the screen the overlay shows its picture pixel for pixel, not scaled up from a smaller one.
  const QImage onScreen = overlay->grab().toImage();
  ASSERT_EQ(onScreen.size(), picture.size());
  EXPECT_TRUE(test::imagesNearlyEqual(onScreen, picture.toImage(), 2, fewPixels));
}

}  // namespace
}  // namespace vornaxel
