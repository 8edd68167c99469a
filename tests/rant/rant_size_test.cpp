/*
 * Checks that the size of a rant can be told without composing it. styleOf() parses template lines
 * into a style, and composedBytes() really fills it and counts the UTF-8, which is the reference
 * for filledStyleBytes(). The limit tests then use rantFits() at the exact edge and on a rant too
 * large to compose, where the expected size is worked out by arithmetic instead.
 */
#include <gtest/gtest.h>

#include "rant/rant_size.h"
#include "rant/style_engine.h"
#include "rant/style_line.h"

using namespace vornaxel;

namespace {

// The placeholder keys the parser is given. No test answers pet, so it stands for a known question
// left unanswered.
const QSet<QString> kKeys = {QStringLiteral("job"), QStringLiteral("pet")};

RantStyle styleOf(const QStringList& lines) {
  RantStyle style;
  for (const QString& line : lines) {
    const ParsedStyleLine parsed = parseStyleLine(line, kKeys);
    // Not fatal, because ASSERT_ macros return without a value and can't be used in a function
    // that returns one.
    EXPECT_TRUE(parsed.problems.isEmpty()) << line.toStdString();
    style.lines.append(parsed.pieces);
  }
  // There is a single gender choice, so index 0 gives 老子 while -1 and 3 choose nothing.
  style.gender = GenderTable{QStringLiteral("G"), {{QStringLiteral("男"), QStringLiteral("老子")}}};
  return style;
}

qsizetype composedBytes(const RantStyle& style, const StyleAnswers& answers) {
  qsizetype bytes = 0;
  for (const QString& line : fillStyle(style, answers)) {
    // The extra byte is the line end, counted after the last line too: an empty line measures 1,
    // no lines at all 0.
    bytes += line.toUtf8().size() + 1;
  }
  return bytes;
}

// What the rant measures without being composed is what the composed rant takes in UTF-8.
TEST(RantSize, IsTheComposedRantsUtf8) {
  struct Case {
    const char* name;
    QStringList lines;
    QString job;
    qsizetype gender;
  };
  // Three code points and two joiners, 18 bytes in UTF-8. Measuring has to end the first character
  // exactly where filling does.
  const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");
  const std::vector<Case> cases = {
      {"nothing", {}, {}, -1},
      {"an empty line", {QString()}, {}, -1},
      {"ascii", {QStringLiteral("I am {job}.")}, QStringLiteral("IT"), -1},
      {"two and three bytes", {QStringLiteral("é{job}é")}, QStringLiteral("程序员"), -1},
      {"four bytes", {QStringLiteral("{job}{job}")}, QStringLiteral("😀𠀀"), -1},
      {"first of a joined emoji", {QStringLiteral("{first:job}!")}, family + "x", -1},
      {"first of nothing", {QStringLiteral("[{first:job}]")}, {}, -1},
      {"gender, account and braces", {QStringLiteral("{gender}{{{account}}}"), "x"}, {}, 0},
      {"a gender not chosen", {QStringLiteral("{gender}")}, {}, 3},
      {"a question not answered", {QStringLiteral("{pet}{job}")}, QStringLiteral("a"), -1},
      {"a lone surrogate", {QStringLiteral("{job}")}, QString(QChar(0xD800)) + "x", -1},
  };
  for (const Case& c : cases) {
    const RantStyle style = styleOf(c.lines);
    StyleAnswers answers;
    answers.byKey = {{QStringLiteral("job"), c.job}};
    answers.genderChoice = c.gender;
    // For é{job}é with 程序员 both sides must give 2 + 9 + 2 + 1 = 14.
    EXPECT_EQ(filledStyleBytes(style, answers), composedBytes(style, answers)) << c.name;
  }
}

TEST(RantSize, FitsUpToOneMebibyte) {
  const RantStyle style = styleOf({QStringLiteral("{job}")});
  StyleAnswers answers;
  // One byte is left for the line end, so this rant is exactly at the limit and still fits; the x
  // added below puts it one over.
  answers.byKey = {{QStringLiteral("job"), QString(kMaxRantBytes - 1, u'x')}};
  EXPECT_TRUE(rantFits(style, answers));
  answers.byKey[QStringLiteral("job")] += u'x';
  EXPECT_FALSE(rantFits(style, answers));
}

// Sixty lines of a hundred placeholders, as many as a style may hold, with a 64 KiB answer: more
// than a gigabyte of rant, measured without composing any of it.
TEST(RantSize, MeasuresARantTooLargeToCompose) {
  const RantStyle style = styleOf(QStringList(60, QStringLiteral("{job}").repeated(100)));
  StyleAnswers answers;
  answers.byKey = {{QStringLiteral("job"), QString(64 * 1024, u'程')}};
  // 程 takes 3 bytes, so a line is 19,660,801 bytes with its end and the rant 1,179,648,060. The
  // product is computed in int and stays below its maximum of 2,147,483,647; a case twice as large
  // would not.
  EXPECT_EQ(filledStyleBytes(style, answers), 60 * (100 * 3 * 64 * 1024 + 1));
  EXPECT_FALSE(rantFits(style, answers));
}

}  // namespace
