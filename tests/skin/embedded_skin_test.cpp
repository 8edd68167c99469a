// The skin the program carries, checked against the layout and values the window relies on.
#include <gtest/gtest.h>

#include <QObject>

#include "common/image_of_format.h"
#include "skin/embedded_skin.h"
#include "skin/mask_region.h"
#include "skin/skin_container.h"
#include "skin/skin_image.h"
#include "skin/skin_list.h"
#include "skin/skin_loader.h"
#include "skin/skin_store.h"

namespace vornaxel {
namespace {

// Reads a little-endian integer of the given number of bytes. It starts at the highest byte and
// shifts each lower one in, so the bytes 18 00 give 24. The cast to unsigned char matters: a plain
// char of 0x80 or more could be negative and its sign bits would overwrite what was already
// gathered. The range is not checked here, so callers compare the size first.
int bmpInt(QByteArrayView bmp, int offset, int bytes) {
  int v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bmp[offset + i]);
  return v;
}

// Takes the container apart once, on the first call, and keeps the parts for the rest of the run.
// The tests hold views and references into this object, which is why it is static and handed out
// as const: whichever test runs first sees the same data as the last.
const SkinImageParts& embeddedImage() {
  static const SkinImageParts image =
      readSkinImage(inflateSkinImage(readSkinContainer(embeddedSkinContainer())));
  return image;
}

// Built once from the same parts embeddedImage() holds, so a test may compare raw bytes from one
// with decoded values from the other and know both come from one read.
const SkinData& embeddedSkin() {
  static const SkinData skin = buildSkinData(embeddedImage());
  return skin;
}

// Makes a QRect from edges, with the right and bottom edge just outside the rectangle. r(4, 27,
// 281, 206) is 277 wide and 179 high, and its last pixel is at 280,205. QRect's constructor from
// two points counts its second point as inside, so the two forms differ by one.
QRect r(int l, int t, int rr, int b) { return QRect(l, t, rr - l, b - t); }

// The container is an 8-byte head followed by a zlib stream. The head holds two little-endian
// 4-byte numbers, the version and then the length of what follows.
TEST(EmbeddedSkin, ContainerIsVersion3WithALevel9Stream) {
  const QByteArrayView container = embeddedSkinContainer();
  ASSERT_GT(container.size(), 8);
  EXPECT_EQ(bmpInt(container.toByteArray(), 0, 4), 3);
  // The stored length leaves out the head itself, hence the 8 taken off the whole size. A
  // container cut short or with bytes left over at the end fails here.
  EXPECT_EQ(bmpInt(container.toByteArray(), 4, 4), container.size() - 8);
  // A zlib stream begins with two header bytes: 0x78 stands for deflate with a 32 KB window, and
  // 0xDA after it marks the highest compression level.
  EXPECT_EQ(static_cast<unsigned char>(container[8]), 0x78);
  EXPECT_EQ(static_cast<unsigned char>(container[9]), 0xDA);
  EXPECT_EQ(embeddedImage().version, 3);
  // The size counted when it was packed is the one the stream inflates to.
  EXPECT_EQ(embeddedSkinImageSize(), inflateSkinImage(readSkinContainer(container)).size());
}

// Works in two passes. The first reads each stored bitmap's header and checks its size to the
// byte; the second decodes the same bytes again and compares them with the pictures in the built
// skin. Both passes walk the same list of cases, so its order must stay main, mask, then the
// active pictures.
TEST(EmbeddedSkin, PicturesHaveTheirSizesAndDepths) {
  const SkinImageParts& image = embeddedImage();
  EXPECT_TRUE(image.inactiveBmp.isEmpty());
  struct Case {
    const char* name;
    QByteArrayView bmp;
    int width, height, bpp;
  };
  // Starts with the two pictures that have fields of their own; the eight active ones are appended
  // below, which makes ten.
  std::vector<Case> cases = {{"main", image.mainBmp, 285, 210, 24},
                             {"mask", image.maskBmp, 285, 210, 8}};
  // The position in this table is the picture index used by the rest of the skin: caption buttons
  // draw from 0, controls from 4, and the MDI background is 5. The views are left empty here and
  // filled in from the image by position.
  const Case active[] = {{"active", {}, 75, 263, 24},    {"hintwindow", {}, 28, 21, 24},
                         {"pw", {}, 93, 55, 24},         {"menuitems", {}, 132, 126, 24},
                         {"controls", {}, 556, 410, 24}, {"mdibg", {}, 219, 178, 24},
                         {"pwmask", {}, 93, 55, 4},      {"hintwindowmask", {}, 28, 21, 1}};
  // Must stop the test when it fails, because the loop below indexes eight pictures without a
  // further check.
  ASSERT_EQ(image.activeBmps.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    // A copy, since the table is const and the view still has to be set. Only the view is stored,
    // so the bytes stay owned by embeddedImage().
    Case c = active[i];
    c.bmp = image.activeBmps[i];
    cases.push_back(c);
  }
  for (const Case& c : cases) {
    // 54 bytes are the 14-byte file header and the 40-byte info header of a BMP. With that many
    // present, the header reads below, the last of which ends at byte 34, stay inside the data.
    ASSERT_GE(c.bmp.size(), 54) << c.name;
    // The offsets are those of the BMP headers: width at 18, height at 22, bits per pixel at 28
    // and compression at 30, where 0 means plain uncompressed rows. The size worked out below
    // holds only for uncompressed rows.
    EXPECT_EQ(bmpInt(c.bmp, 18, 4), c.width) << c.name;
    EXPECT_EQ(bmpInt(c.bmp, 22, 4), c.height) << c.name;
    EXPECT_EQ(bmpInt(c.bmp, 28, 2), c.bpp) << c.name;
    EXPECT_EQ(bmpInt(c.bmp, 30, 4), 0) << c.name;
    // BMP rows are padded to a multiple of 4 bytes. The main picture needs 285 * 24 = 6840 bits,
    // or 855 bytes; (6840 + 31) / 32 is 214 words, so a row takes 856.
    const int rowBytes = (c.width * c.bpp + 31) / 32 * 4;
    // Pictures of 8 bits or fewer carry a colour table of 4 bytes for each possible value: 1024
    // bytes at 8 bits, 64 at 4 and 8 at 1. Those of 24 bits have none.
    const int palette = c.bpp <= 8 ? 4 << c.bpp : 0;
    // Exact equality rules out both missing rows and trailing bytes. For the mask it is 54 + 1024
    // + 288 * 210 = 61558.
    EXPECT_EQ(c.bmp.size(), 54 + palette + rowBytes * c.height) << c.name;
  }

  const SkinData& skin = embeddedSkin();
  // Lines the decoded pictures up with the cases by position. These are pointers into the skin, so
  // the loop below has to take each picture by reference; the address of a loop copy would be dead
  // by the time it is read.
  std::vector<const QImage*> decoded{&skin.mainPicture, &skin.maskPicture};
  for (const QImage& picture : skin.activePictures) decoded.push_back(&picture);
  ASSERT_EQ(decoded.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Compares whole images, pixels included, against a fresh decode of the stored bytes. A
    // picture put in the wrong slot would show up here even if it had the right size.
    EXPECT_EQ(*decoded[i], readImageOfFormat(cases[i].bmp, "bmp")) << cases[i].name;
  }
  EXPECT_EQ(skin.mainPicture.size(), QSize(285, 210));
  EXPECT_EQ(skin.maskPicture.size(), QSize(285, 210));
  ASSERT_NE(skin.activePicture(4), nullptr);
  EXPECT_EQ(skin.activePicture(4)->size(), QSize(556, 410));
  // Indices run from 0 to 7. One past the end gives null, not a crash, and callers are expected to
  // test for it as the loops further down do.
  EXPECT_EQ(skin.activePicture(8), nullptr);
}

TEST(EmbeddedSkin, ClientAreaIsLightBlueAndMaskRoundsTheCorners) {
  const SkinData& skin = embeddedSkin();
  EXPECT_EQ(skin.mainPicture.pixelColor(140, 110), QColor(0xE3, 0xEE, 0xFD));
  // Corners cut 4, 2, 1 and 1 pixels from the four outermost rows: white outside, black in.
  const QImage& mask = skin.maskPicture;
  // One entry for each row counted inward from the top or bottom edge, giving how many pixels are
  // cut at each end. Row 0 has x = 3 as its last white pixel on the left and x = 4 as its first
  // black one.
  const int cut[] = {4, 2, 1, 1};
  for (int row = 0; row < 4; ++row) {
    // The corners are symmetrical, so one entry covers four of them: row y is mirrored to 209 - y
    // and column x to 284 - x, the last row and column of a picture 285 by 210. For row 0 the
    // right side is white at 281 and black at 280.
    for (int y : {row, 209 - row}) {
      for (int x : {cut[row] - 1, 284 - (cut[row] - 1)}) {
        EXPECT_EQ(qGray(mask.pixel(x, y)), 255) << x << "," << y;
      }
      for (int x : {cut[row], 284 - cut[row]}) {
        EXPECT_EQ(qGray(mask.pixel(x, y)), 0) << x << "," << y;
      }
    }
  }
  // The fifth row is not cut at all, which shows that the rounding ends after four rows.
  EXPECT_EQ(qGray(mask.pixel(0, 4)), 0);
  EXPECT_EQ(qGray(mask.pixel(142, 105)), 0);
  // The window's shape comes worked out with the skin: the mask's region, and the stored
  // repeat area (4,3 to 281,205) moved clear of the rounded top corners.
  EXPECT_EQ(skin.maskRegion, regionOfMask(mask));
  // Both points are inside the rectangle here, so it equals r(4, 4, 281, 206). Against the stored
  // area, the top edge has moved down by one and the right edge in by one, while left and bottom
  // are unchanged. FormInfo keeps the stored value, checked in GlobalSections.
  EXPECT_EQ(skin.maskRepeatArea, QRect(QPoint(4, 4), QPoint(280, 205)));
}

// Checks the skin's text at three levels: the two object lists with their kinds, the order of its
// sections, and the number of descriptions built from them. Order is compared too, so moving an
// entry in the skin means moving it here.
TEST(EmbeddedSkin, SectionsAndListsAsStored) {
  const std::vector<std::string> controls = {"button",
                                             "toolpanel",
                                             "toolbutton",
                                             "checkbox",
                                             "gauge",
                                             "vgauge",
                                             "radiobox",
                                             "panel",
                                             "label",
                                             "trackbar",
                                             "htrackbar",
                                             "grid",
                                             "tab",
                                             "edit",
                                             "memo",
                                             "hscrollbar",
                                             "vscrollbar",
                                             "listbox",
                                             "combobox",
                                             "checklistbox",
                                             "spinedit",
                                             "groupbox",
                                             "stdlabel",
                                             "statuspanel",
                                             "statusbar",
                                             "buttonedit",
                                             "vupdown",
                                             "hupdown",
                                             "captionlistbox",
                                             "captionchecklistbox",
                                             "captioncombobox",
                                             "controlbar",
                                             "mainmenubar",
                                             "vsplitter",
                                             "hsplitter",
                                             "resizebutton",
                                             "bothhscrollbar",
                                             "bigtoolpanel",
                                             "bigtoolbutton",
                                             "toolmenubutton",
                                             "toolmenutrackbutton",
                                             "bigtoolmenubutton",
                                             "bigtoolmenutrackbutton",
                                             "scrollbox",
                                             "listview",
                                             "treeview",
                                             "statusgauge",
                                             "richedit",
                                             "expanel",
                                             "slider",
                                             "bevel",
                                             "statusedit",
                                             "statusbuttonedit",
                                             "statusspinedit",
                                             "statuscombobox",
                                             "toolcombobox",
                                             "toolspinedit",
                                             "tooledit",
                                             "toolbuttonedit",
                                             "resizetoolpanel",
                                             "resizetoolbutton",
                                             "combobutton",
                                             "vtracktoolbutton",
                                             "htracktoolbutton"};
  // Paired with the names above by position, so the two tables must be edited together. Several
  // names share a kind: toolbutton is a button, and statusgauge is a gauge.
  const std::vector<std::string> controlKinds = {
      "button",     "panel",        "button",      "checkradio", "gauge",      "gauge",
      "checkradio", "panel",        "label",       "trackbar",   "trackbar",   "grid",
      "tab",        "edit",         "memo",        "scrollbar",  "scrollbar",  "listbox",
      "combobox",   "checklistbox", "spinedit",    "panel",      "stdlabel",   "label",
      "panel",      "edit",         "updown",      "updown",     "listbox",    "checklistbox",
      "combobox",   "controlbar",   "mainmenubar", "splitter",   "splitter",   "button",
      "scrollbar",  "panel",        "button",      "menubutton", "menubutton", "menubutton",
      "menubutton", "scrollbox",    "listview",    "treeview",   "gauge",      "richedit",
      "expanel",    "slider",       "bevel",       "edit",       "edit",       "spinedit",
      "combobox",   "combobox",     "spinedit",    "edit",       "edit",       "panel",
      "button",     "button",       "button",      "button"};
  const std::vector<ObjectListEntry> objects = {{"closebutton", "stdbutton"},
                                                {"maxbutton", "stdbutton"},
                                                {"minbutton", "stdbutton"},
                                                {"rollupbutton", "stdbutton"},
                                                {"sysmenubutton", "stdbutton"},
                                                {"caption", "caption"},
                                                {"menuitem", "menuitem"},
                                                {"mainmenubaritem", "mainmenubaritem"},
                                                {"menubarsysmenubutton", "mainmenubarbutton"},
                                                {"menubarclosebutton", "mainmenubarbutton"},
                                                {"menubarmaxbutton", "mainmenubarbutton"},
                                                {"menubarminbutton", "mainmenubarbutton"},
                                                {"traybutton", "stdbutton"}};

  const SkinData& skin = embeddedSkin();
  // Both tables must have 64 entries before the loop below joins them by index.
  ASSERT_EQ(controls.size(), 64u);
  ASSERT_EQ(controlKinds.size(), 64u);
  EXPECT_EQ(skin.text.section("SKINOBJECTS")->objectList(), objects);
  std::vector<ObjectListEntry> controlEntries;
  for (std::size_t i = 0; i < 64; ++i) controlEntries.push_back({controls[i], controlKinds[i]});
  EXPECT_EQ(skin.text.section("SKINCONTROLS")->objectList(), controlEntries);

  // The expected order is the seven general sections, the sections of the objects in list order,
  // the SKINCONTROLS list, and then the controls. That makes 7 + 13 + 1 + 64 = 85.
  std::vector<std::string> order = {"VERSION",    "PICTURES",   "FORMINFO",   "POPUPWINDOW",
                                    "HINTWINDOW", "SKINCOLORS", "SKINOBJECTS"};
  // Stops one short of the end because the last object, traybutton, is added by name on the line
  // after the loop.
  for (std::size_t i = 0; i < objects.size() - 1; ++i) order.push_back(objects[i].name);
  order.push_back("traybutton");
  order.push_back("SKINCONTROLS");
  order.insert(order.end(), controls.begin(), controls.end());
  std::vector<std::string> names;
  for (const SkinSection& s : skin.text.sections()) names.push_back(s.name());
  EXPECT_EQ(names.size(), 85u);
  EXPECT_EQ(names, order);

  // Each list entry has to end up as one description: 13 objects and 64 controls, the same counts
  // as in the lists above.
  EXPECT_EQ(skin.objects.size(), 13u);
  EXPECT_EQ(skin.controls.size(), 64u);
  EXPECT_TRUE(embeddedImage().text.endsWith("\r\n"));
  // A CRLF pair holds exactly one line feed, so equal counts mean that no line ends in a bare line
  // feed.
  EXPECT_EQ(embeddedImage().text.count("\r\n"), embeddedImage().text.count('\n'));
}

TEST(EmbeddedSkin, GlobalSections) {
  const SkinData& skin = embeddedSkin();
  // This is the version given in the skin's own text. It is separate from the container version,
  // which is 3.
  EXPECT_EQ(skin.version.ver, "1");
  EXPECT_FALSE(skin.version.skinName.empty());
  EXPECT_TRUE(skin.version.skinComments.empty());

  const SkinSection& pictures = *skin.text.section("PICTURES");
  EXPECT_EQ(pictures.text("picture"), "main.bmp");
  EXPECT_EQ(pictures.text("inactivepicture", "x"), "");
  EXPECT_EQ(pictures.text("mask"), "mask.bmp");
  // The order of this list fixes the picture indices, so it has to match the order of the bitmaps
  // checked in PicturesHaveTheirSizesAndDepths. Counting from 0, controls.bmp is 4 and pwmask.bmp
  // is 6.
  EXPECT_EQ(
      pictures.list("activepictures"),
      (std::vector<std::string>{"active.bmp", "hintwindow.bmp", "pw.bmp", "menuitems.bmp",
                                "controls.bmp", "mdibg.bmp", "pwmask.bmp", "hintwindowmask.bmp"}));

  const FormInfo& f = skin.formInfo;
  EXPECT_EQ(f.points.leftTop, QPoint(9, 29));
  EXPECT_EQ(f.points.rightTop, QPoint(274, 30));
  EXPECT_EQ(f.points.leftBottom, QPoint(8, 200));
  EXPECT_EQ(f.points.rightBottom, QPoint(274, 200));
  EXPECT_EQ(f.clientRect, r(4, 27, 281, 206));
  // No active picture has index -1, whereas the index on the next line, 5, picks mdibg.bmp.
  EXPECT_EQ(f.bgPictureIndex, -1);
  EXPECT_EQ(f.mdiBgPictureIndex, 5);
  // One check for four flags: it fails if any of them is set, though the message will not say
  // which.
  EXPECT_FALSE(f.leftStretch || f.rightStretch || f.topStretch || f.bottomStretch);
  // The area just as stored. SkinData::maskRepeatArea is derived from it and differs by a pixel at
  // the top and right, so the two should not be made equal.
  EXPECT_EQ(f.maskRectArea, r(4, 3, 282, 206));
  EXPECT_EQ(f.hitTestLeftTop, QPoint(7, 6));
  EXPECT_EQ(f.hitTestRightTop, QPoint(279, 8));
  EXPECT_EQ(f.hitTestLeftBottom, QPoint(9, 202));
  EXPECT_EQ(f.hitTestRightBottom, QPoint(276, 203));
  EXPECT_TRUE(f.buttonsRect.isEmpty());
  EXPECT_EQ(f.captionRect, r(3, 5, 282, 24));
  EXPECT_EQ(f.buttonsOffset, 2);
  EXPECT_FALSE(f.buttonsInLeft);
  EXPECT_FALSE(f.mainMenuPopupUp);
  EXPECT_EQ(f.borderWidth, 3);
  EXPECT_FALSE(f.autoRenderingInactiveImage);
  EXPECT_EQ(f.inactiveEffect, "iegrayscale");
  EXPECT_EQ(f.formMinWidth, 200);

  const SkinColors& c = skin.colors;
  // The same colour as the client area in the main picture, sampled in
  // ClientAreaIsLightBlueAndMaskRoundsTheCorners. A change to one without the other would let a
  // plain button face stand out against the window.
  EXPECT_EQ(c.btnFace, QColor(0xE3, 0xEE, 0xFD));
  EXPECT_EQ(c.btnText, QColor(Qt::black));
  EXPECT_EQ(c.window, QColor(Qt::white));
  EXPECT_EQ(c.windowText, QColor(Qt::black));
  EXPECT_EQ(c.highlight, QColor(0x50, 0x8F, 0xD0));
  EXPECT_EQ(c.highlightText, QColor(Qt::white));
  EXPECT_EQ(c.btnHighlight, QColor(Qt::white));
  EXPECT_EQ(c.btnShadow, QColor(0xAA, 0xBF, 0xDB));
}

TEST(EmbeddedSkin, Caption) {
  const CaptionDesc* c = embeddedSkin().findObject("caption")->caption();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->skinRect, r(5, 4, 280, 24));
  EXPECT_FALSE(c->skinRectInAPicture);
  // Measured from the caption's own corner, not the picture's. The caption is 275 by 20, so the
  // text stops one pixel short of its right edge and reaches its bottom edge.
  EXPECT_EQ(c->textRect, r(4, 2, 274, 20));
  EXPECT_EQ(c->font.name, "Arial");
  EXPECT_EQ(c->font.height, 16);
  EXPECT_EQ(c->font.style, (FontStyle{true, false, false, false}));
  EXPECT_EQ(c->font.color, QColor(0xBC, 0xD5, 0xF5));
  EXPECT_EQ(c->activeFontColor, QColor(0x3E, 0x6A, 0xAA));
  EXPECT_EQ(c->alignment, TextAlignment::LeftJustify);
  EXPECT_TRUE(c->shadow);
  EXPECT_EQ(c->shadowColor, QColor(Qt::white));
  EXPECT_EQ(c->activeShadowColor, QColor(Qt::white));
  EXPECT_FALSE(c->light);
  EXPECT_TRUE(c->frameRect.isEmpty() && c->activeFrameRect.isEmpty() && c->frameTextRect.isEmpty());
  EXPECT_FALSE(c->stretchEffect || c->morphing || c->inactiveAnimation || c->fullFrame);
  EXPECT_EQ(c->frameCount, 0);
  EXPECT_EQ(c->animateInterval, 20);
  EXPECT_TRUE(c->hint.empty());
}

// Covers the caption buttons of kind stdbutton; the menu bar's buttons have a kind of their own
// and are not in the table.
TEST(EmbeddedSkin, CaptionButtons) {
  struct Case {
    const char* section;
    SkinCommand command;
    const char* hint;
    // Places in the active picture with index 0. Each state has its own column, starting at x =
    // 50, 3 and 27 for the 21-pixel buttons, and the rows are 23 apart, so a wrong edge is easy to
    // spot against its neighbours.
    QRect normal, hover, down, restore, restoreHover, restoreDown;
    const char* morphKind;
  };
  // Stands for a button without restore glyphs. A default QRect has width and height 0 and
  // compares equal to r(0, 0, 0, 0), so a rectangle of all zeros passes as well.
  const QRect none;
  // The maximize and minimize buttons have the same three restore rectangles, so changing that
  // artwork affects both. Roll-up has a set of its own, and the other three have none.
  const Case cases[] = {
      {"closebutton", SkinCommand::Close, "Close", r(50, 2, 71, 23), r(3, 2, 24, 23),
       r(27, 2, 48, 23), none, none, none, "mkleftgradient"},
      {"maxbutton", SkinCommand::Maximize, "Maximize", r(50, 25, 71, 46), r(3, 25, 24, 46),
       r(27, 25, 48, 46), r(50, 48, 71, 69), r(3, 48, 24, 69), r(27, 48, 48, 69), "mkdefault"},
      {"minbutton", SkinCommand::Minimize, "Minimize", r(50, 71, 71, 92), r(3, 71, 24, 92),
       r(27, 71, 48, 92), r(50, 48, 71, 69), r(3, 48, 24, 69), r(27, 48, 48, 69), "mkdefault"},
      {"rollupbutton", SkinCommand::RollUp, "RollUp", r(50, 117, 71, 138), r(3, 117, 24, 138),
       r(27, 117, 48, 138), r(50, 140, 71, 161), r(3, 140, 24, 161), r(27, 140, 48, 161),
       "mkdefault"},
      {"sysmenubutton", SkinCommand::SysMenu, "System menu", r(36, 186, 50, 198),
       r(6, 186, 20, 198), r(21, 186, 35, 198), none, none, none, "mkdefault"},
      {"traybutton", SkinCommand::MinimizeToTray, "MinimizeToTray", r(50, 94, 71, 115),
       r(3, 94, 24, 115), r(27, 94, 48, 115), none, none, none, "mkdefault"},
  };
  for (const Case& c : cases) {
    const SkinObjectDesc* object = embeddedSkin().findObject(c.section);
    // An ASSERT ends the whole test, not just this round of the loop, so the buttons after a
    // missing one go unchecked until it is found.
    ASSERT_NE(object, nullptr) << c.section;
    const StdButtonDesc* b = object->stdButton();
    ASSERT_NE(b, nullptr) << c.section;
    EXPECT_EQ(b->command, c.command) << c.section;
    EXPECT_EQ(b->hint, c.hint) << c.section;
    EXPECT_EQ(b->activePictureIndex, 0) << c.section;
    EXPECT_TRUE(b->skinRectInAPicture) << c.section;
    EXPECT_EQ(b->skinRect, c.normal) << c.section;
    EXPECT_EQ(b->activeSkinRect, c.hover) << c.section;
    EXPECT_EQ(b->downRect, c.down) << c.section;
    EXPECT_EQ(b->restoreRect, c.restore) << c.section;
    EXPECT_EQ(b->restoreActiveRect, c.restoreHover) << c.section;
    EXPECT_EQ(b->restoreDownRect, c.restoreDown) << c.section;
    EXPECT_TRUE(b->inactiveSkinRect.isEmpty()) << c.section;
    EXPECT_TRUE(b->disableSkinRect.isEmpty()) << c.section;
    EXPECT_FALSE(b->morphing) << c.section;
    EXPECT_EQ(b->morphKind, c.morphKind) << c.section;
    EXPECT_EQ(b->glowLayerPictureIndex, -1) << c.section;
  }
}

// A table of what the controls have in common is checked first, then the fields that matter for
// one control alone. The face is a place in the controls picture; the points and the client
// rectangle are measured from the face's own corner.
TEST(EmbeddedSkin, ControlsTheWindowUses) {
  struct Case {
    const char* section;
    const char* kind;
    QRect face;
    // Rows that resize only horizontally leave the two lower points at 0,0; rows that resize both
    // ways give all four. The order is left top, right top, left bottom, right bottom.
    StretchPoints points;
    ResizeMode mode;
    QRect client;
    // The distance from each side of the face to the client rectangle, so it follows from the two.
    // The groupbox face is 59 by 47 and its client runs from 1,15 to 58,46, which leaves 1, 15, 1
    // and 1. Change a face or client here and this must change with it.
    QMargins insets;
    int fontHeight;
    QColor fontColor;
  };
  const QColor black(Qt::black);
  const Case cases[] = {
      {"panel",
       "panel",
       r(141, 4, 200, 56),
       {{5, 4}, {53, 6}, {6, 45}, {53, 46}},
       ResizeMode::Both,
       r(2, 2, 57, 50),
       {2, 2, 2, 2},
       12,
       black},
      {"groupbox",
       "panel",
       r(352, 75, 411, 122),
       {{3, 19}, {54, 20}, {4, 41}, {54, 43}},
       ResizeMode::Both,
       r(1, 15, 58, 46),
       {1, 15, 1, 1},
       14,
       QColor(0x3E, 0x6A, 0xAA)},
      {"radiobox",
       "checkradio",
       r(59, 62, 92, 81),
       {{5, 8}, {27, 8}, {0, 0}, {0, 0}},
       ResizeMode::Horizontal,
       r(2, 2, 31, 17),
       {2, 2, 2, 2},
       14,
       black},
      {"label",
       "label",
       r(98, 10, 134, 29),
       {{4, 7}, {31, 8}, {0, 0}, {0, 0}},
       ResizeMode::Horizontal,
       r(3, 2, 33, 17),
       {3, 2, 3, 2},
       14,
       black},
      {"edit",
       "edit",
       r(225, 98, 282, 119),
       {{4, 10}, {51, 11}, {0, 0}, {0, 0}},
       ResizeMode::Horizontal,
       r(3, 3, 54, 18),
       {3, 3, 3, 3},
       14,
       black},
      {"memo",
       "memo",
       r(67, 130, 126, 182),
       {{3, 3}, {55, 3}, {2, 48}, {56, 50}},
       ResizeMode::Both,
       r(2, 2, 57, 50),
       {2, 2, 2, 2},
       14,
       black},
      {"button",
       "button",
       r(458, 272, 500, 294),
       {{3, 9}, {35, 11}, {0, 0}, {0, 0}},
       ResizeMode::Horizontal,
       r(2, 2, 40, 20),
       {2, 2, 2, 2},
       14,
       black},
  };
  const QImage* controls = embeddedSkin().activePicture(4);
  ASSERT_NE(controls, nullptr);
  for (const Case& c : cases) {
    const SkinControlDesc* d = embeddedSkin().findControl(c.section);
    ASSERT_NE(d, nullptr) << c.section;
    EXPECT_EQ(d->kind, c.kind) << c.section;
    EXPECT_EQ(d->pictureIndex, 4) << c.section;
    EXPECT_EQ(d->maskPictureIndex, -1) << c.section;
    EXPECT_FALSE(d->leftStretch || d->topStretch || d->rightStretch || d->bottomStretch ||
                 d->stretchEffect)
        << c.section;
    EXPECT_EQ(d->skinRect, c.face) << c.section;
    // Guards against a rectangle that matches the table but reaches outside the 556 by 410
    // picture.
    EXPECT_TRUE(controls->rect().contains(d->skinRect)) << c.section;
    EXPECT_EQ(d->points.leftTop, c.points.leftTop) << c.section;
    EXPECT_EQ(d->points.rightTop, c.points.rightTop) << c.section;
    EXPECT_EQ(d->points.leftBottom, c.points.leftBottom) << c.section;
    EXPECT_EQ(d->points.rightBottom, c.points.rightBottom) << c.section;
    EXPECT_EQ(d->resizeMode, c.mode) << c.section;
    EXPECT_EQ(d->clientRect, c.client) << c.section;
    EXPECT_EQ(d->clientInsets, c.insets) << c.section;
    EXPECT_EQ(d->font.name, "Arial") << c.section;
    EXPECT_EQ(d->font.height, c.fontHeight) << c.section;
    EXPECT_EQ(d->font.style, FontStyle{}) << c.section;
    EXPECT_EQ(d->font.color, c.fontColor) << c.section;
  }

  // Dereferenced without a check because the loop above has already found this section or ended
  // the test. The same holds for the other controls below, so a control added here needs a row in
  // the table too.
  const SkinControlDesc& panel = *embeddedSkin().findControl("panel");
  EXPECT_TRUE(panel.captionRect.isEmpty());
  EXPECT_EQ(panel.alignment, TextAlignment::Center);
  EXPECT_EQ(panel.bgPictureIndex, -1);

  const SkinControlDesc& group = *embeddedSkin().findControl("groupbox");
  EXPECT_EQ(group.captionRect, r(1, 1, 58, 14));
  EXPECT_EQ(group.alignment, TextAlignment::Center);

  const SkinControlDesc& radio = *embeddedSkin().findControl("radiobox");
  // The active face is the same 33 by 19 as the normal one and lies 20 pixels below it.
  EXPECT_EQ(radio.activeSkinRect, r(59, 82, 92, 101));
  // The mark and the text share the face without overlapping: the mark's area ends at x = 18 and
  // the text starts at 19. The four mark images below are 15 by 15 each, so any of them fits in
  // this 16 by 17 area.
  EXPECT_EQ(radio.checkImageArea, r(2, 1, 18, 18));
  EXPECT_EQ(radio.textArea, r(19, 1, 33, 18));
  EXPECT_EQ(radio.checkImageRect, r(19, 59, 34, 74));
  EXPECT_EQ(radio.uncheckImageRect, r(4, 59, 19, 74));
  EXPECT_EQ(radio.activeCheckImageRect, r(54, 3, 69, 18));
  EXPECT_EQ(radio.activeUncheckImageRect, r(39, 3, 54, 18));
  EXPECT_EQ(radio.frameFontColor, QColor(Qt::black));
  EXPECT_EQ(radio.activeFontColor, QColor(Qt::black));
  EXPECT_EQ(radio.unenabledFontColor, QColor(0xCF, 0xDF, 0xF1));

  const SkinControlDesc& edit = *embeddedSkin().findControl("edit");
  EXPECT_EQ(edit.activeFontColor, QColor(Qt::black));
  EXPECT_EQ(edit.disabledFontColor, QColor(0xC9, 0xDD, 0xF4));
  // An empty rectangle means there is no face for this state. EveryRectangleLiesInItsPicture skips
  // such rectangles.
  EXPECT_TRUE(edit.activeSkinRect.isEmpty());

  const SkinControlDesc& memo = *embeddedSkin().findControl("memo");
  EXPECT_EQ(memo.bgColor, QColor(Qt::white));
  EXPECT_EQ(memo.activeBgColor, QColor(Qt::white));
  EXPECT_EQ(memo.activeFontColor, QColor(Qt::black));
  EXPECT_EQ(memo.disabledFontColor, QColor(Qt::black));

  const SkinControlDesc& button = *embeddedSkin().findControl("button");
  // The four faces are all 42 by 22, so the one set of stretch points and the one client rectangle
  // fit every state. The first three are stacked 26 pixels apart, and the disabled one is 45 to
  // the right of the normal one.
  EXPECT_EQ(button.activeSkinRect, r(458, 298, 500, 320));
  EXPECT_EQ(button.downSkinRect, r(458, 324, 500, 346));
  EXPECT_EQ(button.disabledSkinRect, r(503, 272, 545, 294));
  EXPECT_EQ(button.activeFontColor, QColor(Qt::black));
  EXPECT_EQ(button.downFontColor, QColor(Qt::black));
  EXPECT_EQ(button.disabledFontColor, QColor(0xC9, 0xDC, 0xF2));
  EXPECT_FALSE(button.showFocus);
  EXPECT_EQ(button.frameCount, 0);
}

// A wider but shallower check than the tables above: it goes through all controls and standard
// buttons and asks only that their rectangles stay inside the picture they name.
TEST(EmbeddedSkin, EveryRectangleLiesInItsPicture) {
  const SkinData& skin = embeddedSkin();
  for (const SkinControlDesc& d : skin.controls) {
    const QImage* picture = skin.activePicture(d.pictureIndex);
    // Some entries may have no picture or no face, and there is nothing to measure for them.
    if (!picture || d.skinRect.isEmpty()) continue;
    for (const QRect& face : {d.skinRect, d.activeSkinRect, d.downSkinRect, d.disabledSkinRect}) {
      // QRect::contains answers false for a null rectangle, so a state without a face has to be
      // skipped or it would count as outside.
      if (!face.isEmpty()) {
        EXPECT_TRUE(picture->rect().contains(face)) << d.name;
      }
    }
  }
  for (const SkinObjectDesc& o : skin.objects) {
    const StdButtonDesc* b = o.stdButton();
    if (!b) continue;
    const QImage* glyphs = skin.activePicture(b->activePictureIndex);
    // Stricter than for controls: a standard button must name a picture that exists, and the test
    // stops if it does not, since the picture is used right below.
    ASSERT_NE(glyphs, nullptr) << o.name;
    for (const QRect& g : {b->skinRect, b->activeSkinRect, b->downRect, b->restoreRect}) {
      if (!g.isEmpty()) {
        EXPECT_TRUE(glyphs->rect().contains(g)) << o.name;
      }
    }
  }
}

TEST(EmbeddedSkin, WindowSkinListAndStore) {
  QObject owner;
  const WindowSkin window = createWindowSkin(&owner);
  ASSERT_EQ(window.list->count(), 1);
  // The list entry holds the stream without the 8-byte head, so the bytes are compared from there
  // on.
  EXPECT_EQ(window.list->item(0).compressedImage, embeddedSkinContainer().sliced(8).toByteArray());
  // The same address, not only the same bytes: the entry has to point into the data the program
  // carries. constData() is used because a non-const data() could detach the array and make the
  // very copy this check looks for.
  EXPECT_EQ(window.list->item(0).compressedImage.constData(), embeddedSkinContainer().data() + 8)
      << "the embedded skin is copied";

  SkinStore& store = *window.store;
  EXPECT_EQ(store.skinList(), window.list);
  ASSERT_FALSE(store.isEmpty()) << store.lastError().toStdString();
  EXPECT_NE(store.skin()->findControl("panel"), nullptr);
}

// Started ahead, as the program does at start-up: the window's store takes that load, the same
// skin as a load of its own; the next window loads again.
TEST(EmbeddedSkin, LoadStartedAheadGivesTheSameSkin) {
  startLoadingEmbeddedSkin();
  startLoadingEmbeddedSkin();  // one load waits already
  QObject owner;
  // The order of these two calls matters. The first window takes the load that is waiting; the
  // second finds none and loads for itself.
  const WindowSkin ahead = createWindowSkin(&owner);
  const WindowSkin own = createWindowSkin(&owner);
  ASSERT_FALSE(ahead.store->isEmpty()) << ahead.store->lastError().toStdString();
  ASSERT_FALSE(own.store->isEmpty()) << own.store->lastError().toStdString();
  const SkinData& taken = *ahead.store->skin();
  const SkinData& loaded = *own.store->skin();
  // Two separate objects, which makes the comparisons below meaningful: if both stores shared one
  // skin, they would pass whatever it held.
  EXPECT_NE(&taken, &loaded);
  EXPECT_EQ(taken.mainPicture, loaded.mainPicture);
  EXPECT_EQ(taken.maskPicture, loaded.maskPicture);
  EXPECT_EQ(taken.activePictures, loaded.activePictures);
  // Controls and objects are compared by count only, while the pictures above are compared by
  // content.
  EXPECT_EQ(taken.controls.size(), loaded.controls.size());
  EXPECT_EQ(taken.objects.size(), loaded.objects.size());
  EXPECT_NE(ahead.store->skin()->findControl("panel"), nullptr);
}

}  // namespace
}  // namespace vornaxel
