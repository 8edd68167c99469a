#include "promo/settings_codec.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "common/gbk_text.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {
namespace {

using namespace std::string_literals;

TEST(HexText, BytesToHexWritesTwoUpperCaseDigitsPerByte) {
  EXPECT_EQ(bytesToHex(""), "");
  EXPECT_EQ(bytesToHex("\x00"s), "00");
  EXPECT_EQ(bytesToHex("\x0f\x10\xab\xff"), "0F10ABFF");
}

TEST(HexText, HexDigitValueFollowsTheDigitRuleForEveryCharacter) {
  const struct {
    char digit;
    int value;
  } cases[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'F', 15},  {'a', 42},
               {'f', 47}, {'G', 16}, {'/', -8}, {' ', -23}, {'\xff', 200}};
  for (const auto& c : cases) {
    EXPECT_EQ(hexDigitValue(c.digit), c.value) << "digit '" << c.digit << "'";
  }
}

TEST(HexText, HexToBytesAcceptsAnyTextPairByPair) {
  const struct {
    std::string text;
    std::string bytes;
  } cases[] = {
      {"", ""},        {"00", "\x00"s}, {"0F10ABFF", "\x0f\x10\xab\xff"},
      {"0a", "\x2a"},                   // second place: 32 higher
      {"a0", "\xa0"},                   // first place: as upper case, modulo 256
      {"ab", "\xcb"},                   // 16 * 42 + 43 = 715 = 0x2CB
      {"ABC", "\xab"},                  // odd last character ignored
      {"7", ""},       {"/0", "\x80"},  // (16 * -8) modulo 256
      {"G0", "\x00"s},                  // 256 modulo 256
      {"  ", "\x79"},                   // (16 * -23 - 23) modulo 256
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hexToBytes(c.text), c.bytes) << "text \"" << c.text << "\"";
  }
}

TEST(Scrambler, RoundTripsEveryValueWithoutByteZero) {
  std::string allBytes;
  for (int b = 1; b < 256; ++b) {
    allBytes += static_cast<char>(b);
  }
  const std::string values[] = {
      "",
      "x",
      "http://www.vornaxel.example/banner/top.gif",
      gbkFromUtf8("http://例子.测试/横幅图片.jpg"),
      allBytes,
      allBytes + allBytes + allBytes,
  };
  const std::uint16_t keys[] = {config::kScrambleKey, 0, 1, 0x00FF, 0x8000, 0xFFFF};
  for (const std::uint16_t key : keys) {
    for (const std::string& value : values) {
      const std::string stored = scrambleValue(value, key);
      EXPECT_EQ(stored.size(), 2 * value.size());
      EXPECT_EQ(stored.find_first_not_of("0123456789ABCDEF"), std::string::npos) << stored;
      EXPECT_EQ(unscrambleValue(stored, key), value) << "key " << key;
    }
  }
}

TEST(Scrambler, StartsWithTheKeysUpperByte) {
  // The first byte is XORed with the starting key's upper byte alone, whatever the
  // recurrence constants are.
  const std::uint16_t key = 0x3C00;
  EXPECT_EQ(scrambleValue("A", key), bytesToHex(std::string(1, 'A' ^ 0x3C)));
}

TEST(Scrambler, MatchesSettingsFilesWrittenWithTheDefaultConstants) {
  if (config::kScrambleKey != 52845 || config::kScrambleMultiplier != 22719 ||
      config::kScrambleAddend != 31407) {
    GTEST_SKIP() << "built with other scrambler constants";
  }
  EXPECT_EQ(scrambleValue("A", config::kScrambleKey), "8F");
  EXPECT_EQ(scrambleValue("http://www.vornaxel.example/a.gif", config::kScrambleKey),
            "A6F598752C2227B0DCE3F28132017A8E2F4951A294F540F33E5D4ECECA2E8048DF");
  EXPECT_EQ(unscrambleValue("7B7A5246", config::kScrambleKey), gbkFromUtf8("点击"));
}

// A plain byte equal to the key's upper byte would scramble to 0; it is stored as itself
// instead, and both sides feed 0 into the key. Found by trying every byte at the second
// position: exactly one of them comes out unchanged.
TEST(Scrambler, ByteEqualToTheKeysUpperByteIsStoredAsItself) {
  const std::uint16_t key = config::kScrambleKey;
  int unchanged = 0;
  for (int b = 1; b < 256; ++b) {
    const std::string plain = "x"s + static_cast<char>(b) + "tail";
    const std::string stored = scrambleValue(plain, key);
    ASSERT_EQ(unscrambleValue(stored, key), plain) << "byte " << b;
    if (stored.substr(2, 2) == bytesToHex(std::string(1, static_cast<char>(b)))) {
      ++unchanged;
      EXPECT_NE(stored.substr(2, 2), "00");
    }
  }
  // Only when the upper byte at that position is 0 would no byte 1-255 match.
  EXPECT_LE(unchanged, 1);

  // At the first position the upper byte is known outright.
  const char h = static_cast<char>(key >> 8);
  const std::string plain = std::string(1, h) + "after";
  const std::string stored = scrambleValue(plain, key);
  EXPECT_EQ(stored.substr(0, 2), bytesToHex(std::string(1, h)));
  EXPECT_EQ(unscrambleValue(stored, key), plain);
}

TEST(Scrambler, ByteZeroReadsBackOnlyUnderAZeroUpperByte) {
  EXPECT_EQ(unscrambleValue(scrambleValue("\x00z"s, 0x00FF), 0x00FF), "\x00z"s);

  // Under upper byte 0x12 the 0 is stored as 0x12, which the reader takes for an unchanged
  // byte: it comes back as 0x12 and the reader's key parts from the writer's.
  const std::string stored = scrambleValue(
      "\x00"s
      "abc",
      0x1234);
  EXPECT_EQ(stored.substr(0, 2), "12");
  const std::string read = unscrambleValue(stored, 0x1234);
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0], '\x12');
}

TEST(Scrambler, UnscrambleIgnoresAnOddLastCharacterAndTakesLowerCase) {
  const std::uint16_t key = config::kScrambleKey;
  const std::string plain = "http://a.example/b.jpg";
  const std::string stored = scrambleValue(plain, key);
  EXPECT_EQ(unscrambleValue(stored + "F", key), plain);

  // A lower-case digit in the first place of a pair decodes like its upper-case form.
  std::string lowered = stored;
  for (std::size_t i = 0; i < lowered.size(); i += 2) {
    lowered[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[i])));
  }
  EXPECT_EQ(unscrambleValue(lowered, key), plain);
}

}  // namespace
}  // namespace vornaxel::promo
