/*
 * Feeds the style reader files that break the TOML grammar and checks the whole refusal: one
 * message in plain words, with the line and column of the mistake. Each row of the table goes
 * through read(), its messages are turned into UTF-8 strings, and these are compared with the
 * expected list. The shared pieces such as kGood fix the line numbers in the expected texts, so a
 * change to their length moves those numbers. A last test puts signs like those refused in the
 * table inside quoted text, where they must come through unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rant/style_file.h"
#include "tests/rant/style_test_files.h"

using namespace vornaxel;
using namespace vornaxel::test;

namespace {

// The fixture adds nothing of its own; it ties the table below to the test body. Its tests run
// under the suite name Cases/StyleFileNotToml, so the plain TEST further down can use the bare
// name without mixing two fixtures in one suite. Rows are numbered in the test names, and PrintTo
// shows the row's name when one fails.
class StyleFileNotToml : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(StyleFileNotToml, IsRefusedWithOneMessageInPlainWords) {
  // read() names the file my.toml, which is why the expected messages begin so. Rows that bring
  // their own name line append kGood.substr(11): the first line of kGood is ten characters and a
  // line break, so the cut leaves no second name key behind.
  const StyleReading reading = read(GetParam().text);
  // Compares the lists as a whole, so a second message about the same mistake fails the row just
  // as a wrong word or column does.
  EXPECT_EQ(utf8(reading.messages), GetParam().messages);
  // A refusal must leave no style at all, not one filled from the keys before the mistake. In
  // DuplicateSection all of kGood is read before the error is met.
  EXPECT_FALSE(reading.style.has_value());
}

// The parser stops at the first mistake; its description is told in the reader's own words, at
// the character that is wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleFileNotToml,
    ::testing::Values(
        BrokenCase{"NotUtf8",
                   "name = \"\xB3\xCC\xD0\xF2\"\n",
                   {"my.toml:1:9: This is not UTF-8 text: save the file in the UTF-8 encoding."}},
        BrokenCase{"NotUtf8AfterAByteOrderMark",
                   "\xEF\xBB\xBFname = \"\xB3\xCC\"\n",
                   {"my.toml:1:9: This is not UTF-8 text: save the file in the UTF-8 encoding."}},
        BrokenCase{"CharacterOfTheStandInBlock",
                   "name = \"\xF3\xB0\x80\x80\"\n" + kGood.substr(11),
                   {"my.toml:1:9: Characters from U+F0000 to U+F0BCF (private use) cannot stand "
                    "in a style file."}},
        BrokenCase{"UnclosedString",
                   "name = \"咆哮\nlines = [\"{a}\"]\n",
                   {"my.toml:1:11: This text has no closing quote before the line ends."}},
        BrokenCase{"UnclosedMultiLineString",
                   kGood + "description = \"\"\"\n\n",
                   {"my.toml:8:1: The file ends inside a text: its closing quotes are missing."}},
        BrokenCase{"ControlCharacterInText",
                   "name = \"a\x01\"\n",
                   {"my.toml:1:10: This text holds an invisible control character (U+0001), which "
                    "cannot stand in it: remove it."}},
        BrokenCase{"UnknownEscape",
                   "name = \"咆\\q\"\n",
                   {"my.toml:1:10: A backslash starts an escape, and \\q is none: write \\\\ for a "
                    "backslash itself."}},
        BrokenCase{"ShortUnicodeEscape",
                   "name = \"\\u12\"\n",
                   {"my.toml:1:13: \\u must be followed by 4 and \\U by 8 hexadecimal digits, the "
                    "number of a character."}},
        BrokenCase{"FullWidthSpace",
                   kGood + "label\xE3\x80\x80= \"A\"\n",
                   {"my.toml:6:6: The space U+3000 cannot stand here: use an ordinary space or a "
                    "tab."}},
        BrokenCase{"EqualsSignMissing",
                   "name \"n\"\n",
                   {"my.toml:1:6: An = sign is missing after the key."}},
        BrokenCase{
            "ValueMissing", "name = \n", {"my.toml:1:8: A value is missing after the = sign."}},
        BrokenCase{"TextWithoutQuotes",
                   "name = 周一\n",
                   {"my.toml:1:8: This value is not understood: text goes in quotes, as in name = "
                    "\"我的风格\"."}},
        BrokenCase{"BadNumber",
                   "name = 12x\n",
                   {"my.toml:1:10: This value is not understood: text goes in quotes, as in name = "
                    "\"我的风格\"."}},
        BrokenCase{"PunctuationAfterAValue",
                   "name = \"咆\"、\n" + kGood.substr(11),
                   {"my.toml:1:11: “、” cannot stand here: after a value or a [section] only a "
                    "comment starting with # may follow on the same line."}},
        BrokenCase{"KeyInChinese",
                   kGood + "名字 = \"n\"\n",
                   {"my.toml:6:1: “名” cannot stand here: a key is written in English letters, "
                    "digits, _ and -, or in quotes."}},
        BrokenCase{"CommaMissingInAList",
                   "lines = [\"a\" \"b\"]\n",
                   {"my.toml:1:14: A comma or ] is missing here: the entries of a list in [ ] are "
                    "separated by commas."}},
        BrokenCase{"CommaMissingInATable",
                   "questions = [{ key = \"a\" label = \"b\" }]\n",
                   {"my.toml:1:26: A comma or } is missing here: the entries in { } are separated "
                    "by commas."}},
        BrokenCase{"EntryMissingBeforeAComma",
                   "lines = [\"a\", , \"b\"]\n",
                   {"my.toml:1:15: An entry is missing before this comma."}},
        BrokenCase{"NoEntryBeforeTheClosingBrace",
                   "questions = [{ key = \"a\", }]\n",
                   {"my.toml:1:27: No comma may come just before the closing }."}},
        BrokenCase{"LineSeparator",
                   "name = \"n\"\xE2\x80\xA8\n",
                   {"my.toml:1:11: The line separator U+2028 cannot stand here: end lines with an "
                    "ordinary line break."}},
        BrokenCase{
            "ListNeverClosed",
            "lines = [\"a\",\n",
            {"my.toml:2:1: The file ends too early: a closing bracket or quote is missing."}},
        BrokenCase{"SectionNotClosed",
                   kGood + "[gender\n",
                   {"my.toml:6:8: This section name is not closed with ]."}},
        BrokenCase{"DuplicateKey",
                   "name = \"a\"\n" + kGood,
                   {"my.toml:2:1: name is already given above: each key may be given only once."}},
        BrokenCase{"DuplicateSection",
                   kGood + "[gender]\nlabel = \"G\"\n\n [ gender ]\n",
                   {"my.toml:9:4: gender is already given above: each key may be given only "
                    "once."}},
        // toml++ 3.3.0 asserts on these when built without NDEBUG; here they are plain mistakes.
        BrokenCase{"SectionWithoutName",
                   "[&",
                   {"my.toml:1:1: A section name must follow [, as "
                    "in [gender] or [[questions]]."}},
        BrokenCase{"ArrayOfSectionsWithoutName",
                   kGood + "[[\n",
                   {"my.toml:6:1: A section name must follow [, as in [gender] or "
                    "[[questions]]."}},
        BrokenCase{"SectionWithoutNameAfterBlanks",
                   kGood + "\t [ \t#\n",
                   {"my.toml:6:3: A section name must follow [, as in [gender] or "
                    "[[questions]]."}},
        BrokenCase{"SectionWithBlankName",
                   kGood + "[ ]\n",
                   {"my.toml:6:3: A section name must follow [, as in [gender] or "
                    "[[questions]]."}},
        // And on these: a list's next entry where none can start.
        BrokenCase{"ListClosedWithABrace",
                   "lines = [\"a\", }\n",
                   {"my.toml:1:15: A list in [ ] ends with ], not }."}},
        BrokenCase{"ListStartingWithALineSeparator",
                   "lines = [\xC2\x85\"a\"]\n",
                   {"my.toml:1:10: The line separator U+0085 cannot stand here: end lines with an "
                    "ordinary line break."}},
        BrokenCase{"ListOfListsOverLines",
                   "name = \"n\"\nlines = [\n  [{ a = 1 }],\n]\n",
                   {"my.toml:3:3: This value is not understood: text goes in quotes, as in name = "
                    "\"我的风格\"."}}));

// What the parser is kept from where it would fail its assertions is a mistake only where it
// would be read so; in a text it is kept as written.
TEST(StyleFileNotToml, KeepsWhatIsStoodInForInText) {
  // Outside quotes these would be mistakes: [& and [[ # at the start of a line, braces that close
  // nothing, and the separator U+2029. The lines key has to stand before kQuestion, since a key
  // written after [[questions]] would belong to that table; kQuestion in turn defines the question
  // a that {a} refers to.
  const StyleReading reading = read(
      "name = \"n\"\ndescription = \"\"\"\n[&\n  [[ #\n}[}\xE2\x80\xA9\"\"\"\n"
      "lines = ['''\n[{a},}}''']\n" +
      kQuestion);
  // Ends the test on a refusal, because the checks below dereference the style. The streamed part
  // is evaluated only on failure, so front() is not called when a style was read.
  ASSERT_TRUE(reading.style) << utf8(reading.messages).front();
  // TOML drops a line break directly after the opening quotes, so the description begins at [&.
  // The inner line breaks, the two blanks and the three bytes of U+2029 must all be kept.
  EXPECT_EQ(reading.style->description.toStdString(), "[&\n  [[ #\n}[}\xE2\x80\xA9");
  // Without its first line break the literal text is [{a},}}. It is split at {a}, and [ is the
  // piece before it.
  EXPECT_EQ(reading.style->lines.front().front().text, "[");
  // What follows {a} is ,}} and the doubled brace stands for a single one, so the last piece reads
  // ,}.
  EXPECT_EQ(reading.style->lines.front().back().text, ",}");
}

}  // namespace
