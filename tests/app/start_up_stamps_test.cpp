#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <regex>
#include <string>

#include "app/start_up_stamps.h"
#include "skin/widgets/skinned_frame.h"

namespace vornaxel {
namespace {

long long steadyNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A framed window that notes when its own painting, the last step of a paint, ran.
class NotingWindow : public QWidget {
 public:
  NotingWindow() { new SkinnedFrame(this); }
  long long firstPainted = 0;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (paints++ == 0) {
      firstPainted = steadyNow();
    }
  }
};

// Shows the window and paints it a few times; returns what was printed meanwhile.
std::string printedWhileShowing(NotingWindow& window) {
  testing::internal::CaptureStdout();
  stampStartUp(&window);
  window.resize(300, 200);
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (int i = 0; i < 3; ++i) {
    window.repaint();
  }
  QCoreApplication::processEvents();
  return testing::internal::GetCapturedStdout();
}

TEST(StartUpStamps, PrintOnceWhenTheFramedWindowHasPaintedThenTheFrameIsOut) {
  qputenv("VORNAXEL_PRINT_FIRST_PAINT", "1");
  NotingWindow window;
  const std::string printed = printedWhileShowing(window);
  qunsetenv("VORNAXEL_PRINT_FIRST_PAINT");
  std::smatch match;
  ASSERT_TRUE(
      std::regex_match(printed, match, std::regex("first-paint ([0-9]+)\nfirst-frame ([0-9]+)\n")))
      << printed;
  EXPECT_GE(window.paints, 2);
  // The paint went through whole (frame and window) before the stamp.
  ASSERT_GT(window.firstPainted, 0);
  EXPECT_GE(std::stoll(match[1].str()), window.firstPainted);
  EXPECT_GE(std::stoll(match[2].str()), std::stoll(match[1].str()));
}

TEST(StartUpStamps, PrintNothingUnasked) {
  qunsetenv("VORNAXEL_PRINT_FIRST_PAINT");
  NotingWindow window;
  EXPECT_EQ(printedWhileShowing(window), "");
  EXPECT_GE(window.paints, 1);
}

}  // namespace
}  // namespace vornaxel
