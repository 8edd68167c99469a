/*
 * Checks the functions that turn the text of a single skin value into a number, flag, colour,
 * point, rectangle, font style or alignment. Each test runs literal texts, malformed ones among
 * them, through one parser and compares the result. Bad text ends in a default or a partly read
 * value, and oversized numbers are clamped.
 */
#include <gtest/gtest.h>

#include <climits>

#include "skin/skin_values.h"

namespace vornaxel {
namespace {

// The 99 is the fallback, so it marks text that is not a whole number. A number too large for an
// int is still a number and goes to the nearest limit instead.
TEST(SkinValues, Integers) {
  struct Case {
    std::string_view text;
    int expected;
  } cases[] = {
      {"0", 0},
      {"14", 14},
      {"-1", -1},
      {" 5 ", 5},
      {"+3", 3},
      {"", 99},
      {"-", 99},
      {"1x", 99},
      {"0x10", 99},
      {"1 2", 99},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(parseSkinInteger(c.text, 99), c.expected) << c.text;
}

TEST(SkinValues, FlagIsTrueOnlyForOne) {
  for (std::string_view text : {"1", " 1", "+1", "01"}) EXPECT_TRUE(parseSkinFlag(text)) << text;
  for (std::string_view text : {"0", "2", "-1", "", "true", "1a"}) {
    EXPECT_FALSE(parseSkinFlag(text)) << text;
  }
}

// 16641763 is 0xFDEEE3: blue FD, green EE, red E3. Hence 255 is pure red.
TEST(SkinValues, ColoursAreBlueInTheHighByte) {
  struct Case {
    std::string_view text;
    QColor expected;
  } cases[] = {
      {"16641763", QColor(0xE3, 0xEE, 0xFD)},
      {"11168318", QColor(0x3E, 0x6A, 0xAA)},
      {"255", QColor(255, 0, 0)},
      {"0", Qt::black},
      {"", Qt::black},
      {"garbage", Qt::black},
      {"16777215", Qt::white},
  };
  for (const Case& c : cases) EXPECT_EQ(parseSkinColour(c.text), c.expected) << c.text;
}

// A minus sign is skipped like any other stray character, so "-5,3" gives (5,3). A missing number
// is 0, a third one is ignored, and a huge one stops at INT_MAX / 2.
TEST(SkinValues, PointsSkipEverythingButDigitsAndCommas) {
  struct Case {
    std::string_view text;
    QPoint expected;
  } cases[] = {
      {"9,29", {9, 29}},  {"-5,3", {5, 3}},
      {"5,-3", {5, 3}},   {" 7 , 8 ", {7, 8}},
      {"", {0, 0}},       {"4", {4, 0}},
      {",6", {0, 6}},     {"1,2,3", {1, 2}},
      {"a1b,c2", {1, 2}}, {"99999999999999,1", {INT_MAX / 2, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseSkinPoint(c.text), c.expected) << c.text;
}

TEST(SkinValues, RectanglesHaveExclusiveRightAndBottom) {
  const QRect r = parseSkinRect("141,4,200,56");
  EXPECT_EQ(r.left(), 141);
  EXPECT_EQ(r.top(), 4);
  EXPECT_EQ(r.width(), 59);
  EXPECT_EQ(r.height(), 52);
  // The signs are dropped first, leaving 3,4,10,10, which is 10 - 3 = 7 wide and 10 - 4 = 6 high.
  EXPECT_EQ(parseSkinRect("-3,-4,10,10"), QRect(3, 4, 7, 6));

  // No width, right before left, and missing numbers all count as empty.
  for (std::string_view empty : {"", "0,0,0,0", "5,5,5,9", "10,10,4,4", "1,2"}) {
    EXPECT_TRUE(parseSkinRect(empty).isEmpty()) << empty;
  }
  // Saturated numbers still give a well-formed rectangle.
  const QRect big = parseSkinRect("0,0,99999999999,99999999999");
  EXPECT_EQ(big.width(), INT_MAX / 2);
}

// The flags are bold, italic, underline and strikeout. Order, brackets and spaces do not matter,
// but a word in another case is ignored.
TEST(SkinValues, FontStyleWordsWithCase) {
  struct Case {
    std::string_view text;
    FontStyle expected;
  } cases[] = {
      {"fsbold", {true, false, false, false}},
      {"fsbold,fsitalic", {true, true, false, false}},
      {"fsitalic,fsbold", {true, true, false, false}},
      {"[fsunderline, fsstrikeout]", {false, false, true, true}},
      {"FSBOLD", {}},
      {"fsBold", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseSkinFontStyle(c.text), c.expected) << c.text;
}

TEST(SkinValues, AlignmentIsAnExactChoice) {
  EXPECT_EQ(parseSkinAlignment("taleftjustify", TextAlignment::Center), TextAlignment::LeftJustify);
  EXPECT_EQ(parseSkinAlignment("tarightjustify", TextAlignment::Center),
            TextAlignment::RightJustify);
  // The fallback differs from the expected result here, so Center can only come from the word
  // itself.
  EXPECT_EQ(parseSkinAlignment("tacenter", TextAlignment::LeftJustify), TextAlignment::Center);
  EXPECT_EQ(parseSkinAlignment("TALEFTJUSTIFY", TextAlignment::Center), TextAlignment::Center);
  EXPECT_EQ(parseSkinAlignment("taleftjustify ", TextAlignment::Center), TextAlignment::Center);
}

}  // namespace
}  // namespace vornaxel
