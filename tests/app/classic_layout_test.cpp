/*
 * Shows a real window in the classic style and compares its named controls with a fixed table of
 * rectangles. The fixture shows the window before each test body, because visibility, geometry and
 * focus order are read from live widgets. One test looks at the freshly opened window. The other
 * walks the focus chain, switches to another style and back, and expects the same tab order and
 * the same rectangles again.
 */
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "rant/builtin_styles.h"

using namespace vornaxel;

namespace {

// The window as it has always been laid out for the classic style, in the client area's
// pixels: people know where each box is.
struct StoredPlace {
  const char* control;
  QRect place;
};
// Each rectangle is x, y, width, height from the client area's corner, not from the control's
// parent: answerEdit_since starts at y 234 and, 21 high, ends on row 254.
const StoredPlace kStoredLayout[] = {
    {"genderGroup", {8, 64, 153, 65}},
    {"answerLabel_profession", {8, 144, 153, 19}},
    {"answerEdit_profession", {8, 171, 153, 21}},
    {"answerLabel_since", {8, 206, 153, 19}},
    {"answerEdit_since", {8, 234, 153, 21}},
    {"answerLabel_opinion", {8, 296, 153, 19}},
    {"answerEdit_opinion", {8, 323, 153, 21}},
    {"answerLabel_event", {8, 358, 153, 19}},
    {"answerEdit_event", {8, 386, 153, 21}},
    {"answerLabel_hobby", {8, 421, 153, 19}},
    {"answerEdit_hobby", {8, 446, 153, 21}},
    {"rantPane", {200, 64, 361, 353}},
    {"composeButton", {248, 464, 75, 22}},
    {"resetButton", {368, 464, 75, 22}},
    {"styleButton", {8, 12, 161, 22}},
};

class ClassicLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // Nothing listens there, so showing the window fetches nothing.
    window.setPromoPlace({"http://127.0.0.1:9/", promoFolder.path() + "/"});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Null when no descendant has that object name; the style switch below uses this to see that a
  // control is gone.
  QWidget* child(const char* name) const {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
  }

  // Declared before the window and so destroyed after it: the folder outlives the window that was
  // given its path.
  QTemporaryDir promoFolder;
  RantWindow window;
};

TEST_F(ClassicLayout, EveryControlKeepsItsStoredPlace) {
  ASSERT_EQ(window.currentStyle().id, classicStyle().id);
  for (const StoredPlace& stored : kStoredLayout) {
    QWidget* control = child(stored.control);
    ASSERT_NE(control, nullptr) << stored.control;
    EXPECT_TRUE(control->isVisible()) << stored.control;
    const QRect place(control->mapTo(window.clientArea(), QPoint(0, 0)), control->size());
    EXPECT_EQ(place, stored.place) << stored.control;
  }
}

// Back after another style, the classic one is laid out as before.
TEST_F(ClassicLayout, TabWalksTheStoredOrderAgainAfterAnotherStyle) {
  const auto tabStops = [this] {
    QStringList stops;
    QWidget* start = child("openFolderButton");
    QWidget* stop = start;
    do {
      // Strong and wheel focus include the TabFocus bit, so the mask accepts them too. Labels and
      // hidden widgets stay in Qt's chain and are stepped over.
      if ((stop->focusPolicy() & Qt::TabFocus) && stop->isVisible()) {
        auto* item = qobject_cast<QRadioButton*>(stop);
        stops << (item != nullptr ? item->text() : stop->objectName());
      }
      stop = stop->nextInFocusChain();
    } while (stop != start);
    return stops;
  };
  const QStringList stored{QStringLiteral("openFolderButton"),
                           QStringLiteral("styleButton"),
                           QStringLiteral("男"),
                           QStringLiteral("女"),
                           QStringLiteral("rantPane"),
                           QStringLiteral("answerEdit_profession"),
                           QStringLiteral("answerEdit_since"),
                           QStringLiteral("answerEdit_opinion"),
                           QStringLiteral("answerEdit_event"),
                           QStringLiteral("answerEdit_hobby"),
                           QStringLiteral("composeButton"),
                           QStringLiteral("resetButton")};
  EXPECT_EQ(tabStops(), stored);

  const QString other = builtinStyles().at(1).id;
  ASSERT_TRUE(window.chooseStyle(other));
  // The hobby box must be gone, or the checks below could pass on controls that had simply stayed
  // in place.
  EXPECT_EQ(child("answerEdit_hobby"), nullptr);
  ASSERT_TRUE(window.chooseStyle(classicStyle().id));
  EXPECT_EQ(tabStops(), stored);
  for (const StoredPlace& stored : kStoredLayout) {
    QWidget* control = child(stored.control);
    ASSERT_NE(control, nullptr) << stored.control;
    EXPECT_EQ(QRect(control->mapTo(window.clientArea(), QPoint(0, 0)), control->size()),
              stored.place)
        << stored.control;
  }
}

}  // namespace
