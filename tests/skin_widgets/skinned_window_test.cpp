#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <functional>

#include "app/main_window.h"
#include "image_compare.h"
#include "skin/installed_fonts.h"
#include "skin/skin_store.h"
#include "skin/widgets/caption_button.h"
#include "skin/widgets/control_font.h"
#include "skin/widgets/inactive_blur.h"
#include "skin/widgets/inactive_overlay.h"
#include "skin/widgets/skin_button.h"
#include "skin/widgets/skin_edit.h"
#include "skin/widgets/skin_label.h"
#include "skin/widgets/skin_memo.h"
#include "skin/widgets/skinned_frame.h"
#include "skinned_window_fixture.h"

namespace vornaxel {
namespace {

TEST_F(SkinnedWindow, StoredSizeGivesTheClientArea593By531) {
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window->size(), QSize(601, 562));
  EXPECT_EQ(frame->clientRect(), QRect(4, 27, 593, 531));
  EXPECT_EQ(window->clientArea()->geometry(), QRect(4, 27, 593, 531));
  showActive();
  EXPECT_EQ(window->clientArea()->geometry(), QRect(4, 27, 593, 531));
  // The shape is the mask: the corners are rounded off.
  const QRegion shape = window->mask();
  EXPECT_FALSE(shape.contains(QPoint(0, 0)));
  EXPECT_FALSE(shape.contains(QPoint(600, 561)));
  EXPECT_TRUE(shape.contains(QPoint(4, 0)));
  EXPECT_TRUE(shape.contains(QPoint(300, 300)));
  // Where the repeated middle comes round again the edge stays whole.
  for (QPoint p : {QPoint(281, 0), QPoint(559, 0), QPoint(0, 206), QPoint(600, 409)}) {
    EXPECT_TRUE(shape.contains(p)) << p.x() << "," << p.y();
  }
}

TEST_F(SkinnedWindow, TitleBarShowsCloseMinimiseRollUpAndTrayFromTheRight) {
  showActive();
  const int w = window->width();
  const std::pair<CaptionCommand, int> expected[] = {{CaptionCommand::Close, w - 24},
                                                     {CaptionCommand::Minimize, w - 47},
                                                     {CaptionCommand::RollUp, w - 70},
                                                     {CaptionCommand::MinimizeToTray, w - 93}};
  for (const auto& [command, left] : expected) {
    CaptionButton* button = frame->captionButton(command);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(left, 5, 21, 21));
    EXPECT_TRUE(button->isVisible());
  }
  EXPECT_EQ(frame->captionButton(CaptionCommand::Maximize), nullptr);
  EXPECT_EQ(frame->captionButton(CaptionCommand::SystemMenu), nullptr);
  EXPECT_EQ(window->findChildren<CaptionButton*>().size(), 4);
  EXPECT_EQ(frame->shownTitle(), window->windowTitle());

  // A right click on the title opens no menu.
  QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(100, 12));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(SkinnedWindow, TooLongTitleEndsInDots) {
  const QString title(200, QLatin1Char('W'));
  window->setWindowTitle(title);
  const QString shown = frame->shownTitle();
  ASSERT_TRUE(shown.endsWith(QStringLiteral("...")));
  const qsizetype kept = shown.size() - 3;
  EXPECT_EQ(shown.left(kept), title.left(kept));
  // It fits, and one character more would not.
  const QFontMetrics metrics(controlFont(QStringLiteral("Arial"), 16, /*bold=*/true));
  EXPECT_LE(metrics.horizontalAdvance(shown), frame->titleRect().width());
  EXPECT_GT(metrics.horizontalAdvance(title.left(kept + 1) + QStringLiteral("...")),
            frame->titleRect().width());
}

TEST_F(SkinnedWindow, CaptionButtonGlyphsFollowPointerAndPress) {
  // The pointer only reaches what lies on the (800 x 600) offscreen screen.
  window->move(100, 0);
  showActive();
  CaptionButton* close = frame->captionButton(CaptionCommand::Close);
  EXPECT_EQ(close->currentGlyph(), CaptionButton::Glyph::Normal);
  // The pointer first enters the window, then the button.
  QTest::mouseMove(window->windowHandle(), QPoint(300, 300));
  QTest::mouseMove(window->windowHandle(), close->geometry().center());
  EXPECT_EQ(close->currentGlyph(), CaptionButton::Glyph::Hover);
  QTest::mousePress(close, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(close->currentGlyph(), CaptionButton::Glyph::Pressed);
  // Released away from the button: no command, the window stays.
  QTest::mouseRelease(close, Qt::LeftButton, {}, QPoint(-30, 10));
  EXPECT_TRUE(window->isVisible());
  QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(SkinnedWindow, CaptionButtonHeldAndMovedOffShowsItsNormalGlyphAndRunsNothing) {
  window->move(100, 0);
  showActive();
  QWindow* handle = window->windowHandle();
  const QPoint off(150, 12);  // the title, beside the buttons
  for (CaptionCommand command : {CaptionCommand::Close, CaptionCommand::Minimize,
                                 CaptionCommand::RollUp, CaptionCommand::MinimizeToTray}) {
    CaptionButton* button = frame->captionButton(command);
    const StdButtonDesc* desc =
        frame->skinStore()->skin()->findObject(button->objectName().toStdString())->stdButton();
    ASSERT_NE(desc, nullptr);
    ASSERT_NE(desc->activeSkinRect, desc->skinRect);
    const QPoint on = button->geometry().center();
    QTest::mouseMove(handle, QPoint(300, 300));
    QTest::mouseMove(handle, on);
    ASSERT_EQ(button->currentGlyph(), CaptionButton::Glyph::Hover);
    QTest::mousePress(handle, Qt::LeftButton, {}, on);
    EXPECT_EQ(button->currentGlyph(), CaptionButton::Glyph::Pressed);
    // Held, the button keeps the pointer even off it: no hover picture there.
    QTest::mouseMove(handle, off);
    EXPECT_EQ(button->currentGlyph(), CaptionButton::Glyph::Normal)
        << button->objectName().toStdString();
    EXPECT_EQ(button->currentGlyphRect(), desc->skinRect);
    QTest::mouseMove(handle, on);
    EXPECT_EQ(button->currentGlyph(), CaptionButton::Glyph::Pressed);
    QTest::mouseMove(handle, off);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, off);
    EXPECT_EQ(button->currentGlyph(), CaptionButton::Glyph::Normal);
    // Let go off the button: its command did not run.
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_FALSE(frame->isRolledUp());
  }
}

TEST_F(SkinnedWindow, DoubleClickRollsUpTo31AndBack) {
  showActive();
  const QPoint title(150, 12);
  QTest::mouseDClick(window.get(), Qt::LeftButton, {}, title);
  EXPECT_TRUE(frame->isRolledUp());
  EXPECT_EQ(window->size(), QSize(601, 31));
  // The roll-up button shows its alternate (downward) glyph while rolled up.
  CaptionButton* rollUp = frame->captionButton(CaptionCommand::RollUp);
  const StdButtonDesc* desc = frame->skinStore()->skin()->findObject("rollupbutton")->stdButton();
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(rollUp->currentGlyphRect(), desc->restoreRect);
  QTest::mouseDClick(window.get(), Qt::LeftButton, {}, title);
  EXPECT_FALSE(frame->isRolledUp());
  EXPECT_EQ(window->size(), QSize(601, 562));
  EXPECT_EQ(window->clientArea()->geometry(), QRect(4, 27, 593, 531));
  EXPECT_EQ(rollUp->currentGlyphRect(), desc->skinRect);
}

// A caption button has a glyph and no text: its tooltip says what it does, and so does the name
// a screen reader announces.
TEST_F(SkinnedWindow, CaptionButtonsSayWhatTheyDo) {
  showActive();
  const auto accessibleName = [](QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
  };
  // What hovering shows: the tooltip Qt pops up once the pointer rests on the button.
  const auto shownTip = [](QWidget* button) {
    const QPoint at = button->rect().center();
    QHelpEvent rest(QEvent::ToolTip, at, button->mapToGlobal(at));
    QApplication::sendEvent(button, &rest);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
  };
  const auto expectNamed = [&](CaptionCommand command, const char* utf8) {
    CaptionButton* button = frame->captionButton(command);
    const QString name = QString::fromUtf8(utf8);
    EXPECT_EQ(button->toolTip(), name) << button->objectName().toStdString();
    EXPECT_EQ(shownTip(button), name) << button->objectName().toStdString();
    EXPECT_EQ(accessibleName(button), name) << button->objectName().toStdString();
  };
  const std::pair<CaptionCommand, const char*> open[] = {
      {CaptionCommand::Close, "关闭"},
      {CaptionCommand::Minimize, "最小化"},
      {CaptionCommand::RollUp, "卷起"},
      {CaptionCommand::MinimizeToTray, "隐藏到通知区域"},
  };
  for (const auto& [command, name] : open) {
    expectNamed(command, name);
  }

  // Rolled up, by its button or by a double click on the title, the roll-up button shows its
  // downward glyph and rolls the window down; the others keep their names.
  CaptionButton* rollUp = frame->captionButton(CaptionCommand::RollUp);
  const std::function<void()> rollWays[] = {
      [&] { QTest::mouseClick(rollUp, Qt::LeftButton); },
      [&] { QTest::mouseDClick(window.get(), Qt::LeftButton, {}, QPoint(150, 12)); },
  };
  for (const auto& roll : rollWays) {
    roll();
    ASSERT_TRUE(frame->isRolledUp());
    expectNamed(CaptionCommand::RollUp, "展开");
    expectNamed(CaptionCommand::Close, "关闭");
    expectNamed(CaptionCommand::MinimizeToTray, "隐藏到通知区域");
    roll();
    ASSERT_FALSE(frame->isRolledUp());
    expectNamed(CaptionCommand::RollUp, "卷起");
  }
}

TEST_F(SkinnedWindow, RolledUpWindowCannotBeResized) {
  showActive();
  QTest::mouseClick(frame->captionButton(CaptionCommand::RollUp), Qt::LeftButton);
  ASSERT_TRUE(frame->isRolledUp());
  ASSERT_EQ(window->height(), 31);
  const QRect before = window->geometry();
  drag(QPoint(300, 30), QPoint(0, 200));  // bottom edge
  drag(QPoint(600, 15), QPoint(150, 0));  // right edge
  drag(QPoint(600, 30), QPoint(80, 80));  // bottom-right corner
  EXPECT_EQ(window->size(), before.size());
  EXPECT_EQ(window->maximumHeight(), 31);
  QTest::mouseClick(frame->captionButton(CaptionCommand::RollUp), Qt::LeftButton);
  EXPECT_EQ(window->height(), 562);
}

TEST_F(SkinnedWindow, DraggingTheFrameStopsAt200By31) {
  showActive();
  drag(QPoint(600, 300), QPoint(-1000, 0));  // right edge far to the left
  EXPECT_EQ(window->width(), 200);
  drag(QPoint(100, window->height() - 1), QPoint(0, -1000));  // bottom edge far up
  EXPECT_EQ(window->height(), 31);
  EXPECT_EQ(window->minimumSize(), QSize(200, 31));
  // Growing again from the bottom-right corner (its outermost pixels are rounded off).
  drag(QPoint(window->width() - 4, window->height() - 2), QPoint(100, 200));
  EXPECT_EQ(window->size(), QSize(300, 231));
}

TEST_F(SkinnedWindow, DraggingTheTitleMovesTheWindow) {
  showActive();
  const QPoint before = window->pos();
  drag(QPoint(150, 12), QPoint(40, 25));
  EXPECT_EQ(window->pos(), before + QPoint(40, 25));
  EXPECT_EQ(window->size(), QSize(601, 562));
}

TEST_F(SkinnedWindow, MinimiseButtonsMinimise) {
  // The offscreen platform has no notification area, so the tray button minimises too.
  for (CaptionCommand command : {CaptionCommand::Minimize, CaptionCommand::MinimizeToTray}) {
    showActive();
    QTest::mouseClick(frame->captionButton(command), Qt::LeftButton);
    EXPECT_TRUE(window->isMinimized()) << static_cast<int>(command);
    window->showNormal();
  }
}

TEST_F(SkinnedWindow, SkinnedControlsAreHeldAndTheMemoStaysRed) {
  for (const char* name : {"answerLabel_profession", "answerLabel_since", "answerLabel_opinion",
                           "answerLabel_event", "answerLabel_hobby"}) {
    EXPECT_EQ(child<SkinLabel>(name)->height(), 19) << name;
  }
  for (const char* name : {"answerEdit_profession", "answerEdit_since", "answerEdit_opinion",
                           "answerEdit_event", "answerEdit_hobby"}) {
    EXPECT_EQ(child<SkinEdit>(name)->height(), 21) << name;
  }
  for (const char* name : {"composeButton", "resetButton"}) {
    EXPECT_EQ(child<SkinButton>(name)->height(), 22) << name;
  }
  auto* memo = child<SkinMemo>("rantPane");
  EXPECT_EQ(memo->font().family(), installedFamily(QStringLiteral("Arial")));
  EXPECT_EQ(memo->font().pixelSize(), defaultControlFont().pixelSize());
  EXPECT_FALSE(memo->font().bold());
  EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(Qt::red));
  EXPECT_EQ(memo->size(), QSize(361, 353));
}

// The window's controls are given fonts in families the machine has, so no text is measured
// in a family that Qt must first find a stand-in for.
TEST_F(SkinnedWindow, EveryControlWritesInAnInstalledFamily) {
  const QStringList installed = QFontDatabase::families();
  for (const QWidget* control : window->findChildren<QWidget*>()) {
    // Menus are windows of their own, in the desktop's font.
    if (control->isWindow()) continue;
    EXPECT_TRUE(installed.contains(control->font().family()))
        << control->metaObject()->className() << " " << control->objectName().toStdString() << ": "
        << control->font().family().toStdString();
  }
}

TEST_F(SkinnedWindow, InactiveWindowIsCoveredByItsBlurredClientArea) {
  showActive();
  EXPECT_EQ(frame->inactiveOverlay(), nullptr);
  const QImage client = window->grab(frame->clientRect()).toImage();

  deactivate();
  InactiveOverlay* overlay = frame->inactiveOverlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_EQ(overlay->geometry(), frame->clientRect());
  // Above every control: the pane, the inputs and the buttons are all beneath it.
  for (QPoint p : {QPoint(300, 200), QPoint(50, 200), QPoint(280, 495)}) {
    EXPECT_EQ(window->childAt(p), overlay) << p.x() << "," << p.y();
  }
  // The window's own picture and this test's are separate drawings of anti-aliased text.
  const qsizetype fewPixels = client.width() * client.height() / 100;
  EXPECT_TRUE(
      test::imagesNearlyEqual(overlay->picture().toImage(), blurInactive(client), 2, fewPixels));

  reactivate();
  EXPECT_EQ(frame->inactiveOverlay(), nullptr);
  EXPECT_NE(window->childAt(QPoint(300, 200)), overlay);

  // Every deactivation takes a fresh picture: what changed meanwhile shows in the next one.
  const QImage first = blurInactive(client);
  child<SkinMemo>("rantPane")->clearText();
  deactivate();
  ASSERT_NE(frame->inactiveOverlay(), nullptr);
  EXPECT_FALSE(
      test::imagesNearlyEqual(frame->inactiveOverlay()->picture().toImage(), first, 2, fewPixels));
}

TEST_F(SkinnedWindow, InactiveBlurComesBackAfterAMinimiseTheDesktopLeftUndone) {
  // Like a desktop without a window manager, the offscreen platform leaves a minimised window
  // on the screen (and the tray button minimises, with no notification area).
  for (CaptionCommand command : {CaptionCommand::Minimize, CaptionCommand::MinimizeToTray}) {
    showActive();
    QTest::mouseClick(frame->captionButton(command), Qt::LeftButton);
    ASSERT_TRUE(window->isMinimized());
    ASSERT_TRUE(window->windowHandle()->isExposed());
    for (int round = 0; round < 2; ++round) {
      deactivate();
      InactiveOverlay* overlay = frame->inactiveOverlay();
      ASSERT_NE(overlay, nullptr) << static_cast<int>(command) << " round " << round;
      EXPECT_TRUE(overlay->isVisible());
      EXPECT_EQ(overlay->geometry(), frame->clientRect());
      EXPECT_EQ(window->childAt(QPoint(300, 200)), overlay);
      reactivate();
      EXPECT_EQ(frame->inactiveOverlay(), nullptr);
    }
    window->showNormal();
  }
}

TEST_F(SkinnedWindow, RolledUpWindowShowsNoOverlay) {
  showActive();
  frame->setRolledUp(true);
  deactivate();
  EXPECT_EQ(frame->inactiveOverlay(), nullptr);
  reactivate();
  frame->setRolledUp(false);
  EXPECT_EQ(frame->inactiveOverlay(), nullptr);
}

TEST(FrameWithoutSkin, KeepsTheMeasurementsAndDrawsPlain) {
  // A window whose store is empty: the frame keeps the built-in measurements, runs its buttons
  // and rolls up, but has no shape of its own.
  QWidget window;
  auto* frame = new SkinnedFrame(&window);
  SkinStore empty;
  frame->setSkinStore(&empty);
  window.resize(601, 562);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_FALSE(frame->isSkinned());
  EXPECT_EQ(frame->clientRect(), QRect(4, 27, 593, 531));
  EXPECT_EQ(window.minimumSize(), QSize(200, 31));
  EXPECT_TRUE(window.mask().isEmpty());
  ASSERT_NE(frame->captionButton(CaptionCommand::Close), nullptr);
  EXPECT_EQ(frame->captionButton(CaptionCommand::Close)->geometry(), QRect(577, 5, 21, 21));
  // The plain frame paints the client area in the skin's light blue.
  EXPECT_EQ(window.grab().toImage().pixelColor(300, 300), QColor(0xe3, 0xee, 0xfd));
  QTest::mouseClick(frame->captionButton(CaptionCommand::RollUp), Qt::LeftButton);
  EXPECT_EQ(window.height(), 31);
}

}  // namespace
}  // namespace vornaxel
