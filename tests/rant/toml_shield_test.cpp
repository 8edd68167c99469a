#include <gtest/gtest.h>

#include <QSet>
#include <cstdint>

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

TEST(TomlShield, EveryMishandledCharacterHasItsOwnStandInAndComesBack) {
  QSet<char32_t> standIns;
  int mishandled = 0;
  for (char32_t c = 0x80; c <= 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const ShieldedToml shielded = shieldForToml(utf8Of(c));
    ASSERT_FALSE(shielded.clash);
    if (mishandledByToml(c)) {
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

}  // namespace
