/*
 * Checks how the skinned controls take their look from a skin: held heights, fonts, faces, marks
 * and the memo's menu. The usual path is to create a control on the host, set its geometry, bind
 * it to the store and, where input or exposure matters, show the host. Painting is verified by
 * grabbing a widget and comparing single pixels with the skin's picture at the rectangles its
 * sections name. Other tests cover a store that loads after binding and fonts chosen before
 * binding.
 */
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "skin/embedded_skin.h"
#include "skin/installed_fonts.h"
#include "skin/skin_list.h"
#include "skin/skin_store.h"
#include "skin/widgets/control_font.h"
#include "skin/widgets/skin_button.h"
#include "skin/widgets/skin_edit.h"
#include "skin/widgets/skin_font_scope.h"
#include "skin/widgets/skin_label.h"
#include "skin/widgets/skin_memo.h"
#include "skin/widgets/skin_panel.h"
#include "skin/widgets/skin_radio_group.h"
#include "skin/widgets/skin_radio_item.h"

namespace vornaxel {
namespace {

// Each test builds its controls on a host window with the program's own skin.
class SkinControls : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can use the store and
  // its skin without checking them again.
  void SetUp() override {
    ASSERT_FALSE(embeddedSkinContainer().isEmpty()) << "the build packed no skin";
    host = std::make_unique<QWidget>();
    host->resize(600, 500);
    skin = createWindowSkin(host.get());
    ASSERT_FALSE(skin.store->isEmpty()) << skin.store->lastError().toStdString();
  }

  // The name must be a section of the loaded skin, in its exact case, because the result is
  // dereferenced.
  const SkinControlDesc& section(const char* name) {
    const SkinControlDesc* found = skin.store->skin()->findControl(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // The rectangles in a section, such as skinRect, are used as coordinates in this picture.
  const QImage& controlsPicture() { return *skin.store->skin()->activePicture(4); }

  // What a widget shows at `at`, painted the way the screen would paint it.
  static QRgb shownPixel(QWidget* widget, QPoint at) { return widget->grab().toImage().pixel(at); }

  // Parent of the controls the tests create with a bare new; destroying it deletes them.
  std::unique_ptr<QWidget> host;
  WindowSkin skin;
};

// Hides the control's type behind functions, so that one test body can serve unrelated widget
// classes. `stored` is the size given before skinning, and `heldHeight` the height the skin then
// imposes.
struct HeldCase {
  const char* name;
  std::function<QWidget*(QWidget*)> make;
  std::function<void(QWidget*, SkinStore*)> bind;
  std::function<void(QWidget*, const std::string&)> rename;
  QSize stored;
  int heldHeight;
};

// The casts back to T are valid only for a widget made by the same case's `make`. T needs a
// constructor taking the parent, setSkinStore and setSkinSection.
template <typename T>
HeldCase heldCase(const char* name, QSize stored, int heldHeight) {
  return {name,
          [](QWidget* parent) { return new T(parent); },
          [](QWidget* w, SkinStore* s) { static_cast<T*>(w)->setSkinStore(s); },
          [](QWidget* w, const std::string& n) { static_cast<T*>(w)->setSkinSection(n); },
          stored,
          heldHeight};
}

// Uses WithParamInterface instead of TestWithParam, because SkinControls already brings in the
// ::testing::Test base.
class HeldHeights : public SkinControls, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldHeights, HeldOnceSkinnedAndStoredSizeWithoutSection) {
  const HeldCase& c = GetParam();
  QWidget* control = c.make(host.get());
  // Set before binding, so that the control has a stored size to return to later.
  control->setGeometry(QRect(QPoint(8, 144), c.stored));
  c.bind(control, skin.store);
  // Only the height is held: a label of 153 x 13 becomes 153 x 19 and keeps its width and
  // position.
  EXPECT_EQ(control->size(), QSize(c.stored.width(), c.heldHeight));
  EXPECT_EQ(control->pos(), QPoint(8, 144));
  // A later layout cannot undo the held height.
  control->setGeometry(QRect(QPoint(8, 144), c.stored));
  EXPECT_EQ(control->height(), c.heldHeight);
  EXPECT_EQ(control->font().family(), installedFamily(QStringLiteral("Arial")));
  EXPECT_EQ(control->font().pixelSize(), defaultControlFont().pixelSize());
  EXPECT_FALSE(control->font().bold());

  // Names compare with case: "Label" is no section, so the control goes back to its stored
  // size and default font.
  std::string capitalised = c.name;
  capitalised[0] = static_cast<char>(std::toupper(capitalised[0]));
  // The store stays bound; only the section lookup fails now. That alone must release the held
  // height and the skin's font.
  c.rename(control, capitalised);
  EXPECT_EQ(control->size(), c.stored);
  EXPECT_EQ(control->font(), installedDefaultControlFont());
}

// The held height works in both directions: the label grows from 13 to 19, while the button
// shrinks from 25 to 22. The case's name becomes part of the test's name, so it must stay
// alphanumeric and unique.
INSTANTIATE_TEST_SUITE_P(Table, HeldHeights,
                         ::testing::Values(heldCase<SkinLabel>("label", {153, 13}, 19),
                                           heldCase<SkinEdit>("edit", {153, 18}, 21),
                                           heldCase<SkinButton>("button", {75, 25}, 22)),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkinControls, ControlBoundBeforeTheStoreLoadsTakesTheSkinOnTheLoadNotice) {
  SkinList list;
  list.addItem().setSkin(embeddedSkinContainer());
  // Declared after the list, so it is destroyed before the list it refers to.
  SkinStore store;
  auto* label = new SkinLabel(host.get());
  label->setGeometry(8, 144, 153, 13);
  // The store is still empty, so binding leaves the label unskinned at its stored height.
  label->setSkinStore(&store);
  EXPECT_FALSE(label->isSkinned());
  EXPECT_EQ(label->height(), 13);
  // Loads the skin. The label is not bound again, so the change below can only come from the
  // store's notice.
  store.setSkinList(&list);
  ASSERT_FALSE(store.isEmpty());
  EXPECT_TRUE(label->isSkinned());
  EXPECT_EQ(label->height(), 19);
}

// Built while the window's skin is in scope, controls start in their section's font, before
// any binding; outside the scope, or without their section, they start in their stored font.
TEST_F(SkinControls, ControlsBuiltInASkinFontScopeStartInTheirSkinFont) {
  const QFont skinFont = installedControlFont(QStringLiteral("Arial"), 14);
  SkinMemo* scopedMemo = nullptr;
  SkinRadioGroup* group = nullptr;
  {
    // Active until the closing brace. Only controls constructed in this block can pick up the
    // skin's font.
    const SkinFontScope fonts(skin.store);
    scopedMemo = new SkinMemo(host.get());
    group = new SkinRadioGroup(host.get());
    // The item buttons need the font as well, so the items are set while the scope is active.
    group->setItems({QStringLiteral("a"), QStringLiteral("b")});
    auto* edit = new SkinEdit(host.get());
    EXPECT_EQ(edit->font(), skinFont);
  }
  // The scope has ended, yet the font stays. The memo is also still unskinned, which shows that
  // the font came from construction and not from binding.
  EXPECT_EQ(scopedMemo->font(), skinFont);
  EXPECT_EQ(group->itemButton(1)->font(), skinFont);
  EXPECT_FALSE(scopedMemo->isSkinned());

  auto* storedMemo = new SkinMemo(host.get());
  EXPECT_EQ(storedMemo->font(), installedControlFont(QStringLiteral("Tahoma"), -13, /*bold=*/true));
  SkinList noSkin;
  SkinStore emptyStore;
  emptyStore.setSkinList(&noSkin);
  // A scope over a store without a skin must act like no scope at all, so the memo starts in its
  // bold stored font.
  const SkinFontScope empty(&emptyStore);
  const SkinMemo* unskinnedMemo = new SkinMemo(host.get());
  EXPECT_TRUE(unskinnedMemo->font().bold());
}

TEST_F(SkinControls, MemoTakesFaceAndFontButKeepsItsRed) {
  auto* memo = new SkinMemo(host.get());
  memo->setGeometry(200, 64, 361, 353);
  // The stored font is bold, which makes the non-bold check after binding meaningful.
  EXPECT_TRUE(memo->font().bold());
  memo->setSkinStore(skin.store);
  host->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  EXPECT_EQ(memo->font().family(), installedFamily(QStringLiteral("Arial")));
  EXPECT_EQ(memo->font().pixelSize(), defaultControlFont().pixelSize());
  EXPECT_FALSE(memo->font().bold());
  EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(Qt::red));
  // Unlike the label, edit and button, the memo keeps its full stored size when skinned.
  EXPECT_EQ(memo->size(), QSize(361, 353));
  // The background is the face: its top-left corner pixel shows at the viewport's corner.
  const SkinControlDesc& memoSection = section("memo");
  // The grab is in the memo's coordinates, so the viewport's origin is mapped there first; a
  // border around the viewport would otherwise shift the sample.
  const QPoint corner = memo->viewport()->mapTo(memo, QPoint(0, 0));
  EXPECT_EQ(shownPixel(memo, corner), controlsPicture().pixel(memoSection.skinRect.topLeft()));
}

// From the keyboard the memo's menu opens below the text cursor's line, or at the pane's edge
// when the cursor is scrolled out of view; and once, where the platform turns the Menu key into a
// context menu event of its own as well.
TEST_F(SkinControls, MemoMenuFromTheKeyboardOpensOnceAtTheTextCursor) {
  auto* memo = new SkinMemo(host.get());
  memo->setGeometry(200, 64, 361, 353);
  QStringList lines;
  // Enough lines to overflow the 353 pixel high memo, so that the cursor can be scrolled out of
  // view.
  for (int i = 0; i < 200; ++i) {
    lines << QStringLiteral("第%1行").arg(i);
  }
  memo->setPlainText(lines.join(QLatin1Char('\n')));
  QMenu menu;
  menu.addAction(QStringLiteral("复制"));
  memo->setPopupMenu(&menu);
  host->show();
  host->activateWindow();
  // Keyboard focus needs an active window, so this wait comes before setFocus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
  memo->setFocus();

  // The platform's event names where the pointer happens to be, far from the cursor.
  const auto platformEvent = [memo] {
    // A menu that trusted the event's position would open at (0, 0) and fail the position check
    // below.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(memo, &event);
  };
  struct Opening {
    const char* name;
    std::function<void()> open;
  };
  // The last two entries deliver the key and the event for a single key press, in either order.
  // Both must still open the menu just once.
  const Opening openings[] = {
      {"Shift+F10", [memo] { QTest::keyClick(memo, Qt::Key_F10, Qt::ShiftModifier); }},
      {"Menu key", [memo] { QTest::keyClick(memo, Qt::Key_Menu); }},
      {"platform's event alone", platformEvent},
      {"Menu key, then the platform's event",
       [&] {
         QTest::keyClick(memo, Qt::Key_Menu);
         platformEvent();
       }},
      {"platform's event, then the Menu key",
       [&] {
         platformEvent();
         QTest::keyClick(memo, Qt::Key_Menu);
       }},
  };
  const QRect pane = memo->viewport()->rect();
  struct Place {
    const char* name;
    std::function<void()> put;
    // A function and not a point, because the cursor's rectangle is known only after `put` has
    // moved and scrolled.
    std::function<QPoint()> expected;
  };
  const Place places[] = {
      {"cursor at the start", [memo] { memo->moveCursor(QTextCursor::Start); },
       [memo] { return memo->cursorRect().bottomLeft() + QPoint(0, 1); }},
      {"cursor at the end, scrolled back to the top",
       [memo, pane] {
         memo->moveCursor(QTextCursor::End);
         memo->verticalScrollBar()->setValue(0);
         // Guards the premise: with the cursor still visible, this place would not test the
         // fallback to the pane's edge.
         EXPECT_GT(memo->cursorRect().top(), pane.bottom()) << "the cursor is still in view";
       },
       [memo, pane] { return QPoint(memo->cursorRect().left(), pane.bottom()); }},
  };
  // Two places times five ways of opening give ten openings, all on the same memo and menu.
  for (const Place& place : places) {
    place.put();
    for (const Opening& opening : openings) {
      SCOPED_TRACE(std::string(place.name) + ", " + opening.name);
      // Created anew for each opening, so its count starts at zero.
      QSignalSpy shown(&menu, &QMenu::aboutToShow);
      opening.open();
      // Checked after `open` returns, so the menu has to open without blocking. For the double
      // deliveries it also shows that the second one did not close the menu.
      EXPECT_TRUE(menu.isVisible());
      EXPECT_EQ(shown.count(), 1);
      EXPECT_EQ(menu.pos(), memo->viewport()->mapToGlobal(place.expected()));
      // Each opening must start from a closed menu, or the next one would find it already visible.
      menu.hide();
    }
  }
}

TEST_F(SkinControls, ButtonShowsNormalHoverPressedAndDisabledFaces) {
  auto* button = new SkinButton(host.get());
  button->setGeometry(248, 464, 75, 25);
  button->setText(QStringLiteral("OK"));
  button->setSkinStore(skin.store);
  host->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  const SkinControlDesc& s = section("button");
  const QPoint probe(1, 1);  // in the face's kept left end
  // Compares one pixel at the same offset from the button's corner and from the face's corner.
  // This works because the face's left end is drawn unstretched.
  const auto faceShown = [&](const QRect& face) {
    return shownPixel(button, probe) == controlsPicture().pixel(face.topLeft() + probe);
  };

  const QRgb normal = controlsPicture().pixel(s.skinRect.topLeft() + probe);
  // If another face had the normal colour at the probe, a button stuck on its normal face would
  // still pass. The other faces are not compared with each other; currentFace() tells those apart.
  for (const QRect& other : {s.activeSkinRect, s.downSkinRect, s.disabledSkinRect}) {
    ASSERT_NE(controlsPicture().pixel(other.topLeft() + probe), normal) << "faces look alike";
  }
  EXPECT_EQ(button->currentFace(), SkinButton::Face::Normal);
  EXPECT_TRUE(faceShown(s.skinRect));

  // Sent to the window and not to the button, so that the hover arrives through the window's own
  // pointer handling.
  QTest::mouseMove(host->windowHandle(), button->geometry().center());
  EXPECT_EQ(button->currentFace(), SkinButton::Face::Hover);
  EXPECT_TRUE(faceShown(s.activeSkinRect));

  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(button->currentFace(), SkinButton::Face::Pressed);
  EXPECT_TRUE(faceShown(s.downSkinRect));
  // Ends the press before the button is disabled, so the last check starts from a released button.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));

  button->setEnabled(false);
  EXPECT_EQ(button->currentFace(), SkinButton::Face::Disabled);
  EXPECT_TRUE(faceShown(s.disabledSkinRect));
}

TEST_F(SkinControls, RadioGroupCaptionBandAndFlatItems) {
  auto* group = new SkinRadioGroup(host.get());
  group->setGeometry(8, 64, 153, 65);
  group->setCaption(QStringLiteral("G"));
  group->setColumns(2);
  // Set before the item index, which refers to one of these items.
  group->setItems({QStringLiteral("A"), QStringLiteral("B")});
  group->setItemIndex(0);
  group->setSkinStore(skin.store);
  host->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  ASSERT_TRUE(group->isSkinned());

  // Items are laid out below the face's caption band, inside its client insets.
  const SkinControlDesc& g = section("groupbox");
  const QRect client = group->clientRect();
  // The group's client area is its full 153 x 65 less the section's insets, and the item
  // rectangles are computed from it.
  EXPECT_EQ(client, QRect(0, 0, 153, 65).marginsRemoved(g.clientInsets));
  EXPECT_EQ(group->itemButton(0)->geometry(), radioItemRect(client, 2, 2, 0));
  EXPECT_EQ(group->itemButton(1)->geometry(), radioItemRect(client, 2, 2, 1));

  // The chosen item shows the checked mark, the other the unchecked one.
  const SkinControlDesc& r = section("radiobox");
  // Repeats the placement the item must use: the face is centred vertically in the item, the
  // mark's area moves down with it, and the mark is centred in that area. If an item is 20 high
  // and its face 16, the area moves down by 2. Returns the pixel shown at the mark's centre and
  // the one expected from the picture.
  const auto markCentre = [&](QRadioButton* item, const QRect& mark) {
    const int faceTop = (item->height() - r.skinRect.height()) / 2;
    const QRect area = r.checkImageArea.translated(0, faceTop);
    const QPoint topLeft(area.left() + (area.width() - mark.width()) / 2,
                         area.top() + (area.height() - mark.height()) / 2);
    const QPoint centre = topLeft + QPoint(mark.width() / 2, mark.height() / 2);
    return std::pair(
        shownPixel(item, centre),
        controlsPicture().pixel(mark.topLeft() + QPoint(mark.width() / 2, mark.height() / 2)));
  };
  auto [checkedShown, checkedMark] = markCentre(group->itemButton(0), r.checkImageRect);
  EXPECT_EQ(checkedShown, checkedMark);
  auto [uncheckedShown, uncheckedMark] = markCentre(group->itemButton(1), r.uncheckImageRect);
  EXPECT_EQ(uncheckedShown, uncheckedMark);
  // Without this, an item drawing the wrong mark could still match.
  EXPECT_NE(checkedMark, uncheckedMark) << "marks the test cannot tell apart";

  // Clicking anywhere on the flat item chooses it.
  QTest::mouseClick(group->itemButton(1), Qt::LeftButton, {},
                    QPoint(group->itemButton(1)->width() - 3, 5));
  EXPECT_EQ(group->itemIndex(), 1);
  EXPECT_FALSE(group->itemButton(0)->isChecked());
}

TEST_F(SkinControls, PanelFaceFillsItsWholeSize) {
  auto* panel = new SkinPanel(host.get());
  panel->setGeometry(0, 0, 593, 49);
  panel->setSkinStore(skin.store);
  host->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  const SkinControlDesc& p = section("panel");
  const QImage shown = panel->grab().toImage();
  EXPECT_EQ(shown.pixel(0, 0), controlsPicture().pixel(p.skinRect.topLeft()));
  // The last pixel of a 593 x 49 panel is (592, 48), and QRect::bottomRight() is inclusive too.
  // Matching both opposite corners shows that the face spans the panel's whole width and height.
  EXPECT_EQ(shown.pixel(592, 48), controlsPicture().pixel(p.skinRect.bottomRight()));
}

}  // namespace
}  // namespace vornaxel
