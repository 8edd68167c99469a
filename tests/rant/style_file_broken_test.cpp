/*
 * Feeds faulty style files to the reader and compares the full list of messages, each with its
 * line and column, then checks that no style comes back. The table below the fixture holds a row
 * per mistake: its text, joined from shared snippets, and the messages expected for it. Rows with
 * several mistakes show that reading goes on after the first one and that the messages come out in
 * the order of the file. A separate test covers the cap on the number of messages. The positions
 * are written out as numbers, so a longer or shorter shared snippet calls for new ones here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rant/style_file.h"
#include "tests/rant/style_test_files.h"

using namespace vornaxel;
using namespace vornaxel::test;

namespace {

class BrokenStyleFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenStyleFile, IsRefusedWithMessagesAtTheirPlace) {
  // An unusable key still counts as a question's key for the placeholders:
  // KeysOutsideTheirAlphabet uses {Job} and {2x} in its line and gets one message per key, none
  // about an unknown placeholder. Without a question to name, the placeholder is reported as well:
  // in QuestionsNotTables and NoQuestions {a} has nothing to point to. A key after [[questions]]
  // belongs, by TOML's rules, to that question, which is why the same colour line is answered with
  // the top-level keys when it comes first and with the question keys when it comes last.
  const StyleReading reading = read(GetParam().text);
  EXPECT_EQ(utf8(reading.messages), GetParam().messages);
  // The style is withheld even when the rest of the file could be used: a lone 7 among the lines
  // is enough, as in LineNotAString. Callers have to test for it before reading from it. In
  // SeveralInOneLine the } at column 24 closes { a }, which leaves the one at 25 without a
  // partner; the blanks inside { a } belong to the name, so it does not match question a.
  EXPECT_FALSE(reading.style.has_value());
}

// Files that are TOML but no style: each message at the key, value or character it is about.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenStyleFile,
    ::testing::Values(
        // The file as a whole.
        BrokenCase{
            "OverTheSizeLimit",
            kGood + "#" + repeated("x", 64 * 1024 - static_cast<int>(kGood.size()) - 1) + "\n",
            {"my.toml:1:1: A style file may be at most 64 KiB, and this one is larger."}},
        BrokenCase{"Empty",
                   "",
                   {"my.toml:1:1: name is missing: add name = \"…\".",
                    "my.toml:1:1: questions is missing: add [[questions]].",
                    "my.toml:1:1: lines is missing: add lines = [\"…\"]."}},
        // Keys nobody reads, at any level.
        BrokenCase{"UnknownTopLevelKey",
                   "colour = \"red\"\n" + kGood,
                   {"my.toml:1:1: Unknown key colour: only name, description, lines, gender, "
                    "questions may stand here."}},
        BrokenCase{"UnknownKeyAfterTheQuestionsHeader",
                   kGood + "colour = \"red\"\n",
                   {"my.toml:6:1: Unknown key colour: only key, label, example may stand here."}},
        BrokenCase{"UnknownQuestionKey",
                   kHead + "questions = [{ key = \"a\", label = \"A\", hint = \"h\" }]\n",
                   {"my.toml:3:40: Unknown key hint: only key, label, example may stand here."}},
        BrokenCase{"UnknownGenderKeys",
                   kGood + "[gender]\nlabel = \"G\"\nsize = 1\n"
                           "choices = [{ label = \"x\", word = \"y\", tone = \"z\" }]\n",
                   {"my.toml:8:1: Unknown key size: only label, choices may stand here.",
                    "my.toml:9:39: Unknown key tone: only label, word may stand here."}},
        // Values of the wrong kind, at the value.
        BrokenCase{"NameNotAString",
                   "name = 3\nlines = [\"{a}\"]\n" + kQuestion,
                   {"my.toml:1:8: name must be text in quotes."}},
        BrokenCase{"NameEmpty",
                   "name = \"\"\nlines = [\"{a}\"]\n" + kQuestion,
                   {"my.toml:1:8: The name is empty: give the style a name."}},
        BrokenCase{"DescriptionNotAString",
                   "description = [\"x\"]\n" + kGood,
                   {"my.toml:1:15: description must be text in quotes."}},
        BrokenCase{"LinesNotAList",
                   "name = \"n\"\nlines = \"{a}\"\n" + kQuestion,
                   {"my.toml:2:9: lines must be a list in square brackets: lines = [ … ]."}},
        BrokenCase{"LinesEmpty",
                   "name = \"n\"\nlines = []\n" + kQuestion,
                   {"my.toml:2:9: lines is an empty list: give it at least one entry."}},
        BrokenCase{"LineNotAString",
                   "name = \"n\"\nlines = [\"{a}\", 7]\n" + kQuestion,
                   {"my.toml:2:17: Each line must be text in quotes."}},
        BrokenCase{"QuestionsNotTables",
                   kHead + "questions = [\"a\"]\n",
                   {"my.toml:2:11: Unknown placeholder {a}: this style has no question called a.",
                    "my.toml:3:14: Each entry of questions must be a table, written { … } or as a "
                    "[[questions]] section."}},
        BrokenCase{"QuestionLabelNotAString",
                   kHead + "[[questions]]\nkey = \"a\"\nlabel = 1\n",
                   {"my.toml:5:9: label must be text in quotes."}},
        BrokenCase{"GenderNotATable",
                   kHead + "gender = \"男\"\n" + kQuestion,
                   {"my.toml:3:10: gender must be a section: write [gender] with label and "
                    "choices under it."}},
        BrokenCase{"GenderChoicesEmpty",
                   kGood + "[gender]\nlabel = \"G\"\nchoices = []\n",
                   {"my.toml:8:11: choices is an empty list: give it at least one entry."}},
        // Keys that must be there, at the table that lacks them.
        BrokenCase{"NoQuestions",
                   kHead,
                   {"my.toml:1:1: questions is missing: add [[questions]].",
                    "my.toml:2:11: Unknown placeholder {a}: this style has no question called "
                    "a."}},
        BrokenCase{"QuestionWithoutKey",
                   kHead + kQuestion + "[[questions]]\nlabel = \"B\"\n",
                   {"my.toml:6:1: key is missing: add key = \"…\"."}},
        BrokenCase{"QuestionWithoutLabel",
                   kHead + "[[questions]]\nkey = \"a\"\n",
                   {"my.toml:3:1: label is missing: add label = \"…\"."}},
        BrokenCase{"GenderWithoutLabelOrChoices",
                   kGood + "[gender]\n",
                   {"my.toml:6:1: label is missing: add label = \"…\".",
                    "my.toml:6:1: choices is missing: add choices = [{ label = \"…\", word = "
                    "\"…\" }]."}},
        BrokenCase{"GenderChoiceWithoutWord",
                   kGood + "[gender]\nlabel = \"G\"\nchoices = [{ label = \"x\" }]\n",
                   {"my.toml:8:12: word is missing: add word = \"…\"."}},
        // Question keys.
        BrokenCase{"KeysOutsideTheirAlphabet",
                   "name = \"n\"\nlines = [\"{Job}{2x}\"]\n"
                   "[[questions]]\nkey = \"Job\"\nlabel = \"A\"\n"
                   "[[questions]]\nkey = \"2x\"\nlabel = \"B\"\n",
                   {"my.toml:4:7: The key Job cannot be used: key names may use only lowercase "
                    "English letters, digits and underscores, and must start with a letter.",
                    "my.toml:7:7: The key 2x cannot be used: key names may use only lowercase "
                    "English letters, digits and underscores, and must start with a letter."}},
        BrokenCase{"KeyOfAPlaceholder",
                   "name = \"n\"\nlines = [\"{gender}\"]\n"
                   "[[questions]]\nkey = \"gender\"\nlabel = \"A\"\n",
                   {"my.toml:4:7: The key gender is taken by the placeholder {gender}: choose "
                    "another key."}},
        BrokenCase{"DuplicateQuestionKey",
                   kGood + kQuestion,
                   {"my.toml:7:7: Another question above already has the key a: each question "
                    "needs a key of its own."}},
        // Counts, at the first entry over the limit.
        BrokenCase{"SixtyOneLines",
                   "name = \"n\"\nlines = [\n" + repeated("\"x\",\n", 61) + "]\n" + kQuestion,
                   {"my.toml:63:1: More than 60 lines: a style may have at most 60."}},
        BrokenCase{"ThirteenQuestions",
                   "name = \"n\"\nlines = [\"{q0}\"]\n" + questions(13),
                   {"my.toml:39:1: More than 12 questions: a style may ask at most 12."}},
        BrokenCase{"ThirteenGenderChoices",
                   kGood + "[gender]\nlabel = \"G\"\nchoices = [" +
                       repeated("{ label = \"x\", word = \"y\" },", 13) + "]\n",
                   {"my.toml:8:348: More than 12 gender choices: a style may offer at most 12."}},
        // Lengths, at the first character over the limit.
        BrokenCase{"LineOf501Characters",
                   "name = \"n\"\nlines = [\"{a}\", \"" + repeated("咆", 501) + "\"]\n" + kQuestion,
                   {"my.toml:2:518: This text is too long: 501 characters, where at most 500 "
                    "may stand."}},
        BrokenCase{
            "EveryTextOverItsLimit",
            "name = \"" + repeated("名", 41) + "\"\ndescription = \"" + repeated("😀", 201) +
                "\"\nlines = [\"{a}\"]\n[gender]\nlabel = \"" + repeated("x", 41) +
                "\"\nchoices = [{ label = \"" + repeated("男", 41) + "\", word = \"" +
                repeated("哥", 41) + "\" }]\n[[questions]]\nkey = \"a\"\nlabel = \"" +
                repeated("问", 41) + "\"\nexample = \"" + repeated("例", 61) + "\"\n",
            {"my.toml:1:49: This text is too long: 41 characters, where at most 40 may stand.",
             "my.toml:2:216: This text is too long: 201 characters, where at most 200 may stand.",
             "my.toml:5:50: This text is too long: 41 characters, where at most 40 may stand.",
             "my.toml:6:63: This text is too long: 41 characters, where at most 40 may stand.",
             "my.toml:6:115: This text is too long: 41 characters, where at most 40 may stand.",
             "my.toml:9:50: This text is too long: 41 characters, where at most 40 may stand.",
             "my.toml:10:72: This text is too long: 61 characters, where at most 60 may "
             "stand."}},
        // Placeholders and braces, at the brace or colon that is wrong, in any spelling of a
        // string; columns count characters, an emoji or a CJK character as one.
        BrokenCase{"UnknownPlaceholder",
                   "name = \"n\"\nlines = [\"{b}\"]\n" + kQuestion,
                   {"my.toml:2:11: Unknown placeholder {b}: this style has no question called "
                    "b."}},
        BrokenCase{"PlaceholderAfterWideCharacters",
                   "name = \"n\"\nlines = [\"😀咆{b}\"]\n" + kQuestion,
                   {"my.toml:2:13: Unknown placeholder {b}: this style has no question called "
                    "b."}},
        BrokenCase{"PlaceholderAfterEscapes",
                   "name = \"n\"\nlines = [\"\\u00E9\\t\\\\{b}\"]\n" + kQuestion,
                   {"my.toml:2:21: Unknown placeholder {b}: this style has no question called "
                    "b."}},
        BrokenCase{"PlaceholderInALiteralString",
                   "name = \"n\"\nlines = ['\\{b}']\n" + kQuestion,
                   {"my.toml:2:12: Unknown placeholder {b}: this style has no question called "
                    "b."}},
        BrokenCase{"PlaceholderAfterALineEndingBackslash",
                   "name = \"n\"\nlines = [\"\"\"\nab\\\n   \\t{b}\"\"\"]\n" + kQuestion,
                   {"my.toml:4:6: Unknown placeholder {b}: this style has no question called "
                    "b."}},
        BrokenCase{"PlaceholderInAMultiLineLiteralString",
                   "name = \"n\"\nlines = ['''\r\n{a}\r\n {b}''']\n" + kQuestion,
                   {"my.toml:4:2: Unknown placeholder {b}: this style has no question called "
                    "b."}},
        BrokenCase{"BraceWrittenAsAnEscape",
                   "name = \"n\"\nlines = [\"a\\u007Bb}\"]\n" + kQuestion,
                   {"my.toml:2:12: Unknown placeholder {b}: this style has no question called "
                    "b."}},
        BrokenCase{"FirstOfNothing",
                   "name = \"n\"\nlines = [\"{first:}\"]\n" + kQuestion,
                   {"my.toml:2:17: {first:} needs the key of a question after the colon, as in "
                    "{first:work}."}},
        BrokenCase{"SeveralInOneLine",
                   "name = \"n\"\nlines = [\"{first:b}{ a }}{a\"]\n" + kQuestion,
                   {"my.toml:2:11: Unknown placeholder {first:b}: this style has no question "
                    "called b.",
                    "my.toml:2:20: Unknown placeholder { a }: this style has no question called  "
                    "a .",
                    "my.toml:2:25: This } closes nothing: write }} for a } of its own.",
                    "my.toml:2:26: This { is never closed: end the placeholder with }, or write "
                    "{{ for a { of its own."}},
        // Every kind of mistake in one file, each reported, in the file's order.
        BrokenCase{"EveryKindAtOnce",
                   "lines = [\"{x}\", 3, \"" + repeated("x", 501) +
                       "}\"]\nextra = 1\ndescription = 2\n[[questions]]\nkey = \"A\"\n"
                       "[[questions]]\nkey = \"b\"\nlabel = \"B\"\nexample = 5\n[[questions]]\n"
                       "key = \"b\"\nlabel = \"" +
                       repeated("x", 41) + "\"\n[gender]\nchoices = [1]\n",
                   {"my.toml:1:1: name is missing: add name = \"…\".",
                    "my.toml:1:11: Unknown placeholder {x}: this style has no question called x.",
                    "my.toml:1:17: Each line must be text in quotes.",
                    "my.toml:1:521: This text is too long: 502 characters, where at most 500 may "
                    "stand.",
                    "my.toml:1:522: This } closes nothing: write }} for a } of its own.",
                    "my.toml:2:1: Unknown key extra: only name, description, lines, gender, "
                    "questions may stand here.",
                    "my.toml:3:15: description must be text in quotes.",
                    "my.toml:4:1: label is missing: add label = \"…\".",
                    "my.toml:5:7: The key A cannot be used: key names may use only lowercase "
                    "English letters, digits and underscores, and must start with a letter.",
                    "my.toml:9:11: example must be text in quotes.",
                    "my.toml:11:7: Another question above already has the key b: each question "
                    "needs a key of its own.",
                    "my.toml:12:50: This text is too long: 41 characters, where at most 40 may "
                    "stand.",
                    "my.toml:13:1: label is missing: add label = \"…\".",
                    "my.toml:14:12: Each entry of gender.choices must be a table, written { … } "
                    "or as a [[gender.choices]] section."}}));

// Past twenty messages one more line says how many were left out, at the first of them.
TEST(BrokenStyleFile, GivesTwentyMessagesAndCountsTheRest) {
  std::string text;
  for (int i = 0; i < 25; ++i) text += "extra" + std::to_string(i) + " = 1\n";
  // The good file adds no messages of its own, so the 25 unknown keys are the whole count and the
  // remainder is 25 - 20 = 5.
  const StyleReading reading = read(text + kGood);
  // ASSERT, as the lookups below need the list to be this long. The extra entry is the closing
  // line with the count, so a full list holds 21.
  ASSERT_EQ(reading.messages.size(), kMaxStyleMessages + 1);
  EXPECT_EQ(reading.messages.front().toStdString(),
            "my.toml:1:1: Unknown key extra0: only name, description, lines, gender, questions "
            "may stand here.");
  EXPECT_TRUE(reading.messages.at(kMaxStyleMessages - 1).startsWith("my.toml:20:1: Unknown key"));
  EXPECT_EQ(reading.messages.back().toStdString(), "my.toml:21:1: and 5 more");
}

}  // namespace
