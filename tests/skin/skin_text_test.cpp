/*
 * Checks the parsing of a skin's description text into named sections, and the typed reads built
 * on them. SkinText::parse splits the text into SkinSections; these give out strings, lists and
 * values with a default for a missing key, and functions such as readControl and readStdButton
 * assemble whole descriptions from one section. Most tests parse a literal text, while those on
 * defaults and insets build a SkinSection directly.
 */
#include <gtest/gtest.h>

#include "skin/skin_descriptions.h"
#include "skin/skin_text.h"

namespace vornaxel {
namespace {

// Holds the awkward cases on purpose: a key with an empty value, a list with a gap at 1, object
// entries with several colons or none, and counts that are huge or negative.
const char* const kText =
    "[VERSION]\r\n"
    "ver=1\r\n"
    "[PICTURES]\r\n"
    "Picture=main.bmp\r\n"
    "inactivepicture=\r\n"
    "activepicturescount=3\r\n"
    "0=a.bmp\r\n"
    "2=c.bmp\r\n"
    "[SKINOBJECTS]\r\n"
    "count=3\r\n"
    "0=closebutton:stdbutton\r\n"
    "1=odd:kind:with:colons\r\n"
    "2=nocolon\r\n"
    "[Huge]\r\n"
    "count=2147483647\r\n"
    "0=a:b\r\n"
    "[negative]\r\n"
    "listcount=-4\r\n"
    "[caption]\r\n"
    "textrect=4,2,274,20\r\n";

TEST(SkinText, SectionsInOrderAndNamesWithoutCase) {
  const SkinText text = SkinText::parse(kText);
  std::vector<std::string> names;
  for (const SkinSection& s : text.sections()) names.push_back(s.name());
  // Sections keep the spelling they were written with, although lookups ignore case.
  EXPECT_EQ(names, (std::vector<std::string>{"VERSION", "PICTURES", "SKINOBJECTS", "Huge",
                                             "negative", "caption"}));
  ASSERT_NE(text.section("pictures"), nullptr);
  EXPECT_EQ(text.section("pictures")->text("PICTURE"), "main.bmp");
  EXPECT_EQ(text.section("nothere"), nullptr);
  EXPECT_EQ(text.sectionOrEmpty("nothere").size(), 0u);
}

TEST(SkinText, PresentButEmptyDiffersFromMissing) {
  const SkinText text = SkinText::parse(kText);
  const SkinSection& pictures = *text.section("PICTURES");
  EXPECT_TRUE(pictures.contains("inactivepicture"));
  // The default "x" is for a missing key only; an empty value is returned as it is.
  EXPECT_EQ(pictures.text("inactivepicture", "x"), "");
  EXPECT_FALSE(pictures.contains("mask"));
  EXPECT_EQ(pictures.text("mask", "x"), "x");
}

TEST(SkinText, ListsAndObjectLists) {
  const SkinText text = SkinText::parse(kText);
  // The list's length comes from the key with "count" added, here activepicturescount=3. The
  // missing key 1 gives an empty string, so "c.bmp" keeps its index 2.
  EXPECT_EQ(text.section("PICTURES")->list("activepictures"),
            (std::vector<std::string>{"a.bmp", "", "c.bmp"}));
  EXPECT_TRUE(text.section("PICTURES")->list("nothing").empty());
  EXPECT_TRUE(text.section("negative")->list("list").empty());

  // An entry is split at its first colon, so the kind may contain further ones, and without a
  // colon the kind is empty.
  const auto objects = text.section("SKINOBJECTS")->objectList();
  EXPECT_EQ(objects,
            (std::vector<ObjectListEntry>{
                {"closebutton", "stdbutton"}, {"odd", "kind:with:colons"}, {"nocolon", ""}}));
  // A count the section cannot back stops at the keys it has.
  EXPECT_LE(text.section("huge")->objectList().size(), 2u);
}

TEST(SkinText, MissingKeysTakeTheirFormsDefaults) {
  const SkinSection empty;
  EXPECT_EQ(empty.integer("x"), 0);
  // A missing picture index is -1 and not 0, since 0 is the index of a list's first entry.
  EXPECT_EQ(empty.pictureIndex("pictureindex"), -1);
  EXPECT_FALSE(empty.flag("x"));
  EXPECT_EQ(empty.colour("x"), QColor(Qt::black));
  EXPECT_EQ(empty.point("x"), QPoint(0, 0));
  EXPECT_TRUE(empty.rect("x").isEmpty());
  EXPECT_EQ(empty.fontStyle("x"), FontStyle{});
  EXPECT_EQ(empty.fontHeight("fontheight"), 14);
  EXPECT_EQ(empty.alignment("alignment"), TextAlignment::Center);

  const StdButtonDesc button = readStdButton(empty);
  EXPECT_EQ(button.activePictureIndex, -1);
  EXPECT_EQ(button.command, SkinCommand::None);
  EXPECT_EQ(button.morphKind, "mkdefault");
  const CaptionDesc caption = readCaption(empty);
  EXPECT_EQ(caption.font.height, 14);
  EXPECT_EQ(caption.alignment, TextAlignment::Center);
  const FormInfo form = readFormInfo(empty);
  EXPECT_EQ(form.bgPictureIndex, -1);
  EXPECT_EQ(form.mdiBgPictureIndex, -1);
  EXPECT_TRUE(form.clientRect.isEmpty());
}

TEST(SkinText, JunkLinesAreSkipped) {
  // The value begins after the first equals sign, so it may contain another. The stray entry
  // before [A] creates no section, which is why A is still the first.
  const SkinText text = SkinText::parse(
      "stray=before any section\r\nnot an entry\r\n[A]\r\n; comment\r\nkey=value=more\r\n"
      "\r\n[B\r\nk=v\r\n");
  ASSERT_NE(text.section("A"), nullptr);
  EXPECT_EQ(text.section("A")->text("key"), "value=more");
  EXPECT_EQ(text.sections().front().name(), "A");
}

TEST(SkinText, RepeatedKeysAndSectionsKeepTheFirstValue) {
  // The later [a] is merged into A: its k loses to the earlier value, its j is new and is added,
  // and two sections remain.
  const SkinText text = SkinText::parse("[A]\r\nk=1\r\nK=2\r\n[B]\r\n[a]\r\nk=3\r\nj=4\r\n");
  ASSERT_EQ(text.sections().size(), 2u);
  EXPECT_EQ(text.section("A")->integer("k"), 1);
  EXPECT_EQ(text.section("A")->integer("j"), 4);
}

// The points are left top, right top, left bottom and right bottom. With only the top pair set the
// face stretches horizontally, with only the bottom pair vertically. A last point of (53,0) does
// not turn Horizontal into Both, and an empty face gives None whatever the points say.
TEST(ResizeMode, FromStretchPoints) {
  const QRect face(0, 0, 59, 52);
  struct Case {
    StretchPoints points;
    QRect face;
    ResizeMode expected;
  } cases[] = {
      {{{5, 4}, {53, 6}, {6, 45}, {53, 46}}, face, ResizeMode::Both},
      {{{3, 9}, {35, 11}, {0, 0}, {0, 0}}, face, ResizeMode::Horizontal},
      {{{3, 9}, {35, 11}, {0, 0}, {53, 0}}, face, ResizeMode::Horizontal},
      {{{0, 0}, {0, 0}, {2, 40}, {0, 46}}, face, ResizeMode::Vertical},
      {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}, face, ResizeMode::Fixed},
      {{{5, 4}, {53, 6}, {6, 45}, {53, 46}}, QRect(), ResizeMode::None},
  };
  for (const Case& c : cases) EXPECT_EQ(resizeModeOf(c.face, c.points), c.expected);
}

TEST(SkinControlDesc, ClientInsetsFromFaceAndClientRect) {
  SkinSection s("groupbox");
  s.add("skinrect", "352,75,411,122");
  s.add("clientrect", "1,15,58,46");
  s.add("lefttoppoint", "3,19");
  s.add("righttoppoint", "54,20");
  s.add("leftbottompoint", "4,41");
  s.add("rightbottompoint", "54,43");
  const SkinControlDesc d = readControl({"groupbox", "panel"}, s);
  // The client rectangle is relative to the face and its right and bottom are exclusive. The face
  // is 411 - 352 = 59 wide and 122 - 75 = 47 high, so the right inset is 59 - 58 = 1 and the
  // bottom one 47 - 46 = 1.
  EXPECT_EQ(d.clientInsets, QMargins(1, 15, 1, 1));
  EXPECT_EQ(d.resizeMode, ResizeMode::Both);
  EXPECT_EQ(d.skinRect.size(), QSize(59, 47));
}

}  // namespace
}  // namespace vornaxel
