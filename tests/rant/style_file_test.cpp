/*
 * Reads style files that should pass and checks what comes out, from the whole model down to the
 * pieces of one line. A table of files at their limits or in unusual spellings expects no messages
 * and a style; the tests after it compare names, questions, gender choices and lines with expected
 * values. Two further checks leave the file reader out: one turns file names into ids and compares
 * ids, one calls the line parser directly with a set of known keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rant/style_file.h"
#include "rant/style_line.h"
#include "tests/rant/style_test_files.h"

using namespace vornaxel;
using namespace vornaxel::test;

namespace {

struct GoodCase {
  const char* name;
  std::string text;
};

void PrintTo(const GoodCase& c, std::ostream* out) { *out << c.name; }

// Text limits count whole characters, not storage: in LineOf500Emoji the line is 1000 UTF-16 units
// and 2000 UTF-8 bytes and still passes at 500. The file size is counted in bytes:
// ExactlyTheSizeLimit adds a #, filler and a newline to reach 65536. A leading byte order mark and
// CRLF line ends are accepted too, and a question no line uses is no mistake.
class GoodStyleFile : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodStyleFile, ReadsWithoutMessages) {
  const StyleReading reading = read(GetParam().text);
  // Checked before the style, so that a failing row prints the messages that explain it.
  EXPECT_EQ(utf8(reading.messages), std::vector<std::string>{});
  EXPECT_TRUE(reading.style.has_value());
}

// A file just under each limit, in each spelling TOML allows.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoodStyleFile,
    ::testing::Values(
        GoodCase{"Smallest", kGood},
        GoodCase{"CrLf",
                 "name = \"n\"\r\nlines = [\"{a}\"]\r\n"
                 "[[questions]]\r\nkey = \"a\"\r\nlabel = \"A\"\r\n"},
        GoodCase{"ByteOrderMark", "\xEF\xBB\xBF" + kGood},
        GoodCase{"InlineQuestions",
                 kHead + "questions = [{ key = \"a\", label = \"A\", example = \"e\" }]\n"},
        GoodCase{
            "GenderAsArrayOfTables",
            kGood + "[gender]\nlabel = \"G\"\n[[gender.choices]]\nlabel = \"x\"\nword = \"y\"\n"},
        GoodCase{"TwelveQuestions", "name = \"n\"\nlines = [\"{q11}\"]\n" + questions(12)},
        GoodCase{"SixtyLines",
                 "name = \"n\"\nlines = [" + repeated("\"{a}\",", 60) + "]\n" + kQuestion},
        // 500 characters, each two UTF-16 units and four UTF-8 bytes.
        GoodCase{"LineOf500Emoji",
                 "name = \"n\"\nlines = [\"" + repeated("😀", 500) + "\"]\n" + kQuestion},
        GoodCase{
            "ExactlyTheSizeLimit",
            kGood + "#" + repeated("x", 64 * 1024 - static_cast<int>(kGood.size()) - 2) + "\n"},
        // Characters the TOML parser cannot be asked about between tokens are fine in text.
        GoodCase{"PunctuationInStringsAndComments",
                 "# 「注释」é、\nname = \"「n」é、\"\ndescription = '''\n、'''\n"
                 "lines = [\"\"\"a\\\n  中、\"\"\", '、', \"\\\"、\"]\n" +
                     kQuestion},
        GoodCase{"EveryTextAtItsLimit",
                 "name = \"" + repeated("名", 40) + "\"\ndescription = \"" + repeated("😀", 200) +
                     "\"\nlines = [\"{a}\"]\n[gender]\nlabel = \"" + repeated("x", 40) +
                     "\"\nchoices = [{ label = \"" + repeated("男", 40) + "\", word = \"" +
                     repeated("哥", 40) + "\" }]\n[[questions]]\nkey = \"a\"\nlabel = \"" +
                     repeated("问", 40) + "\"\nexample = \"" + repeated("例", 60) + "\"\n"},
        GoodCase{"UnusedQuestionAndAllPlaceholders",
                 "name = \"n\"\nlines = [\"{{{gender}{account}{first:a}}}\"]\n" + kQuestion +
                     "[[questions]]\nkey = \"b_2\"\nlabel = \"B\"\n"}));

TEST(StyleFile, ReadsEveryPartIntoTheModel) {
  const StyleReading reading = readStyle(QByteArray(R"(
name = "加班咆哮体"
description = "写给天天加班的人"
lines = ["{job}的人你伤不起啊！", "{gender}天天{first:job}啊{{}}"]
[gender]
label = "您的性别"
choices = [{ label = "男", word = "老子" }, { label = "女", word = "" }]
[[questions]]
key = "job"
label = "您的职业"
example = "程序员"
[[questions]]
key = "year"
label = "哪年"
)"),
                                         QStringLiteral("/some/folder/overtime.toml"));
  ASSERT_TRUE(reading.style) << utf8(reading.messages).front();
  const RantStyle& style = *reading.style;
  // Taken from the last part of the path passed in, without its ending; the file's text has no say
  // in it.
  EXPECT_EQ(style.id, "overtime");
  EXPECT_EQ(style.name, "加班咆哮体");
  EXPECT_EQ(style.description, "写给天天加班的人");
  using Kind = StylePiece::Kind;
  // Gender pieces carry no key. The escaped {{}} at the end becomes {} and joins the 啊 before it
  // in one Text piece, so two neighbouring Text pieces would fail the comparison.
  const QList<StyleLine> lines = {
      {{Kind::Answer, "job"}, {Kind::Text, "的人你伤不起啊！"}},
      {{Kind::Gender, ""},
       {Kind::Text, "天天"},
       {Kind::FirstCharacter, "job"},
       {Kind::Text, "啊{}"}},
  };
  EXPECT_EQ(style.lines, lines);
  ASSERT_TRUE(style.gender);
  // A word may be empty, unlike a name; an example left out, as for year below, reads as an empty
  // string.
  EXPECT_EQ(*style.gender, (GenderTable{"您的性别", {{"男", "老子"}, {"女", ""}}}));
  const QList<StyleQuestion> asked = {{"job", "您的职业", "程序员"}, {"year", "哪年", ""}};
  EXPECT_EQ(style.questions, asked);
}

TEST(StyleFile, IdIsTheFileNameWithoutTomlInAnyCaseAndComparedWithoutCase) {
  EXPECT_EQ(styleIdFromFileName("/a/b/exam.toml"), "exam");
  EXPECT_EQ(styleIdFromFileName("/a/b/Exam.TOML"), "Exam");
  EXPECT_EQ(styleIdFromFileName("x.Toml"), "x");
  EXPECT_EQ(styleIdFromFileName(":/styles/classic.toml"), "classic");
  EXPECT_EQ(styleIdFromFileName("my.style.toml"), "my.style");
  EXPECT_EQ(styleIdFromFileName("加班.toml"), "加班");
  EXPECT_EQ(styleIdFromFileName("notes.txt"), "notes.txt");

  EXPECT_TRUE(sameStyleId("Classic", "classic"));
  // Case is folded beyond ASCII, so a plain A to Z comparison would fail here.
  EXPECT_TRUE(sameStyleId("ÉTÉ", "été"));
  EXPECT_TRUE(sameStyleId("加班", "加班"));
  EXPECT_FALSE(sameStyleId("mine", "mine2"));
}

// Characters the TOML parser is shielded from come back as written, in every kind of string.
TEST(StyleFile, KeepsCharactersTheParserIsShieldedFrom) {
  const StyleReading reading = readStyle(QByteArray("name = \"「é、ぁ﹁」\"\n"
                                                    "description = \"\"\"a\\\n  ё、\"\"\"\n"
                                                    "lines = ['、{a}。']\n"
                                                    "questions = [{ key = \"a\", label = '「」', "
                                                    "example = \"\\u00E9\" }]\n"),
                                         QStringLiteral("s.toml"));
  ASSERT_TRUE(reading.style) << utf8(reading.messages).front();
  EXPECT_EQ(reading.style->name, "「é、ぁ﹁」");
  EXPECT_EQ(reading.style->description, "aё、");
  EXPECT_EQ(reading.style->questions.front().label, "「」");
  EXPECT_EQ(reading.style->questions.front().example, "é");
  const StyleLine line = {{StylePiece::Kind::Text, "、"},
                          {StylePiece::Kind::Answer, "a"},
                          {StylePiece::Kind::Text, "。"}};
  EXPECT_EQ(reading.style->lines.front(), line);
}

TEST(StyleLine, MergesTextAroundEscapedBraces) {
  using Kind = StylePiece::Kind;
  // Read from the left, {{ and }} add a brace to the running text, so a{b}c is one piece. In
  // {{{k}}} the first two braces are text, {k} is a placeholder and the last two are text again.
  const ParsedStyleLine parsed =
      parseStyleLine(u"a{{b}}c{k}{{{k}}}", QSet<QString>{QStringLiteral("k")});
  EXPECT_TRUE(parsed.problems.isEmpty());
  const StyleLine expected = {{Kind::Text, "a{b}c"},
                              {Kind::Answer, "k"},
                              {Kind::Text, "{"},
                              {Kind::Answer, "k"},
                              {Kind::Text, "}"}};
  EXPECT_EQ(parsed.pieces, expected);
}

}  // namespace
