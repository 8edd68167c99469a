/*
 * Runs handlers through the guard and checks both outcomes: an exception's text reaches a critical
 * box titled with the application's display name, and a handler that returns normally leaves no
 * modal window behind.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

#include "app/error_guard.h"

namespace {

TEST(ErrorGuard, ShowsTheMessageInAnErrorBoxAndCarriesOn) {
  QApplication::setApplicationDisplayName(QStringLiteral("Vornaxel——开始咆哮吧！"));
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The box is modal: read it and press OK from inside its own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // This assertion leaves only the lambda, so if no box is showing the captured strings stay
    // empty and the checks after the guarded call fail.
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    box->button(QMessageBox::Ok)->click();
  });
  vornaxel::runGuarded(nullptr, [] { throw std::runtime_error("图片无法载入: fname1.png"); });
  EXPECT_EQ(title, QStringLiteral("Vornaxel——开始咆哮吧！"));
  EXPECT_EQ(text, QStringLiteral("图片无法载入: fname1.png"));
  EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(ErrorGuard, QuietHandlerShowsNothing) {
  bool ran = false;
  vornaxel::runGuarded(nullptr, [&ran] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
