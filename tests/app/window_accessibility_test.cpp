/*
 * Checks that the main window can be used through a screen reader and from the keyboard alone. The
 * fixture makes a new window for each test and finds its controls by object name. Names, labels
 * and descriptions are read through Qt's accessibility interfaces, as assistive tools get them,
 * and not only from widget properties. The keyboard tests first make the window active, then send
 * keys and look at the rant pane or its menu.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "app/main_window.h"
#include "promo/link_image.h"
#include "skin/widgets/skin_edit.h"
#include "skin/widgets/skin_memo.h"

namespace vornaxel {
namespace {

class WindowAccessibility : public ::testing::Test {
 protected:
  template <typename T = QWidget>
  T* child(const char* name) {
    // A missing child is reported here but the test goes on with null, because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  static QString accessibleName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    // An object without an interface gives an empty name, so the comparison fails with a message
    // instead of crashing.
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
  }

  void showActive() {
    window.show();
    window.activateWindow();
    // Focus and window shortcuts depend on the active window, and activation may come later than
    // the call that asks for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  RantWindow window;
};

TEST_F(WindowAccessibility, EveryInputIsNamedByItsPromptWhichIsItsBuddy) {
  // These are the questions the window shows without a style being chosen here; another default
  // style would need other names.
  const std::pair<const char*, const char*> prompts[] = {
      {"answerLabel_profession", "answerEdit_profession"},
      {"answerLabel_since", "answerEdit_since"},
      {"answerLabel_opinion", "answerEdit_opinion"},
      {"answerLabel_event", "answerEdit_event"},
      {"answerLabel_hobby", "answerEdit_hobby"},
  };
  for (const auto& [labelName, editName] : prompts) {
    auto* label = child<QLabel>(labelName);
    auto* edit = child<SkinEdit>(editName);
    ASSERT_FALSE(label->text().isEmpty());
    EXPECT_EQ(label->buddy(), edit) << labelName;
    EXPECT_EQ(accessibleName(edit), label->text()) << editName;
    // A screen reader finds the prompt as the box's label.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
    // Relations come as pairs of an interface and its kind. Exactly one is expected, so a box with
    // two labels fails too.
    const auto labels = iface->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1) << editName;
    EXPECT_EQ(labels.front().first->object(), label) << editName;
  }
}

TEST_F(WindowAccessibility, ChoicesPaneButtonsAndBannersHaveNames) {
  const std::pair<const char*, const char*> named[] = {
      {"genderGroup", "您的性别"},          {"rantPane", "咆哮内容"},
      {"composeButton", "开始咆哮"},        {"resetButton", "重新咆哮"},
      {"openFolderButton", "打开目录"},     {"headerBanner", "页头横幅"},
      {"paneBanner", "咆哮内容下方的横幅"},
  };
  for (const auto& [object, name] : named) {
    EXPECT_EQ(accessibleName(child(object)), QString::fromUtf8(name)) << object;
  }
  const auto items = child("genderGroup")->findChildren<QRadioButton*>();
  ASSERT_EQ(items.size(), 2);
  QStringList names;
  for (QRadioButton* item : items) {
    names << accessibleName(item);
  }
  // The order of the child buttons is not under test. Sorting goes by code unit, which puts 女
  // (U+5973) before 男 (U+7537).
  names.sort();
  EXPECT_EQ(names, (QStringList{QStringLiteral("女"), QStringLiteral("男")}));
}

TEST_F(WindowAccessibility, ABannerSaysWhereItLeads) {
  auto* banner = child<LinkImage>("headerBanner");
  banner->setUrl(QStringLiteral("http://www.vornaxel.example/offer"));
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(banner);
  EXPECT_EQ(iface->text(QAccessible::Description),
            QStringLiteral("http://www.vornaxel.example/offer"));
}

TEST_F(WindowAccessibility, CtrlReturnComposesFromAnywhereInTheWindow) {
  showActive();
  child<SkinEdit>("answerEdit_profession")->setText(QStringLiteral("程序员"));
  auto* pane = child<SkinMemo>("rantPane");
  child<QWidget>("composeButton")->setFocus();
  QTest::mouseClick(child<QWidget>("composeButton"), Qt::LeftButton);
  // The button's result is the reference for the shortcut. Composing again from the same answers
  // must give the same text, or the comparisons below would fail.
  const QString composed = pane->toPlainText();
  ASSERT_TRUE(composed.contains(QStringLiteral("程序员")));

  for (const char* focus :
       {"answerEdit_profession", "answerEdit_hobby", "rantPane", "openFolderButton"}) {
    // Emptied before both key presses, so text left from an earlier compose cannot pass for a new
    // one.
    pane->setPlainText(QString());
    QWidget* widget = child(focus);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(pane->toPlainText(), composed) << focus;
    pane->setPlainText(QString());
    // The keypad's Enter is a key of its own in Qt and carries the keypad modifier, so handling
    // Return does not cover it.
    QTest::keyClick(widget, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(pane->toPlainText(), composed) << focus << " (keypad Enter)";
  }
}

// The pane's menu is in reach of the keyboard: with the focus in the pane, Shift+F10 or the Menu
// key opens it below the text cursor, and Escape gives the pane its focus back.
TEST_F(WindowAccessibility, ShiftF10AndTheMenuKeyOpenThePaneMenu) {
  showActive();
  auto* pane = child<SkinMemo>("rantPane");
  QMenu* menu = window.rantMenu();
  pane->setFocus();
  pane->moveCursor(QTextCursor::Start);
  // cursorRect() is in viewport coordinates. bottom() is the last row inside a QRect, so one more
  // pixel gives the first row beneath the cursor: a cursor 16 high at y 4 has its bottom at 19 and
  // the menu opens at 20.
  const QPoint belowCursor =
      pane->viewport()->mapToGlobal(pane->cursorRect().bottomLeft() + QPoint(0, 1));
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_F10, Qt::ShiftModifier},
                                                            {Qt::Key_Menu, Qt::NoModifier}};
  for (const auto& [key, modifiers] : keys) {
    SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
    // A new spy for each key, so the count of 1 shows that a single press does not open the menu
    // twice.
    QSignalSpy shown(menu, &QMenu::aboutToShow);
    // Sent to whatever holds the focus, so the second key also relies on Escape having given the
    // focus back to the pane.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(menu->pos(), belowCursor);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), pane);
  }
}

}  // namespace
}  // namespace vornaxel
