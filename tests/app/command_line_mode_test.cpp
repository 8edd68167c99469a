/*
 * Gives argument lists to the parser inside the test's own process and looks at which alternative
 * of the returned variant comes back: a window request, a command line request or an error.
 * Further tests read the fields of a command line request and parse with a copy of the classic
 * style whose key was renamed. The last one covers the step before parsing, where raw argument
 * bytes become strings or are refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QFile>

#include "app/command_line_options.h"
#include "rant/builtin_styles.h"
#include "rant/style_file.h"

namespace vornaxel {
namespace {

enum class Mode { Window, CommandLine, Error };

// The list starts with the first real argument, without the program's name. A result that is
// neither of the two requests counts as Error.
Mode modeOf(const std::vector<const char*>& arguments) {
  QStringList list;
  for (const char* argument : arguments) {
    list.append(QString::fromUtf8(argument));
  }
  const ParsedCommandLine parsed = parseCommandLine(list);
  if (std::holds_alternative<WindowRequest>(parsed)) {
    return Mode::Window;
  }
  return std::holds_alternative<CommandLineRequest>(parsed) ? Mode::CommandLine : Mode::Error;
}

// Qt's own options alone start the window; ours ask for the command line; anything else is a
// mistake, whatever else is given, so that a typo never opens a window in a script.
TEST(CommandLineMode, QtOptionsOwnOptionsAndMistakes) {
  struct Case {
    std::vector<const char*> arguments;
    Mode mode;
  };
  // A value belongs to the option before it: in "-platform xcb" the word xcb is no stray argument,
  // while "rant.txt" alone is one. After "--" nothing is an option any more, so "-- --print" is an
  // error as well. Giving since through both --since and --answer is a repeat, and --rate needs
  // --serve and a finite number above zero.
  const Case cases[] = {
      {{}, Mode::Window},
      {{"-platform", "xcb"}, Mode::Window},
      {{"--platform", "xcb"}, Mode::Window},
      {{"-style", "fusion", "-reverse"}, Mode::Window},
      {{"-style=fusion", "-stylesheet=a.qss", "-qwindowtitle", "x y"}, Mode::Window},
      {{"-display", ":1", "-name", "rant", "-sync"}, Mode::Window},
      {{"--print"}, Mode::CommandLine},
      {{"--image=rant.png"}, Mode::CommandLine},
      {{"-platform", "offscreen", "--gbk"}, Mode::CommandLine},
      {{"--gbk", "-platform", "offscreen", "-"}, Mode::CommandLine},
      {{"--print", "-"}, Mode::CommandLine},
      {{"--image", "-"}, Mode::CommandLine},
      {{"-h"}, Mode::CommandLine},
      {{"-?"}, Mode::CommandLine},
      {{"--version"}, Mode::CommandLine},
      {{"--print", "--hobby", "-platform"}, Mode::CommandLine},  // a value, not Qt's option
      {{"--printer"}, Mode::Error},
      {{"--bogus"}, Mode::Error},
      {{"-bogus"}, Mode::Error},
      {{"-platform", "xcb", "--bogus"}, Mode::Error},
      {{"rant.txt"}, Mode::Error},
      {{"--", "--print"}, Mode::Error},
      {{"-"}, Mode::Error},  // standard input, but nothing to do with it
      {{"--hobby", "x"}, Mode::Error},
      {{"--image", "-", "--print"}, Mode::Error},
      // Two dashes make --style ours; Qt keeps -style.
      {{"--print", "--style", "exam"}, Mode::CommandLine},
      {{"--print", "--style=exam"}, Mode::CommandLine},
      {{"--style", "fusion"}, Mode::Error},
      {{"--style=fusion"}, Mode::Error},
      {{"-style", "fusion"}, Mode::Window},
      {{"--list-styles"}, Mode::CommandLine},
      {{"--check-style", "mine.toml"}, Mode::CommandLine},
      {{"--check-style=mine.toml", "-platform", "xcb"}, Mode::CommandLine},
      {{"--list-styles", "--style", "exam"}, Mode::Error},
      {{"--check-style", "a.toml", "-"}, Mode::Error},
      {{"--list-styles", "--check-style", "a.toml"}, Mode::Error},
      {{"--print", "--answer", "food"}, Mode::Error},
      {{"--print", "--answer", "food=a", "--answer", "food=b"}, Mode::Error},
      {{"--print", "--since", "2008", "--answer", "since=2009"}, Mode::Error},
      {{"--print", "--style", ""}, Mode::Error},
      {{"--serve", "8080", "--styles", "dir", "--rate", "2.5"}, Mode::CommandLine},
      {{"--serve", "8080", "--rate", "0"}, Mode::Error},
      {{"--serve", "8080", "--rate", "many"}, Mode::Error},
      {{"--serve", "8080", "--rate", "inf"}, Mode::Error},
      {{"--print", "--rate", "5"}, Mode::Error},
      {{"--serve", "8080", "--print"}, Mode::Error},
  };
  for (const Case& c : cases) {
    // The arguments joined by blanks, so that a failure names its row.
    std::string label;
    for (const char* a : c.arguments) {
      label += std::string(a) + " ";
    }
    EXPECT_EQ(modeOf(c.arguments), c.mode) << label;
  }
}

// The answers as given, the classic options among them under their own keys; a value may hold
// '=' or be empty.
TEST(CommandLineMode, AnswersKeepTheirKeysAndValues) {
  // Only the first '=' splits, so "formula=a=b" is key formula with value "a=b", and "empty=" has
  // an empty value. A classic option given twice keeps the later value, here y over x, whereas a
  // key repeated through --answer is an error in the table above.
  const ParsedCommandLine parsed = parseCommandLine(
      {QStringLiteral("--print"), QStringLiteral("--answer"), QStringLiteral("formula=a=b"),
       QStringLiteral("--hobby"), QStringLiteral("x"), QStringLiteral("--hobby"),
       QStringLiteral("y"), QStringLiteral("--answer=empty="), QStringLiteral("--gender"),
       QStringLiteral("姐")});
  const auto* request = std::get_if<CommandLineRequest>(&parsed);
  ASSERT_NE(request, nullptr);
  // The order is part of the check: both --answer entries come before hobby, although --hobby
  // stood ahead of "--answer=empty=" on the line. The third field keeps the option as it was
  // typed, and the gender is not among the answers.
  const QList<AnswerOption> expected = {
      {QStringLiteral("formula"), QStringLiteral("a=b"), QStringLiteral("--answer")},
      {QStringLiteral("empty"), QString(), QStringLiteral("--answer")},
      {QStringLiteral("hobby"), QStringLiteral("y"), QStringLiteral("--hobby")},
  };
  EXPECT_EQ(request->answers, expected);
  // No --style was given, so this is the default.
  EXPECT_EQ(request->style, QStringLiteral("classic"));
  EXPECT_EQ(request->genderLabel, QStringLiteral("姐"));
  // A bare word is a style's id; the .toml ending or a slash makes it a path.
  EXPECT_FALSE(isStyleFile(QStringLiteral("exam")));
  for (const char* file : {"mine.toml", "./mine", "styles/mine"}) {
    EXPECT_TRUE(isStyleFile(QString::fromLatin1(file))) << file;
  }
}

// The classic style's own options are its questions' keys, so a key renamed in its file renames
// the option, in the parser and in the help alike.
TEST(CommandLineMode, ClassicOptionsAreTheClassicStylesKeys) {
  QStringList keys;
  for (const StyleQuestion& question : classicStyle().questions) keys.append(question.key);
  EXPECT_EQ(keys, (QStringList{QStringLiteral("profession"), QStringLiteral("since"),
                               QStringLiteral("opinion"), QStringLiteral("event"),
                               QStringLiteral("hobby")}));

  QFile file(QStringLiteral(":/styles/classic.toml"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The placeholders and the question's key are renamed together: a placeholder that names no
  // question would make the reader refuse the copy.
  const QByteArray renamed = file.readAll()
                                 .replace("{hobby}", "{pastime}")
                                 .replace("key = \"hobby\"", "key = \"pastime\"");
  const StyleReading copy = readStyle(renamed, QStringLiteral("classic.toml"));
  ASSERT_TRUE(copy.style) << copy.messages.join('\n').toStdString();

  const QStringList arguments{QStringLiteral("--print"), QStringLiteral("--pastime"),
                              QStringLiteral("钓鱼")};
  const ParsedCommandLine parsed = parseCommandLine(arguments, *copy.style);
  const auto* request = std::get_if<CommandLineRequest>(&parsed);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->answers,
            (QList<AnswerOption>{
                {QStringLiteral("pastime"), QStringLiteral("钓鱼"), QStringLiteral("--pastime")}}));
  // The options follow the style passed in: the copy no longer knows --hobby, and the built-in
  // style, used when none is passed, does not know --pastime.
  EXPECT_TRUE(std::holds_alternative<CommandLineError>(parseCommandLine(
      {QStringLiteral("--print"), QStringLiteral("--hobby"), QStringLiteral("x")}, *copy.style)));
  EXPECT_TRUE(std::holds_alternative<CommandLineError>(parseCommandLine(arguments)));
  EXPECT_TRUE(commandLineHelp(*copy.style).contains(QStringLiteral("--pastime <text>")));
  EXPECT_FALSE(commandLineHelp(*copy.style).contains(QStringLiteral("--hobby <text>")));
}

TEST(CommandLineMode, ArgumentsMustBeUtf8) {
  const char* good[] = {"vornaxel", "--hobby", "逛街"};
  const auto decoded = utf8Arguments(3, good);
  ASSERT_TRUE(std::holds_alternative<QStringList>(decoded));
  EXPECT_EQ(std::get<QStringList>(decoded).last(), QString::fromUtf8("逛街"));

  // The byte FF occurs nowhere in UTF-8, so this argument cannot be decoded.
  const char* bad[] = {"vornaxel", "--image", "r\xff.png"};
  const auto refused = utf8Arguments(3, bad);
  ASSERT_TRUE(std::holds_alternative<int>(refused));
  // The refusal is the argument's index, counted with the program's name as 0.
  EXPECT_EQ(std::get<int>(refused), 2);
}

}  // namespace
}  // namespace vornaxel
