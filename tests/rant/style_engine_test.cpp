/*
 * Fills one-line styles with chosen answers and compares the text that comes out. The styles are
 * built as TOML text and go through readStyle before fillStyle, so a case covers the reading of
 * its placeholders as well as the filling. Two tables drive the parameterised tests: one for kinds
 * of placeholder, one for what counts as a first character, which is also checked against the
 * classic rant.
 */
#include <gtest/gtest.h>

#include <string>

#include "rant/rant_composer.h"
#include "rant/style_engine.h"
#include "rant/style_file.h"
#include "vornaxel/config.h"

using namespace vornaxel;

namespace {

// One character, yet two UTF-16 units: taking a single QChar of it would leave half a surrogate
// pair.
const QString kEmoji = QString::fromUcs4(U"\U0001F600");

// A style of one line, with questions `job` and `pet` and, when asked for, a gender table.
RantStyle oneLineStyle(const std::string& line, bool withGender) {
  // The line goes into a quoted TOML string as it is, so a quote or backslash in it would have to
  // be escaped by the caller.
  std::string text = "name = \"n\"\nlines = [\"" + line + "\"]\n";
  text +=
      "[[questions]]\nkey = \"job\"\nlabel = \"J\"\n[[questions]]\nkey = \"pet\"\nlabel = \"P\"\n";
  if (withGender) {
    text +=
        "[gender]\nlabel = \"G\"\n"
        "choices = [{ label = \"男\", word = \"老子\" }, { label = \"女\", word = \"老娘\" }]\n";
  }
  StyleReading reading = readStyle(QByteArray::fromStdString(text), QStringLiteral("one.toml"));
  // ASSERT macros need a function returning void, so a style that fails to read is thrown, which
  // GoogleTest reports as a failed test.
  if (!reading.style) throw std::runtime_error(reading.messages.join(u'\n').toStdString());
  return *reading.style;
}

struct FillCase {
  const char* name;
  std::string line;
  bool withGender;
  // Index into the choices, where 1 is 老娘; -1 means none was chosen.
  qsizetype genderChoice;
  QString expected;
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class StyleEngineFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(StyleEngineFill, ReplacesPlaceholders) {
  const FillCase& c = GetParam();
  StyleAnswers answers;
  answers.byKey = {{QStringLiteral("job"), QStringLiteral("程序员")},
                   {QStringLiteral("pet"), kEmoji + QStringLiteral("猫")}};
  answers.genderChoice = c.genderChoice;
  const QStringList lines = fillStyle(oneLineStyle(c.line, c.withGender), answers);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines.front(), c.expected);
  EXPECT_TRUE(lines.front().isValidUtf16());
}

const QString kAccount = QString::fromLatin1(config::kAccountNumber.data(),
                                             static_cast<qsizetype>(config::kAccountNumber.size()));

// Braces pair up from the left: in {{{job}}} the first two give {, then {job} gives the answer,
// and the last two give }. The gender table has two choices, so index 2 lies just past the end and
// fills as empty, like -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleEngineFill,
    ::testing::Values(FillCase{"Answer", "我是{job}，{job}！", false, -1, "我是程序员，程序员！"},
                      FillCase{"FirstCharacter", "{first:job}啊{first:job}", false, -1, "程啊程"},
                      FillCase{"FirstCharacterIsAWholeEmoji", "{first:pet}", false, -1, kEmoji},
                      FillCase{"DoubledBracesAreLiteral", "{{job}} }}{{ {{{job}}}", false, -1,
                               "{job} }{ {程序员}"},
                      FillCase{"GenderWithoutATable", "[{gender}]", false, 0, "[]"},
                      FillCase{"GenderChosen", "{gender}", true, 1, "老娘"},
                      FillCase{"GenderNotChosen", "{gender}", true, -1, ""},
                      FillCase{"GenderOutOfRange", "{gender}", true, 2, ""},
                      FillCase{"Account", "QQ{account}!", false, -1, "QQ" + kAccount + "!"},
                      // Text the style writes is never read as a format or a placeholder of Qt's.
                      FillCase{"PercentSignsStay", "%1 %2 {job} %L1", false, -1,
                               "%1 %2 程序员 %L1"},
                      FillCase{"NoPlaceholders", "尼玛！！！", false, -1, "尼玛！！！"}));

struct FirstCase {
  const char* name;
  QString character;  // what a person sees as one character, followed by more in the answer
};

void PrintTo(const FirstCase& c, std::ostream* out) { *out << c.name; }

class FirstCharacter : public ::testing::TestWithParam<FirstCase> {};

// {first:} takes the whole of what a person sees as the first character, in any style and in
// the classic rant, however many code points it is made of.
TEST_P(FirstCharacter, TakesItWhole) {
  const QString& character = GetParam().character;
  // The 师 and the repeated character show a cut that runs too far; one that stops short loses part
  // of the sequence, as the joined family is five code points in eight UTF-16 units.
  const QString answer = character + QStringLiteral("师") + character;
  StyleAnswers answers;
  answers.byKey = {{QStringLiteral("job"), answer}};
  EXPECT_EQ(fillStyle(oneLineStyle("<{first:job}>", false), answers),
            QStringList{"<" + character + ">"});

  RantAnswers classic;
  classic.profession = answer;
  // Index 12 is the thirteenth line, where the profession's first character stands twice; arg puts
  // it in for both %1.
  EXPECT_EQ(rantLines(classic).at(12),
            QStringLiteral("一天到晚%1啊%1尼玛！！！！！！！！").arg(character));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstCharacter,
    ::testing::Values(FirstCase{"ThumbWithSkinTone", QString::fromUcs4(U"\U0001F44D\U0001F3FD")},
                      FirstCase{"Flag", QString::fromUcs4(U"\U0001F1E8\U0001F1F3")},
                      FirstCase{"JoinedFamily",
                                QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467")},
                      FirstCase{"IdeographBeyondTheBmp", QString::fromUcs4(U"\U00020000")},
                      FirstCase{"LetterWithCombiningAccent", QStringLiteral("e\u0301")},
                      FirstCase{"Chinese", QStringLiteral("程")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StyleEngine, MissingAnswersAreEmptyAndAnswersAreNotReadAgain) {
  const RantStyle style = oneLineStyle("<{job}|{first:pet}|{pet}>", false);
  EXPECT_EQ(fillStyle(style, StyleAnswers{}), QStringList{"<||>"});

  StyleAnswers answers;
  // Filling makes one pass: job's answer stays {pet} although pet is a question too, {first:pet}
  // takes one } of the two, and an answer to a question the style lacks changes nothing.
  answers.byKey = {{QStringLiteral("job"), QStringLiteral("{pet}")},
                   {QStringLiteral("pet"), QStringLiteral("}}")},
                   {QStringLiteral("unasked"), QStringLiteral("x")}};
  EXPECT_EQ(fillStyle(style, answers), QStringList{"<{pet}|}|}}>"});
}

}  // namespace
