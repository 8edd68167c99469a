#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/main_window.h"
#include "skin/widgets/skinned_frame.h"

namespace vornaxel {

// The program's window with its skinned frame, on Qt's offscreen platform.
class SkinnedWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<RantWindow>();
    // Nothing listens there, so showing the window fetches nothing and writes only here.
    window->setPromoPlace({"http://127.0.0.1:9/", promoFolder.path() + "/"});
    frame = window->findChild<SkinnedFrame*>(QStringLiteral("skinnedFrame"));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isSkinned());
  }

  void showActive() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // Sends one mouse event to the window at `pos` (window coordinates), the way the frame
  // receives presses and drags that no child takes.
  void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
             QPoint global) {
    QMouseEvent event(type, QPointF(pos), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &event);
  }
  // Presses at `from` and drags by `delta` with the left button, then lets go.
  void drag(QPoint from, QPoint delta) {
    const QPoint global = window->mapToGlobal(from);
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, global);
    mouse(QEvent::MouseMove, from + delta / 2, Qt::NoButton, Qt::LeftButton, global + delta / 2);
    mouse(QEvent::MouseMove, from + delta, Qt::NoButton, Qt::LeftButton, global + delta);
    mouse(QEvent::MouseButtonRelease, from + delta, Qt::LeftButton, Qt::NoButton, global + delta);
  }

  // Another top-level window takes the activation away.
  void deactivate() {
    other = std::make_unique<QWidget>();
    other->setGeometry(0, 0, 100, 100);
    other->show();
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
    ASSERT_FALSE(window->isActiveWindow());
  }

  void reactivate() {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  template <typename T>
  T* child(const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  QTemporaryDir promoFolder;
  std::unique_ptr<RantWindow> window;
  std::unique_ptr<QWidget> other;
  SkinnedFrame* frame = nullptr;
};

}  // namespace vornaxel
