// Shared main of the test programs: widgets, clipboard and images all need an application
// object, and Qt's offscreen platform lets them run without a display.
#include <gtest/gtest.h>

#include <QApplication>

#include "promo/banner_picture.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // As the program sets it at start: the picture tests rely on the limit.
  vornaxel::promo::limitImageAllocation();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
