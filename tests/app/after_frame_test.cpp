#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <memory>

#include "app/after_frame.h"

namespace vornaxel {
namespace {

using std::chrono::milliseconds;

// A window with a child, noting how many paints each had when the step ran.
class CountingWindow : public QWidget {
 public:
  CountingWindow() : child(new Counted(this)) { resize(200, 100); }

  struct Counted : QWidget {
    using QWidget::QWidget;
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
  };
  Counted* child;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(AfterFrame, RunsOnceTheWholeFirstFrameIsPainted) {
  CountingWindow window;
  int runs = 0;
  int windowPaintsThen = -1;
  int childPaintsThen = -1;
  runAfterNextFrame(&window, [&] {
    ++runs;
    windowPaintsThen = window.paints;
    childPaintsThen = window.child->paints;
  });
  QTest::qWait(20);
  EXPECT_EQ(runs, 0) << "ran before the window was shown";
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 5000));
  EXPECT_GE(windowPaintsThen, 1);
  EXPECT_GE(childPaintsThen, 1);
  window.update();
  QTest::qWait(700);  // past the limit: the step stays run once
  EXPECT_EQ(runs, 1);
}

TEST(AfterFrame, WindowNeverPaintedRunsAtTheLimit) {
  CountingWindow window;
  int runs = 0;
  runAfterNextFrame(
      &window, [&] { ++runs; }, milliseconds(50));
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 5000));
  EXPECT_EQ(window.paints, 0);
  window.show();
  QTest::qWait(100);
  EXPECT_EQ(runs, 1);
}

// Asked for while the window was being made, the step still waits for the frame its showing
// brings, however long the making took.
TEST(AfterFrame, AWindowShownLaterHasItsLimitFromTheShowing) {
  CountingWindow window;
  int paintsThen = -1;
  runAfterNextFrame(
      &window, [&] { paintsThen = window.paints; }, milliseconds(100));
  QTest::qSleep(200);  // the limit passes before the event loop runs again
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return paintsThen >= 0; }, 5000));
  EXPECT_GE(paintsThen, 1);
}

TEST(AfterFrame, NothingRunsOnceTheWindowIsGone) {
  auto window = std::make_unique<CountingWindow>();
  int runs = 0;
  runAfterNextFrame(
      window.get(), [&] { ++runs; }, milliseconds(20));
  window.reset();
  QTest::qWait(100);
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace vornaxel
