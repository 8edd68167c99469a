#include <gtest/gtest.h>

#include "common/gbk_text.h"

using vornaxel::fromGbk;
using vornaxel::gbkCharacterLength;
using vornaxel::gbkFromUtf8;
using vornaxel::toGbk;

TEST(GbkText, EncodesGbkCharactersAsTwoBytesAndAsciiAsOne) {
  // 全角感叹号 and 全角冒号 are the marks the rant is made of.
  EXPECT_EQ(gbkFromUtf8("！"), std::string("\xA3\xA1"));
  EXPECT_EQ(gbkFromUtf8("："), std::string("\xA3\xBA"));
  EXPECT_EQ(gbkFromUtf8("程序员"), std::string("\xB3\xCC\xD0\xF2\xD4\xB1"));
  EXPECT_EQ(gbkFromUtf8("IT 1"), "IT 1");
}

TEST(GbkText, CharactersBeyondGbkSurviveTheRoundTrip) {
  const QString emoji = QString::fromUtf8("😀程");
  const auto bytes = toGbk(emoji);
  ASSERT_EQ(bytes.size(), 6u);  // four-byte GB18030 sequence, then a GBK pair
  EXPECT_EQ(fromGbk(bytes), emoji);
}

// Texts at the edges of a conversion: where a byte-order mark would sit and where a read limit
// cuts a character in half.
TEST(GbkText, EdgeTextsConvertCharacterForCharacter) {
  struct Case {
    const char* name;
    std::string bytes;
    QString text;
  };
  const QString bom(QChar(0xFEFF));
  const QString replacement(QChar(0xFFFD));
  const Case cases[] = {
      {"leading U+FEFF", std::string("\x84\x31\x95\x33", 4) + "a", bom + "a"},
      {"U+FEFF alone", std::string("\x84\x31\x95\x33", 4), bom},
      {"two U+FEFF", std::string("\x84\x31\x95\x33\x84\x31\x95\x33", 8), bom + bom},
      {"cut two-byte character", std::string("a\xB3", 2), "a" + replacement},
      {"cut four-byte character", std::string("a\x84\x31\x95", 4), "a" + replacement},
      {"four-byte character cut after two", std::string("a\x84\x31", 3), "a" + replacement},
      {"lead byte after a whole pair", std::string("\xB3\xCC\xB3", 3),
       QString::fromUtf8("程") + replacement},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fromGbk(c.bytes), c.text);
  }
  for (const QString& text : {bom + "a", bom, bom + bom, QString("a") + bom}) {
    EXPECT_EQ(fromGbk(toGbk(text)), text);
  }
}

TEST(GbkText, EachCallStandsAlone) {
  // A cut-off character must not carry over into the next conversion.
  EXPECT_EQ(fromGbk("\xB3"), QString(QChar(0xFFFD)));
  EXPECT_EQ(fromGbk("\xCC"), QString(QChar(0xFFFD)));
}

// Scanning settings bytes character by character: a trail byte is never a character of its own.
TEST(GbkText, CharacterLengthTakesWholeCharacters) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t at;
    std::size_t length;
  };
  const Case cases[] = {
      {"GBK pair", gbkFromUtf8("程序员"), 0, 2},
      {"GBK pair further on", gbkFromUtf8("程序员"), 2, 2},
      {"ASCII", "IT", 0, 1},
      {"ASCII before a pair", gbkFromUtf8("A程"), 0, 1},
      {"pair after ASCII", gbkFromUtf8("A程"), 1, 2},
      // A lead byte takes whatever byte follows it, as GBK reads it.
      {"lead with an ASCII trail",
       "\xB3"
       "AB",
       0, 2},
      {"lead with a backslash trail", "\x81\\", 0, 2},
      {"lone lead at the end", "\xB3", 0, 1},
      {"byte above the lead range",
       "\xFF"
       "A",
       0, 1},
      // Beyond GBK: a four-byte GB18030 sequence is one character.
      {"emoji", gbkFromUtf8("😀程"), 0, 4},
      {"rare ideograph", gbkFromUtf8("𠀀x"), 0, 4},
      {"four-byte sequence cut after three", "\x81\x30\x81", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gbkCharacterLength(c.bytes, c.at), c.length);
  }
}
