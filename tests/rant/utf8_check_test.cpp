/*
 * Checks that firstInvalidUtf8 accepts well-formed text and otherwise tells the line and column,
 * both counted from 1, of the first bad sequence. Each row of the table runs through the one test
 * body; a row with nullopt must be accepted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rant/utf8_check.h"

using vornaxel::firstInvalidUtf8;

namespace {

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::optional<std::pair<int, int>> bad;  // line and column of the first bad byte
};

void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class Utf8CheckTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8CheckTest, FindsTheFirstBadByte) {
  const auto found = firstInvalidUtf8(GetParam().bytes);
  // Ends the test on a mismatch, since the checks below dereference both optionals and a row may
  // hold no position.
  ASSERT_EQ(found.has_value(), GetParam().bad.has_value());
  if (found) {
    EXPECT_EQ(static_cast<int>(found->line), GetParam().bad->first);
    EXPECT_EQ(static_cast<int>(found->column), GetParam().bad->second);
  }
}

// In GbkAfterChinese 体 and 😀 stand before the byte B3 on the second line, which gives column 3
// although they take seven bytes. A cut sequence is told at its lead byte: E5 92 after ab gives
// column 3, not 4 or 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8CheckTest,
    ::testing::Values(Utf8Case{"Empty", "", std::nullopt},
                      Utf8Case{"EveryLength", "a\xC3\xA9咆\xF0\x9F\x98\x80", std::nullopt},
                      Utf8Case{"Extremes", "\xEF\xBF\xBF\xF4\x8F\xBF\xBF\xED\x9F\xBF",
                               std::nullopt},
                      // Columns count characters, not bytes; lines restart them.
                      Utf8Case{"GbkAfterChinese", "咆哮\n体😀\xB3\xCC", std::pair{2, 3}},
                      Utf8Case{"LoneContinuation", "\x80", std::pair{1, 1}},
                      Utf8Case{"OverlongSlash", "a\xC0\xAF", std::pair{1, 2}},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x9F\xBF", std::pair{1, 1}},
                      Utf8Case{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", std::pair{1, 1}},
                      Utf8Case{"Surrogate", "x\nx\xED\xA0\x80", std::pair{2, 2}},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", std::pair{1, 1}},
                      Utf8Case{"LeadF5", "\xF5\x80\x80\x80", std::pair{1, 1}},
                      Utf8Case{"CutAtTheEnd", "ab\xE5\x92", std::pair{1, 3}},
                      Utf8Case{"CutBeforeAscii", "\xE5\x92z", std::pair{1, 1}}));

}  // namespace
