#include <gtest/gtest.h>

#include <QSet>
#include <cstdint>
#include <string>
#include <vector>

// As the reader includes it.
#define TOML_EXCEPTIONS 0
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

#include "rant/toml_shield.h"

using namespace vornaxel;

namespace {

// toml++ 3.3.0's generated whitespace test, as far as it decides; the characters for which it
// falls through to __builtin_unreachable are the ones it mishandles.
bool mishandledByToml(char32_t c) {
  if (c < 0xA0 || c > 0xFEFF) return false;
  const std::uint64_t child = (static_cast<std::uint64_t>(c) - 0xA0) / 0x3FA;
  if ((1ull << child) & 0x7FFFFFFFFFFFF75Eull) return false;
  if (c == 0xA0 || c == 0x3000 || c == 0xFEFF) return false;
  return child != 0x05 && child != 0x07;
}

// One character as text; built by hand, since Qt's UTF-32 decoding drops a leading U+FEFF.
QString textOf(char32_t c) {
  if (c < 0x10000) return QString(QChar(static_cast<char16_t>(c)));
  return QString(QChar::highSurrogate(c)) + QChar::lowSurrogate(c);
}

std::string utf8Of(char32_t c) { return textOf(c).toStdString(); }

char32_t onlyCodePoint(const std::string& utf8) {
  const QString text = QString::fromStdString(utf8);
  return text.size() == 2 && text.at(0).isHighSurrogate()
             ? QChar::surrogateToUcs4(text.at(0), text.at(1))
             : 0;
}

// The line separators the parser counts as whitespace but never skips.
bool unskippedByToml(char32_t c) { return c == 0x85 || c == 0x2028 || c == 0x2029; }

TEST(TomlShield, EveryMishandledCharacterHasItsOwnStandInAndComesBack) {
  QSet<char32_t> standIns;
  int mishandled = 0;
  for (char32_t c = 0x80; c <= 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const ShieldedToml shielded = shieldForToml(utf8Of(c));
    ASSERT_FALSE(shielded.clash);
    if (mishandledByToml(c) || unskippedByToml(c)) {
      const char32_t standIn = onlyCodePoint(shielded.text);
      ++mishandled;
      EXPECT_GE(standIn, kTomlStandInFirst) << std::hex << static_cast<unsigned>(c);
      standIns.insert(standIn);
    } else {
      EXPECT_EQ(shielded.text, utf8Of(c)) << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_EQ(unshieldFromToml(shielded.text), textOf(c)) << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_GT(mishandled, 0);
  EXPECT_EQ(standIns.size(), mishandled);
}

TEST(TomlShield, RefusesTheStandInsOwnBlockAndKeepsTheRestOfPlaneFifteen) {
  const ShieldedToml clash = shieldForToml("a\n咆" + utf8Of(kTomlStandInFirst + 5));
  ASSERT_TRUE(clash.clash);
  EXPECT_EQ(clash.clash->line, 2u);
  EXPECT_EQ(clash.clash->column, 2u);

  const std::string beyond = utf8Of(0xFFFFD) + utf8Of(0x1F600);
  const ShieldedToml kept = shieldForToml(beyond);
  EXPECT_FALSE(kept.clash);
  EXPECT_EQ(kept.text, beyond);
  EXPECT_EQ(unshieldFromToml(beyond).toStdString(), beyond);
}

// The blanks the shield skips to find a `[` at a line's start and what follows it are the
// parser's own, for every character the parser can be asked about.
TEST(TomlShield, BlanksAreTheParsersOwn) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (mishandledByToml(c)) continue;
    ASSERT_EQ(isTomlHorizontalSpace(c), toml::impl::is_horizontal_whitespace(c))
        << std::hex << static_cast<unsigned>(c);
  }
}

TEST(TomlShield, StandsInForABracketThatOpensNoSectionAndGivesItBack) {
  struct Case {
    std::string text;
    std::vector<unsigned> columns;  // of the brackets stood in for, on the text's last line
  };
  const std::vector<Case> cases = {
      {"[&", {1}},
      {"a = 1\n[[\t=", {1}},
      {"a = 1\r\n \xE3\x80\x80[\n", {3}},
      {"[ #", {1}},
      {"[{", {1}},
      // A name follows, or the parser refuses the line without reading a name.
      {"[a]", {}},
      {"[[ \"a\" ]]", {}},
      {"[ 'a']", {}},
      {"[-]", {}},
      {"[]", {}},
      {"[ [", {}},
      {"[", {}},
      // Not at a line's start.
      {"a = [&", {}},
      {"x[&", {}},
  };
  for (const Case& c : cases) {
    const ShieldedToml shielded = shieldForToml(c.text);
    ASSERT_FALSE(shielded.clash) << c.text;
    std::vector<unsigned> columns;
    for (const TextPosition& at : shielded.namelessTables) columns.push_back(at.column);
    EXPECT_EQ(columns, c.columns) << c.text;
    EXPECT_EQ(unshieldFromToml(shielded.text).toStdString(), c.text);
  }
  EXPECT_EQ(shieldForToml("\n\n  [&").namelessTables.front().line, 3u);
  ASSERT_TRUE(shieldForToml(utf8Of(kTomlStandInLast)).clash);
}

TEST(TomlShield, StandsInForABraceThatClosesNothingAndGivesItBack) {
  struct Case {
    std::string text;
    std::vector<unsigned> columns;  // of the braces stood in for, on the text's last line
  };
  const std::vector<Case> cases = {
      {"a = [}", {6}},
      {"a = [ 1,\t}", {10}},
      {"a = [ # }\n  }", {3}},
      {"}", {1}},
      // Inline tables' own closing braces.
      {"a = {}", {}},
      {"a = [{ b = [] }, { c = \"}\" }]", {}},
  };
  for (const Case& c : cases) {
    const ShieldedToml shielded = shieldForToml(c.text);
    ASSERT_FALSE(shielded.clash) << c.text;
    std::vector<unsigned> columns;
    for (const TextPosition& at : shielded.strayBraces) columns.push_back(at.column);
    EXPECT_EQ(columns, c.columns) << c.text;
    EXPECT_EQ(unshieldFromToml(shielded.text).toStdString(), c.text);
  }
}

}  // namespace
