#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rant/style_file.h"
#include "rant/style_line.h"

using namespace vornaxel;

namespace {

std::vector<std::string> utf8(const QStringList& list) {
  std::vector<std::string> out;
  for (const QString& item : list) out.push_back(item.toStdString());
  return out;
}

StyleReading read(const std::string& text) {
  return readStyle(QByteArray::fromStdString(text), QStringLiteral("my.toml"));
}

std::string repeated(const std::string& piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

std::string questions(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    out += "[[questions]]\nkey = \"q" + std::to_string(i) + "\"\nlabel = \"L\"\n";
  }
  return out;
}

const std::string kHead = "name = \"n\"\nlines = [\"{a}\"]\n";
const std::string kQuestion = "[[questions]]\nkey = \"a\"\nlabel = \"A\"\n";
const std::string kGood = kHead + kQuestion;

struct GoodCase {
  const char* name;
  std::string text;
};

void PrintTo(const GoodCase& c, std::ostream* out) { *out << c.name; }

class GoodStyleFile : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodStyleFile, ReadsWithoutMessages) {
  const StyleReading reading = read(GetParam().text);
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
  EXPECT_EQ(style.id, "overtime");
  EXPECT_EQ(style.name, "加班咆哮体");
  EXPECT_EQ(style.description, "写给天天加班的人");
  using Kind = StylePiece::Kind;
  const QList<StyleLine> lines = {
      {{Kind::Answer, "job"}, {Kind::Text, "的人你伤不起啊！"}},
      {{Kind::Gender, ""},
       {Kind::Text, "天天"},
       {Kind::FirstCharacter, "job"},
       {Kind::Text, "啊{}"}},
  };
  EXPECT_EQ(style.lines, lines);
  ASSERT_TRUE(style.gender);
  EXPECT_EQ(*style.gender, (GenderTable{"您的性别", {{"男", "老子"}, {"女", ""}}}));
  const QList<StyleQuestion> asked = {{"job", "您的职业", "程序员"}, {"year", "哪年", ""}};
  EXPECT_EQ(style.questions, asked);
}

TEST(StyleFile, IdIsTheFileNameWithoutToml) {
  EXPECT_EQ(styleIdFromFileName("/a/b/exam.toml"), "exam");
  EXPECT_EQ(styleIdFromFileName(":/styles/classic.toml"), "classic");
  EXPECT_EQ(styleIdFromFileName("my.style.toml"), "my.style");
  EXPECT_EQ(styleIdFromFileName("加班.toml"), "加班");
  EXPECT_EQ(styleIdFromFileName("notes.txt"), "notes.txt");
}

struct BrokenCase {
  const char* name;
  std::string text;
  std::vector<std::string> messages;
};

void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenStyleFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenStyleFile, IsRefusedWithMessagesAtTheirPlace) {
  const StyleReading reading = read(GetParam().text);
  EXPECT_EQ(utf8(reading.messages), GetParam().messages);
  EXPECT_FALSE(reading.style.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenStyleFile,
    ::testing::Values(
        // The file as a whole.
        BrokenCase{
            "OverTheSizeLimit",
            kGood + "#" + repeated("x", 64 * 1024 - static_cast<int>(kGood.size()) - 1) + "\n",
            {"my.toml:1:1: the file is over 64 KiB"}},
        BrokenCase{"NotUtf8", "name = \"\xB3\xCC\xD0\xF2\"\n", {"my.toml:1:9: not UTF-8 text"}},
        BrokenCase{"PunctuationAfterAValue",
                   "name = \"n\"、\n" + kGood.substr(11),
                   {"my.toml:1:11: Error while parsing key-value pair: expected a comment or "
                    "whitespace, saw '、'"}},
        BrokenCase{"CharacterOfTheStandInBlock",
                   "name = \"\xF3\xB0\x80\x80\"\n" + kGood.substr(11),
                   {"my.toml:1:9: characters of Supplementary Private Use Area-A from U+F0000 on "
                    "are not supported"}},
        BrokenCase{"NotToml",
                   "name = \n",
                   {"my.toml:1:8: Error while parsing key-value pair: "
                    "expected value, saw '\\n'"}},
        BrokenCase{"DuplicateKey",
                   "name = \"a\"\n" + kGood,
                   {"my.toml:2:8: Error while parsing key-value pair: cannot redefine existing "
                    "string 'name'"}},
        BrokenCase{"Empty",
                   "",
                   {"my.toml:1:1: missing 'name'", "my.toml:1:1: missing 'questions'",
                    "my.toml:1:1: missing 'lines'"}},
        // Keys nobody reads, at any level.
        BrokenCase{"UnknownTopLevelKey",
                   kGood + "colour = \"red\"\n",
                   {"my.toml:6:1: unknown key 'questions.colour'"}},
        BrokenCase{"UnknownKeyBeforeTheTables",
                   "colour = \"red\"\n" + kGood,
                   {"my.toml:1:1: unknown key 'colour'"}},
        BrokenCase{"UnknownQuestionKey",
                   kHead + "questions = [{ key = \"a\", label = \"A\", hint = \"h\" }]\n",
                   {"my.toml:3:40: unknown key 'questions.hint'"}},
        BrokenCase{"UnknownGenderKeys",
                   kGood + "[gender]\nlabel = \"G\"\nsize = 1\n"
                           "choices = [{ label = \"x\", word = \"y\", tone = \"z\" }]\n",
                   {"my.toml:8:1: unknown key 'gender.size'",
                    "my.toml:9:39: unknown key 'gender.choices.tone'"}},
        // The name.
        BrokenCase{"NameNotAString",
                   "name = 3\nlines = [\"{a}\"]\n" + kQuestion,
                   {"my.toml:1:8: 'name' must be a string"}},
        BrokenCase{"NameEmpty",
                   "name = \"\"\nlines = [\"{a}\"]\n" + kQuestion,
                   {"my.toml:1:8: 'name' is empty"}},
        BrokenCase{"DescriptionNotAString",
                   "description = [\"x\"]\n" + kGood,
                   {"my.toml:1:15: 'description' must be a string"}},
        // The lines.
        BrokenCase{"LinesNotAnArray",
                   "name = \"n\"\nlines = \"{a}\"\n" + kQuestion,
                   {"my.toml:2:9: 'lines' must be an array"}},
        BrokenCase{"LinesEmpty",
                   "name = \"n\"\nlines = []\n" + kQuestion,
                   {"my.toml:2:9: 'lines' is empty"}},
        BrokenCase{"LineNotAString",
                   "name = \"n\"\nlines = [\"{a}\", 7]\n" + kQuestion,
                   {"my.toml:2:17: 'lines' entries must be strings"}},
        BrokenCase{"SixtyOneLines",
                   "name = \"n\"\nlines = [\n" + repeated("\"x\",\n", 61) + "]\n" + kQuestion,
                   {"my.toml:63:1: more than 60 lines"}},
        BrokenCase{"LineOf501Characters",
                   "name = \"n\"\nlines = [\"{a}\", \"" + repeated("咆", 501) + "\"]\n" + kQuestion,
                   {"my.toml:2:17: line over 500 characters"}},
        // The questions.
        BrokenCase{"NoQuestions",
                   kHead,
                   {"my.toml:1:1: missing 'questions'", "my.toml:2:10: unknown placeholder {a}"}},
        BrokenCase{"QuestionsNotTables",
                   kHead + "questions = [\"a\"]\n",
                   {"my.toml:2:10: unknown placeholder {a}",
                    "my.toml:3:14: 'questions' entries must be tables"}},
        BrokenCase{"ThirteenQuestions",
                   "name = \"n\"\nlines = [\"{q0}\"]\n" + questions(13),
                   {"my.toml:39:1: more than 12 questions"}},
        BrokenCase{"QuestionWithoutKey",
                   kHead + kQuestion + "[[questions]]\nlabel = \"B\"\n",
                   {"my.toml:6:1: missing 'questions.key'"}},
        BrokenCase{"QuestionWithoutLabel",
                   kHead + "[[questions]]\nkey = \"a\"\n",
                   {"my.toml:3:1: missing 'questions.label'"}},
        BrokenCase{"QuestionLabelNotAString",
                   kHead + "[[questions]]\nkey = \"a\"\nlabel = 1\n",
                   {"my.toml:5:9: 'questions.label' must be a string"}},
        BrokenCase{"KeyNotMatchingThePattern",
                   "name = \"n\"\nlines = [\"{Job}{2x}\"]\n"
                   "[[questions]]\nkey = \"Job\"\nlabel = \"A\"\n"
                   "[[questions]]\nkey = \"2x\"\nlabel = \"B\"\n",
                   {"my.toml:4:7: question key 'Job' must match [a-z][a-z0-9_]*",
                    "my.toml:7:7: question key '2x' must match [a-z][a-z0-9_]*"}},
        BrokenCase{"KeyOfAPlaceholder",
                   "name = \"n\"\nlines = [\"{gender}\"]\n"
                   "[[questions]]\nkey = \"gender\"\nlabel = \"A\"\n",
                   {"my.toml:4:7: question key 'gender' is reserved for {gender}"}},
        BrokenCase{
            "DuplicateQuestionKey", kGood + kQuestion, {"my.toml:7:7: duplicate question key 'a'"}},
        // The gender table.
        BrokenCase{"GenderNotATable",
                   kHead + "gender = \"男\"\n" + kQuestion,
                   {"my.toml:3:10: 'gender' must be a table"}},
        BrokenCase{
            "GenderWithoutLabelOrChoices",
            kGood + "[gender]\n",
            {"my.toml:6:1: missing 'gender.label'", "my.toml:6:1: missing 'gender.choices'"}},
        BrokenCase{"GenderChoicesEmpty",
                   kGood + "[gender]\nlabel = \"G\"\nchoices = []\n",
                   {"my.toml:8:11: 'gender.choices' is empty"}},
        BrokenCase{"GenderChoiceWithoutWord",
                   kGood + "[gender]\nlabel = \"G\"\nchoices = [{ label = \"x\" }]\n",
                   {"my.toml:8:12: missing 'gender.choices.word'"}},
        BrokenCase{"ThirteenGenderChoices",
                   kGood + "[gender]\nlabel = \"G\"\nchoices = [" +
                       repeated("{ label = \"x\", word = \"y\" },", 13) + "]\n",
                   {"my.toml:8:348: more than 12 gender choices"}},
        // Placeholders and braces.
        BrokenCase{"UnknownPlaceholder",
                   "name = \"n\"\nlines = [\"{b}\"]\n" + kQuestion,
                   {"my.toml:2:10: unknown placeholder {b}"}},
        BrokenCase{"FirstOfNothing",
                   "name = \"n\"\nlines = [\"{first:}\"]\n" + kQuestion,
                   {"my.toml:2:10: unknown placeholder {first:}"}},
        BrokenCase{"FirstOfAnUnknownKey",
                   "name = \"n\"\nlines = [\"{first:b}{ a }\"]\n" + kQuestion,
                   {"my.toml:2:10: unknown placeholder {first:b}",
                    "my.toml:2:10: unknown placeholder { a }"}},
        BrokenCase{"UnclosedBrace",
                   "name = \"n\"\nlines = [\"{a}{a\"]\n" + kQuestion,
                   {"my.toml:2:10: unclosed { (write {{ for a brace)"}},
        BrokenCase{"LoneClosingBrace",
                   "name = \"n\"\nlines = [\"a}\"]\n" + kQuestion,
                   {"my.toml:2:10: lone } (write }} for a brace)"}},
        // Every problem at once, in the file's order.
        BrokenCase{
            "SeveralProblems",
            "lines = [\"{x}\"]\nextra = 1\n[[questions]]\nkey = \"a\"\n",
            {"my.toml:1:1: missing 'name'", "my.toml:1:10: unknown placeholder {x}",
             "my.toml:2:1: unknown key 'extra'", "my.toml:3:1: missing 'questions.label'"}}));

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
