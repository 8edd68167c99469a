#include <gtest/gtest.h>

#include "common/gbk_text.h"
#include "rant/left_text.h"

using vornaxel::gbkFromUtf8;
using vornaxel::leftText;

namespace {

struct LeftTextCase {
  const char* name;
  std::string text;
  std::size_t count;
  std::string expected;
};

class LeftTextTest : public ::testing::TestWithParam<LeftTextCase> {};

TEST_P(LeftTextTest, TakesWholeCharacters) {
  const auto& c = GetParam();
  EXPECT_EQ(leftText(c.text, c.count), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftTextTest,
    ::testing::Values(
        LeftTextCase{"GbkFirstOfThree", gbkFromUtf8("程序员"), 1, gbkFromUtf8("程")},
        LeftTextCase{"GbkTwoOfThree", gbkFromUtf8("程序员"), 2, gbkFromUtf8("程序")},
        LeftTextCase{"Ascii", "IT", 1, "I"},
        LeftTextCase{"MixedAsciiThenGbk", gbkFromUtf8("A程"), 2, gbkFromUtf8("A程")},
        LeftTextCase{"Empty", "", 1, ""}, LeftTextCase{"CountZero", gbkFromUtf8("程"), 0, ""},
        LeftTextCase{"FewerCharactersThanCount", gbkFromUtf8("程序"), 5, gbkFromUtf8("程序")},
        // A lead byte takes whatever byte follows it, as GBK reads it.
        LeftTextCase{"LeadWithAsciiTrail",
                     "\xB3"
                     "A"
                     "B",
                     1,
                     "\xB3"
                     "A"},
        LeftTextCase{"LoneLeadAtEnd", "\xB3", 1, "\xB3"},
        LeftTextCase{"ByteAboveLeadRange",
                     "\xFF"
                     "A",
                     1, "\xFF"},
        // Beyond GBK: a four-byte GB18030 character is never split.
        LeftTextCase{"FourByteEmoji", gbkFromUtf8("😀程"), 1, gbkFromUtf8("😀")},
        LeftTextCase{"FourByteRareIdeograph", gbkFromUtf8("𠀀x"), 1, gbkFromUtf8("𠀀")},
        LeftTextCase{"TruncatedFourByteReadAsPair", "\x81\x30\x81", 1, "\x81\x30"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
