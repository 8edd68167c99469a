#include <gtest/gtest.h>

#include "common/gbk_text.h"

using vornaxel::fromGbk;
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
