#include <gtest/gtest.h>

#include "rant/left_text.h"

using vornaxel::leftText;

namespace {

struct LeftTextCase {
  const char* name;
  QString text;
  qsizetype count;
  QString expected;
};

// A failing case names itself instead of dumping its bytes.
void PrintTo(const LeftTextCase& c, std::ostream* out) { *out << c.name; }

class LeftTextTest : public ::testing::TestWithParam<LeftTextCase> {};

TEST_P(LeftTextTest, TakesWholeCharacters) {
  const auto& c = GetParam();
  EXPECT_EQ(leftText(c.text, c.count), c.expected);
}

const QChar kHighSurrogate(0xD83D);
const QChar kLowSurrogate(0xDE00);

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftTextTest,
    ::testing::Values(
        LeftTextCase{"ChineseFirstOfThree", "程序员", 1, "程"},
        LeftTextCase{"ChineseTwoOfThree", "程序员", 2, "程序"}, LeftTextCase{"Ascii", "IT", 1, "I"},
        LeftTextCase{"MixedAsciiThenChinese", "A程", 2, "A程"}, LeftTextCase{"Empty", "", 1, ""},
        LeftTextCase{"CountZero", "程", 0, ""},
        LeftTextCase{"FewerCharactersThanCount", "程序", 5, "程序"},
        // Beyond the BMP: a surrogate pair is one character, never split.
        LeftTextCase{"Emoji", "😀程", 1, "😀"}, LeftTextCase{"EmojiThenChinese", "😀程序", 2, "😀程"},
        LeftTextCase{"RareIdeograph", "𠀀x", 1, "𠀀"}, LeftTextCase{"OnlyAnEmoji", "😀", 1, "😀"},
        // A character is what a person sees as one, however many code points make it; one
        // longer than the part of the text read first is still taken whole.
        LeftTextCase{"EmojiWithSkinTone", QString::fromUcs4(U"\U0001F44D\U0001F3FD\U0001F44D"), 1,
                     QString::fromUcs4(U"\U0001F44D\U0001F3FD")},
        LeftTextCase{"AccentedLettersTwoOfThree", QStringLiteral("e\u0301a\u0300o"), 2,
                     QStringLiteral("e\u0301a\u0300")},
        LeftTextCase{"HundredsOfMarks", "e" + QString(300, QChar(0x0301)) + "x", 1,
                     "e" + QString(300, QChar(0x0301))},
        LeftTextCase{"ManyCharactersOfALongText", QString(1000, u'程'), 200, QString(200, u'程')},
        // A surrogate without its partner is a character of its own and takes nothing with it.
        LeftTextCase{"LoneHighSurrogateBeforeAscii", QString(kHighSurrogate) + "A", 1,
                     QString(kHighSurrogate)},
        LeftTextCase{"LoneHighSurrogateAtEnd", QString(kHighSurrogate), 1, QString(kHighSurrogate)},
        LeftTextCase{"LoneLowSurrogateFirst",
                     QString(kLowSurrogate) + QString(kHighSurrogate) + QString(kLowSurrogate), 1,
                     QString(kLowSurrogate)},
        LeftTextCase{"TwoHighSurrogates", QString(kHighSurrogate) + QString(kHighSurrogate), 1,
                     QString(kHighSurrogate)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
