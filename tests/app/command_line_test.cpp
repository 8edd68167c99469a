// The program run as scripts run it: a real process, its standard streams and exit code.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>
#include <set>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "common/gbk_text.h"
#include "image_compare.h"
#include "program_run.h"
#include "rant/builtin_styles.h"
#include "rant/rant_card.h"
#include "rant/rant_composer.h"
#include "rant/style_engine.h"
#include "rant/style_shelf.h"
#include "skin/embedded_skin.h"
#include "skin/skin_store.h"

using namespace vornaxel;
using namespace vornaxel::test;

namespace {

// What --print should write: each line ended by LF, the last one too. The lines come from the
// composer itself, so a comparison with them shows that the answers arrived whole; FixedTexts
// holds the wording.
QByteArray utf8Lines(const RantAnswers& answers) {
  QByteArray text;
  for (const QString& line : rantLines(answers)) {
    text += line.toUtf8() + '\n';
  }
  return text;
}

// What --gbk should write: the same lines in the other encoding, each ended by CR LF instead of
// LF.
QByteArray gbkLines(const RantAnswers& answers) {
  QByteArray text;
  for (const QString& line : rantLines(answers)) {
    text += QByteArray::fromStdString(toGbk(line)) + "\r\n";
  }
  return text;
}

TEST(CommandLine, PrintsWhatTheComposerComposes) {
  struct Case {
    QStringList arguments;
    RantAnswers answers;
  };
  // The first field is the gender's index, 0 for 男 and 1 for 女, then come profession, since,
  // opinion, event and hobby. Without --gender it is 0, and an answer not given is empty. The
  // blanks at the end of "a b  " must come through untrimmed.
  const std::vector<Case> cases = {
      {args({"--profession", "程序员", "--since", "2008", "--opinion", "无聊", "--event", "加班",
             "--hobby", "睡觉"}),
       {0, "程序员", "2008", "无聊", "加班", "睡觉"}},
      {args({"--gender", "女", "--profession", "设计师", "--since", "去年", "--opinion", "苦逼",
             "--event", "改稿", "--hobby", "逛街"}),
       {1, "设计师", "去年", "苦逼", "改稿", "逛街"}},
      {args({"--gender=男", "--profession=IT"}), {0, "IT", "", "", "", ""}},
      {args({}), RantAnswers{}},
      // GBK has no emoji; GB18030 carries them, as the composer does.
      {args({"--profession", "😀师", "--hobby", "a b  "}), {0, "😀师", "", "", "", "a b  "}},
  };
  for (const Case& c : cases) {
    const std::string label = c.arguments.join(QLatin1Char(' ')).toStdString();
    // Each case runs once in each encoding against the same answers, so a fault in one encoder
    // shows apart from a fault in reading the options.
    const Outcome print = runProgram(QStringList{QStringLiteral("--print")} + c.arguments);
    EXPECT_EQ(print.exitCode, 0) << label << print.err.toStdString();
    EXPECT_EQ(print.out, utf8Lines(c.answers)) << label;
    EXPECT_TRUE(print.err.isEmpty()) << label;

    const Outcome gbk = runProgram(QStringList{QStringLiteral("--gbk")} + c.arguments);
    EXPECT_EQ(gbk.exitCode, 0) << label;
    EXPECT_EQ(gbk.out, gbkLines(c.answers)) << label;
  }
}

// The expected text is written out here rather than composed, so a change of wording fails even
// though the program and the composer still agree.
TEST(CommandLine, FixedTexts) {
  const Outcome woman =
      runProgram(args({"--print", "--gender", "女", "--profession", "设计师", "--since", "去年",
                       "--opinion", "苦逼", "--event", "改稿", "--hobby", "逛街"}));
  // Splitting at 18 line ends gives 19 pieces, the last of them empty.
  const QList<QByteArray> lines = woman.out.split('\n');
  ASSERT_EQ(lines.size(), 19);  // eighteen lines, each ended
  EXPECT_EQ(lines[0], "设计师的人你伤不起啊！！！！！！！");
  // The answer 去年 goes in as typed and a 年 follows it, so the line reads 去年年.
  EXPECT_EQ(lines[1], "老娘去年年就开始设计师啊！！！！！！");
  EXPECT_EQ(lines[5], "害的老娘连逛街的时间都木有！！！有木有！");
  // Only the first character of 设计师 is used here, twice.
  EXPECT_EQ(lines[12], "一天到晚设啊设尼玛！！！！！！！！");
  // Blanks at a line's end belong to the text: this line is a single one, and the next ends with
  // one.
  EXPECT_EQ(lines[16], " ");
  EXPECT_TRUE(lines[17].startsWith("Selmora作品：QQ"));
  EXPECT_TRUE(lines[17].endsWith(' '));
  EXPECT_EQ(lines[18], "");

  // The bytes 复制 gives on Windows: GBK, full-width marks A3 A1, CR LF after every line.
  const Outcome gbk = runProgram(args({"--gbk", "--profession", "IT"}));
  // IT stays as two ASCII bytes; B5 C4 is 的 and C8 CB is 人.
  EXPECT_TRUE(gbk.out.startsWith("IT\xB5\xC4\xC8\xCB")) << gbk.out.left(8).toHex().toStdString();
  EXPECT_TRUE(gbk.out.contains("\xA3\xA1\xA3\xA1\r\n"));
  // Equal counts of CR LF and of LF mean that no line ends in a bare LF.
  EXPECT_EQ(gbk.out.count("\r\n"), 18);
  EXPECT_EQ(gbk.out.count('\n'), 18);
  EXPECT_TRUE(gbk.out.endsWith(" \r\n"));

  // Beyond GBK the bytes are GB18030's: the emoji is one four-byte character, whole.
  const Outcome emoji = runProgram(args({"--gbk", "--profession", "😀"}));
  EXPECT_TRUE(emoji.out.startsWith("\x94\x39\xFC\x36\xB5\xC4\xC8\xCB"))
      << emoji.out.left(8).toHex().toStdString();
}

TEST(CommandLine, ReadsTheAnswersFromStandardInput) {
  const RantAnswers full{0, "程序员", "2008", "无聊", "加班", "睡觉"};
  struct Case {
    QByteArray input;
    RantAnswers answers;
  };
  // Lines are answers in the order of the questions. The last line needs no line end, CR LF is
  // taken like LF, and questions without a line stay empty: "程序员\n2008\n" leaves three blank. An
  // empty line is an empty answer, so four of them put the fifth line into hobby.
  const std::vector<Case> cases = {
      {"程序员\n2008\n无聊\n加班\n睡觉\n", full},
      {"程序员\r\n2008\r\n无聊\r\n加班\r\n睡觉", full},
      {"程序员\n2008\n", {0, "程序员", "2008", "", "", ""}},
      {"\n\n\n\nhobby\n", {0, "", "", "", "", "hobby"}},
      {"", RantAnswers{}},
  };
  for (const Case& c : cases) {
    const Outcome result = runProgram(args({"--print", "-"}), c.input);
    EXPECT_EQ(result.exitCode, 0) << c.input.toStdString();
    EXPECT_EQ(result.out, utf8Lines(c.answers)) << c.input.toStdString();
  }
  // The gender is not one of the lines: it still comes from its option, next to the "-".
  const Outcome woman = runProgram(args({"--gbk", "--gender", "女", "-"}), "IT\n");
  EXPECT_EQ(woman.out, gbkLines({1, "IT", "", "", "", ""}));
}

// Columns a terminal gives the text: the Chinese characters of the help take two.
qsizetype terminalColumns(const QString& text) {
  qsizetype columns = 0;
  for (const QChar c : text) {
    // Characters from U+2E80 on count double: 用法 takes four columns, as many as "help".
    columns += c.unicode() >= 0x2E80 ? 2 : 1;
  }
  return columns;
}

// The command line speaks the person's language: Chinese for a Chinese locale, else English.
TEST(CommandLine, SpeaksTheLanguageOfTheLocale) {
  const struct {
    const char* lang;
    const char* refusal;
    const char* helpStart;
  } cases[] = {
      {"C.UTF-8", "vornaxel: no style 'nope'; the styles are: ", "Usage: vornaxel"},
      {"zh_CN.UTF-8", "vornaxel: 没有叫“nope”的风格；现有的风格有：", "用法：vornaxel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    QProcessEnvironment env = headless("no-such-platform");
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
    // Started by hand so that the changed environment reaches the process. Closing the write
    // channel gives it an empty standard input instead of one that stays open.
    const auto run = [&](const QStringList& arguments) {
      QProcess process;
      process.setProcessEnvironment(env);
      process.start(QStringLiteral(VORNAXEL_PROGRAM), arguments);
      process.closeWriteChannel();
      return finish(process);
    };
    // The language changes the words but not the exit code, so a script can test for 2 in either
    // locale.
    const Outcome refused = run(args({"--print", "--style", "nope"}));
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.startsWith(c.refusal)) << refused.err.toStdString();
    EXPECT_TRUE(run(args({"--help"})).out.startsWith(c.helpStart));
  }
}

TEST(CommandLine, HelpAndVersion) {
  const Outcome help = runProgram(args({"--help"}));
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.err.isEmpty());
  // The other spellings must print the very same bytes, not merely succeed.
  for (const char* other : {"-h", "-?"}) {
    EXPECT_EQ(runProgram(args({other})).out, help.out) << other;
  }
  const QStringList lines = QString::fromUtf8(help.out).split(QLatin1Char('\n'));
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Usage: vornaxel "))) << lines[0].toStdString();
  // The usage text calls the program by its plain name, not by the path it was started from.
  EXPECT_FALSE(help.out.contains(VORNAXEL_PROGRAM));
  for (const char* part : {"Examples:", "Exit codes:", "| vornaxel --print -",
                           "--style exam --answer", "  vornaxel --list-styles\n"}) {
    EXPECT_TRUE(help.out.contains(part)) << part;
  }

  // Every option's description starts in the same terminal column.
  std::set<qsizetype> descriptionColumns;
  for (const char* option :
       {"--print", "--gbk", "--image <file>", "--list-styles", "--check-style <file>",
        "--style <id|file>", "--answer <key=text>", "--gender <label>", "--profession <text>",
        "--since <text>", "--opinion <text>", "--event <text>", "--hobby <text>", "-h, -?, --help",
        "-v, --version"}) {
    const QString name = QString::fromUtf8(option);
    // An option's line is known by its two leading blanks, the name and one more blank. That last
    // blank keeps a name from matching a longer one that begins the same way.
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
      return l.startsWith(QStringLiteral("  ") + name + QLatin1Char(' '));
    });
    ASSERT_NE(line, lines.end()) << option;
    // The search for the first character that is not blank starts right behind the name. All that
    // stands left of it is then measured in terminal columns, because a count of characters would
    // be off wherever wide ones occur.
    const qsizetype start =
        line->indexOf(QRegularExpression(QStringLiteral("\\S")), 2 + name.size());
    descriptionColumns.insert(terminalColumns(line->left(start)));
  }
  // A set keeps equal values once, so a size of one means that all the options listed above agree.
  EXPECT_EQ(descriptionColumns.size(), 1u);

  // The README shows the help as it is.
  QFile readme(QStringLiteral(VORNAXEL_README));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  const QByteArray readmeText = readme.readAll();
  // These words and the opening fence must stand in the README exactly so, since they are how the
  // test finds the help there.
  const QByteArray intro = "`vornaxel --help`\nprints this:\n\n```\n";
  const qsizetype start = readmeText.indexOf(intro);
  ASSERT_GE(start, 0);
  const qsizetype from = start + intro.size();
  // The text from behind the opening fence up to the next fence must equal the help byte for byte,
  // so a changed help text needs the README changed with it.
  EXPECT_EQ(readmeText.mid(from, readmeText.indexOf("```", from) - from).toStdString(),
            help.out.toStdString());

  const Outcome version = runProgram(args({"--version"}));
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "vornaxel 1.0.0\n");
}

// Never a window: the platform given does not exist, so one that opened would exit 1.
TEST(CommandLine, BadCommandLinesSayWhyOnOneLineAndExitTwo) {
  // A mistake wins over an otherwise good request: "--bogus --version" prints no version. The
  // gender is matched against the style's own labels, so "male" is refused just like 中. An option
  // at the end of the line without its value is refused too.
  const std::vector<QStringList> cases = {
      args({"--bogus"}),
      args({"-bogus"}),
      args({"-platform", "xcb", "--bogus"}),
      args({"rant.txt"}),
      args({"--print", "--bogus"}),
      args({"--bogus", "--version"}),
      args({"--print", "--profession"}),
      args({"--image"}),
      args({"--print", "--gender", "中"}),
      args({"--print", "--gender", "male"}),
      args({"--print", "extra"}),
      args({"--profession", "IT"}),
      args({"--print", "-", "--hobby", "x"}),
      args({"-x", "-"}),
      args({"--image", "-", "--print"}),
  };
  for (const QStringList& arguments : cases) {
    const std::string label = arguments.join(QLatin1Char(' ')).toStdString();
    expectOneLineRefusal(runProgram(arguments), 2, label);
  }
}

TEST(CommandLine, TextThatIsNotUtf8OrTooMuchInputExitsTwo) {
  // An argument that is not UTF-8 would otherwise become U+FFFD in a file's name.
  QProcess process;
  process.setProcessEnvironment(headless("no-such-platform"));
  // The shell makes the bad byte: printf turns octal 377 into FF, which a QString argument could
  // not carry. "$0" is the word after the script, the program's path. With exec the program takes
  // the shell's place, so the exit code and the streams are its own.
  process.start(
      QStringLiteral("/bin/sh"),
      {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --image \"$(printf 'r\\377.png')\""),
       QStringLiteral(VORNAXEL_PROGRAM)});
  const Outcome argument = finish(process);
  expectOneLineRefusal(argument, 2, "non-UTF-8 argument");
  // Exit code 2 covers other mistakes as well, so the message has to show that this was the
  // reason.
  EXPECT_TRUE(argument.err.contains("not UTF-8")) << argument.err.toStdString();

  struct Case {
    QByteArray input;
    const char* problem;
  };
  // The classic style asks five questions. The line end after "e" closes the fifth line and is no
  // sixth; one more line end makes a sixth line, refused even though it is empty. Bad bytes and
  // overlong lines are reported with the line's number, counted from 1. The last input is 65537
  // bytes, one over the limit.
  const std::vector<Case> cases = {
      {"a\nb\nc\nd\ne\nf\n", "Standard input holds more than five lines, one per answer."},
      {"a\nb\nc\nd\ne\n\n", "more than five lines"},
      {"a\nb\xff\n", "Line 2 of standard input is not UTF-8"},
      {QByteArray(64 * 1024 + 1, 'x'), "Line 1 of standard input is longer than 64 KiB"},
  };
  for (const Case& c : cases) {
    const Outcome result = runProgram(args({"--print", "-"}), c.input);
    expectOneLineRefusal(result, 2, c.problem);
    EXPECT_TRUE(result.err.contains(c.problem)) << result.err.toStdString();
  }
  // Exactly at the limit is still an answer.
  const Outcome longest = runProgram(args({"--print", "-"}), QByteArray(64 * 1024, 'x'));
  EXPECT_EQ(longest.exitCode, 0);
}

TEST(CommandLine, TheWindowWithoutADisplayExitsOne) {
  // The cast gives both entries the type const char*: a bare nullptr beside a string literal would
  // leave the loop's list without a common type to deduce.
  for (const char* platform : {static_cast<const char*>(nullptr), "no-such-platform"}) {
    const std::string label = platform != nullptr ? platform : "no platform, no DISPLAY";
    const Outcome result = runProgram({}, {}, platform);
    // Exit code 1, not 2: the command line was right, but the window could not be opened.
    expectOneLineRefusal(result, 1, label);
    EXPECT_TRUE(result.err.startsWith("vornaxel: cannot open the window")) << label;
  }
}

TEST(CommandLine, WritesThePictureWithoutADisplay) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("rant.png"));
  const Outcome result =
      runProgram(QStringList{QStringLiteral("--image"), path} +
                     args({"--gender", "女", "--profession", "设计师", "--hobby", "逛街"}),
                 {}, nullptr);
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  // With a file named, nothing goes to standard output, where a script may expect only the rant's
  // text.
  EXPECT_TRUE(result.out.isEmpty());

  QImageReader reader(path);
  EXPECT_EQ(reader.format(), "png");
  const QImage picture = reader.read();

  // The same card this program draws from the composer's lines, at twice a plain screen.
  QObject owner;
  // The expected card is drawn in this process from the same built-in skin, with no picture stored
  // beside the test. A wanted change of the card's look therefore needs no new reference here.
  const WindowSkin skin = createWindowSkin(&owner);
  QString text;
  for (const QString& line : rantLines({1, "设计师", "", "", "", "逛街"})) {
    text += line + QLatin1Char('\n');
  }
  RantCardStyle cardStyle = rantCardStyle(skin.store->skin().get());
  // The title comes from the style's name, so it has to be set before drawing, or the two pictures
  // would differ in it.
  cardStyle.title = rantCardTitle(classicStyle().name);
  const QImage expected = renderRantCard(text, cardStyle, 2);
  // Drawn by another process: the same CPU paths, but held to the tolerance every drawn
  // picture gets (a unit per channel, at most 1 % of the pixels).
  EXPECT_TRUE(test::imagesNearlyEqual(picture.convertToFormat(QImage::Format_RGB32),
                                      expected.convertToFormat(QImage::Format_RGB32), 2,
                                      expected.width() * expected.height() / 100));

  // With --print as well, both come out.
  const Outcome both = runProgram(
      QStringList{QStringLiteral("--print"), QStringLiteral("--image"), path}, {}, nullptr);
  // The path already holds the first picture, so this also shows that an existing file is no
  // obstacle.
  EXPECT_EQ(both.exitCode, 0);
  EXPECT_EQ(both.out, utf8Lines(RantAnswers{}));
}

// Bytes that cannot be decoded, empty output among them, give a null image rather than a failure,
// so a caller that needs a picture has to check for it.
QImage pngOf(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, "png");
  return reader.read();
}

TEST(CommandLine, APictureGoesWhereItIsToldAsUnixToolsWrite) {
  // The picture written to "-" is the reference for the other two ways out. All three come from
  // the same program with the same arguments apart from the target, so they are compared exactly,
  // without the tolerance used elsewhere.
  const QImage expected =
      pngOf(runProgram({QStringLiteral("--image"), QStringLiteral("-")}, {}, nullptr).out);
  // Two null images compare equal, so without this check the test could pass with no picture at
  // all.
  ASSERT_FALSE(expected.isNull());

  // Standard output, by name: a pipe here, written in place.
  const Outcome byName =
      runProgram({QStringLiteral("--image"), QStringLiteral("/dev/stdout")}, {}, nullptr);
  EXPECT_EQ(byName.exitCode, 0) << byName.err.toStdString();
  EXPECT_EQ(pngOf(byName.out), expected);

  // A FIFO is opened and written, and stays a FIFO.
  QTemporaryDir folder;
  const QString fifo = folder.filePath(QStringLiteral("rant.fifo"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QProcess writer;
  // The program has to be running before this side opens the FIFO: opening one end blocks until
  // the other is opened too. Waiting for the program to finish first would leave both sides stuck.
  startProgram(writer, {QStringLiteral("--image"), fifo}, {}, nullptr);
  QFile reader(fifo);
  ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
  // Reads until the program closes its end, and so takes the whole picture. Only then can the exit
  // be waited for, since a full pipe would hold the writer up.
  const QByteArray throughFifo = reader.readAll();
  const Outcome fifoResult = finish(writer);
  EXPECT_EQ(fifoResult.exitCode, 0) << fifoResult.err.toStdString();
  EXPECT_EQ(pngOf(throughFifo), expected);
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &status), 0);
  // Writing to a temporary file and renaming it over the path would leave a regular file here.
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST(CommandLine, APictureThatCannotBeWrittenExitsOne) {
  QTemporaryDir folder;
  struct Case {
    QString path;
    const char* why;
  };
  // The reasons are the parts of the message that tell the cases apart; the exit code and the
  // beginning of the message are the same for all of them.
  std::vector<Case> cases = {
      {folder.filePath(QStringLiteral("no/such/folder/rant.png")), "No such file"},
      {folder.path(), "it is a folder"},
  };
  // A full device, made in the scratch folder where the system lets us (as root): every write
  // fails there, and the node must survive as it was.
  const QString full = folder.filePath(QStringLiteral("full"));
  // Making a device node takes a privilege that an ordinary user lacks. When the call fails, the
  // case is left out and a note printed, so the test still passes without root.
  const bool haveFull =
      ::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
  if (haveFull) {
    cases.push_back({full, "No space left"});
  }
  for (const Case& c : cases) {
    const Outcome result = runProgram({QStringLiteral("--image"), c.path}, {}, nullptr);
    expectOneLineRefusal(result, 1, c.why);
    EXPECT_TRUE(result.err.startsWith("vornaxel: cannot write")) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(c.why)) << result.err.toStdString();
  }
  if (haveFull) {
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(full).constData(), &status), 0);
    // Had the program removed or replaced its target after the failed write, this would no longer
    // be a character device.
    EXPECT_TRUE(S_ISCHR(status.st_mode));
  } else {
    std::cout << "[ note ] no device node allowed here: the full-device case did not run\n";
  }
}

// A portable copy of the program: its data folder, and so its `styles/`, is its own folder.
class PortableCopy {
 public:
  // Checks with EXPECT because gtest's ASSERT macros return from the function, which a constructor
  // does not allow.
  PortableCopy() {
    program_ = folder_.filePath(QStringLiteral("vornaxel"));
    const QByteArray from = QFile::encodeName(QStringLiteral(VORNAXEL_PROGRAM));
    // A hard link where the file system allows it: the program is large.
    if (::link(from.constData(), QFile::encodeName(program_).constData()) != 0) {
      // link() cannot cross file systems, as when the temporary folder is mounted on its own; then
      // the program is copied in full.
      EXPECT_TRUE(QFile::copy(QStringLiteral(VORNAXEL_PROGRAM), program_));
    }
    EXPECT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("styles")));
  }

  QString stylePath(const char* fileName) const {
    return folder_.filePath(QStringLiteral("styles/") + QLatin1String(fileName));
  }

  // Writes the bytes as given and replaces a file of that name. A failed ASSERT leaves only this
  // function, so the calling test goes on with its failure noted.
  void addStyle(const char* fileName, const QByteArray& text) const {
    QFile file(stylePath(fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
  }

  // The default platform does not exist, so a run that tried to open a window by mistake would
  // fail instead of showing one. The picture test passes null instead.
  Outcome run(const QStringList& arguments, const QByteArray& input = {},
              const char* platform = "no-such-platform") const {
    return runProgram(arguments, input, platform, program_);
  }

 private:
  // Created with the object and removed with it, together with the program and the styles inside.
  QTemporaryDir folder_;
  QString program_;
};

// {food} puts in the whole answer, {first:food} its first character and {gender} the word of the
// chosen label. With food 饺子, no drink and the label 姐, the second line becomes 姐姐天天饺啊饺！！ with
// nothing behind the marks.
const QByteArray kDinnerStyle = R"(name = "饭点咆哮体"
lines = [
  "{food}的人你伤不起啊！！！",
  "{gender}天天{first:food}啊{first:food}！！{drink}",
]
[gender]
label = "称呼"
choices = [ { label = "哥", word = "哥哥" }, { label = "姐", word = "姐姐" } ]
[[questions]]
key = "food"
label = "吃什么"
[[questions]]
key = "drink"
label = "喝什么"
)";

// Unknown placeholder on line 2, column 11.
const QByteArray kBrokenStyle = R"(name = "坏了"
lines = ["{nothing}"]
[[questions]]
key = "food"
label = "吃什么"
)";

// A folder with a good, a broken and a shadowing style.
class StyleFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three files for three outcomes. classic.toml has the same text as the good dinner.toml, so
    // its name alone is what gets it refused.
    copy.addStyle("dinner.toml", kDinnerStyle);
    copy.addStyle("broken.toml", kBrokenStyle);
    copy.addStyle("classic.toml", kDinnerStyle);
  }

  // Messages as the program prints them: one per line, as the reader gives them.
  QByteArray messagesOf(const char* fileName) const {
    // Reads the file with the reader directly, so the tests compare what the program prints with
    // what the reader says and need not repeat the wording.
    const StyleReading reading = readFolderStyleFile(copy.stylePath(fileName));
    EXPECT_FALSE(reading.style) << fileName;
    QByteArray text;
    for (const QString& message : reading.messages) {
      text += message.toUtf8() + '\n';
    }
    return text;
  }

  // Made anew for each test, so a file that one test adds is not there for the next.
  PortableCopy copy;
};

TEST_F(StyleFolder, ListsTheUsableStylesAndReportsTheRefusedOnes) {
  const Outcome result = copy.run(args({"--list-styles"}));
  // Refused files do not make the listing fail: they are reported on standard error, and the list
  // on standard output stays clean for a script to read.
  EXPECT_EQ(result.exitCode, 0);
  QByteArray expected;
  for (const RantStyle& style : builtinStyles()) {
    expected += style.id.toUtf8() + '\t' + style.name.toUtf8() + '\n';
  }
  // Guards the loop above: with no built-in styles the expected list would be empty and would
  // prove little.
  ASSERT_TRUE(expected.startsWith("classic\t"));
  // Styles from the folder follow the built-in ones. The two refused files do not appear, and
  // classic is listed once, under its built-in name.
  expected += "dinner\t饭点咆哮体\n";
  EXPECT_EQ(result.out, expected);

  EXPECT_EQ(result.err, messagesOf("broken.toml") + messagesOf("classic.toml"));
  // Path, line, column, then the message, a form that editors can jump to. The line is fixed at 2,
  // where the unknown placeholder stands; the column may be any number.
  const QRegularExpression position(QStringLiteral("^.*/styles/broken\\.toml:2:\\d+: .+$"));
  EXPECT_TRUE(position.match(QString::fromUtf8(result.err.split('\n').first())).hasMatch())
      << result.err.toStdString();
  EXPECT_TRUE(result.err.contains("classic.toml:1:1: The name classic belongs to a built-in style"))
      << result.err.toStdString();
}

TEST_F(StyleFolder, AnswersAnyStyleByOptionsOrStandardInput) {
  const QString dinnerFile = copy.stylePath("dinner.toml");
  struct Case {
    QStringList arguments;
    QByteArray input;
    QByteArray out;
  };
  // The dinner style is reached by its id and by its path with the same result. Without --gender
  // the first choice, 哥, counts. "drink=可乐=好" is split at its first '=', "drink=" is an empty
  // answer, and so is the drink when standard input holds just one line.
  const std::vector<Case> cases = {
      {args({"--print", "--style", "dinner", "--answer", "food=饺子", "--answer", "drink=可乐=好"}),
       {},
       "饺子的人你伤不起啊！！！\n哥哥天天饺啊饺！！可乐=好\n"},
      {QStringList{QStringLiteral("--print"), QStringLiteral("--style"), dinnerFile} +
           args({"--gender", "姐", "--answer=food=面", "--answer", "drink="}),
       {},
       "面的人你伤不起啊！！！\n姐姐天天面啊面！！\n"},
      {args({"--print", "--style=dinner", "--gender", "姐", "-"}), "馒头\r\n豆浆\n",
       "馒头的人你伤不起啊！！！\n姐姐天天馒啊馒！！豆浆\n"},
      {args({"--print", "--style", "dinner", "-"}), "粥",
       "粥的人你伤不起啊！！！\n哥哥天天粥啊粥！！\n"},
      // A folder file cannot shadow a built-in style: the classic rant is the program's own.
      {args({"--print", "--style", "classic", "--profession", "IT"}),
       {},
       utf8Lines({0, "IT", "", "", "", ""})},
  };
  for (const Case& c : cases) {
    const std::string label = c.arguments.join(QLatin1Char(' ')).toStdString();
    const Outcome result = copy.run(c.arguments, c.input);
    EXPECT_EQ(result.exitCode, 0) << label << ": " << result.err.toStdString();
    EXPECT_EQ(result.out, c.out) << label;
    // The folder holds two refused files, yet a run that uses another style says nothing about
    // them.
    EXPECT_TRUE(result.err.isEmpty()) << label << ": " << result.err.toStdString();
  }

  // A built-in style without a gender table, in GBK.
  const RantStyle& exam = *std::find_if(builtinStyles().begin(), builtinStyles().end(),
                                        [](const RantStyle& style) { return style.id == "exam"; });
  QByteArray examBytes;
  // The -1 stands in the place of a gender choice, since this style offers none.
  for (const QString& line : fillStyle(exam, {{{"subject", "高数"}, {"score", "59"}}, -1})) {
    examBytes += QByteArray::fromStdString(toGbk(line)) + "\r\n";
  }
  const Outcome examResult = copy.run(
      args({"--gbk", "--style", "exam", "--answer", "subject=高数", "--answer", "score=59"}));
  EXPECT_EQ(examResult.exitCode, 0) << examResult.err.toStdString();
  EXPECT_EQ(examResult.out, examBytes);
}

TEST_F(StyleFolder, AStyleOrAnswerThatDoesNotFitExitsTwo) {
  struct Case {
    QStringList arguments;
    QByteArray input;
    const char* says;
  };
  // Each text is the part of the message that names the cause. An answer given twice is caught
  // across spellings too, as with "--profession a" and "--answer profession=b". The limit on input
  // lines follows the style: dinner asks two questions, so a third line is too many. The gender
  // labels offered are also those of the style in use.
  const std::vector<Case> cases = {
      // A bare name is an id: the ids there are, the folder's with the built-in ones.
      {args({"--print", "--style", "nothing"}),
       {},
       "vornaxel: no style 'nothing'; the styles are: classic, exam, overtime, versailles, "
       "taobao, dinner.\n"},
      {args({"--print", "--style", "dinner", "--answer", "beer=x"}), {}, "asks no 'beer'"},
      {args({"--print", "--style", "dinner", "--answer", "food=a", "--answer", "food=b"}),
       {},
       "'food' is given twice"},
      {args({"--print", "--profession", "a", "--answer", "profession=b"}),
       {},
       "'profession' is given twice"},
      {args({"--print", "--answer", "food"}), {}, "--answer takes KEY=VALUE"},
      {args({"--print", "--answer", "=x"}), {}, "--answer takes KEY=VALUE"},
      {args({"--print", "--style", "dinner", "--hobby", "x"}),
       {},
       "--hobby is the classic style's"},
      {args({"--print", "--style", "exam", "--gender", "男"}), {}, "asks no gender"},
      {args({"--print", "--style", "dinner", "--gender", "男"}),
       {},
       "--gender takes 哥 or 姐, not '男'"},
      {args({"--print", "--gender", "中"}), {}, "--gender takes 男 or 女, not '中'"},
      {args({"--print", "--style", "dinner", "-", "--answer", "food=x"}), {}, "not both"},
      {args({"--print", "--style", "dinner", "-"}), "a\nb\nc\n", "more than two lines"},
      {args({"--list-styles", "--print"}), {}, "--list-styles takes no other option"},
      {args({"--check-style"}), {}, "Missing value"},
  };
  for (const Case& c : cases) {
    const std::string label = c.arguments.join(QLatin1Char(' ')).toStdString();
    const Outcome result = copy.run(c.arguments, c.input);
    expectOneLineRefusal(result, 2, label);
    EXPECT_TRUE(result.err.contains(c.says)) << label << ": " << result.err.toStdString();
  }

  // A refused style, named by id or by file, says what its reader said.
  for (const QString& style : {QStringLiteral("broken"), copy.stylePath("broken.toml")}) {
    // Compared with the reader's messages rather than with the one-line check used above, because
    // a refused style may have several of them, one per line.
    const Outcome result = copy.run({QStringLiteral("--print"), QStringLiteral("--style"), style});
    EXPECT_EQ(result.exitCode, 2) << style.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(result.err, messagesOf("broken.toml")) << style.toStdString();
  }
}

TEST_F(StyleFolder, ChecksAStyleFileAsTheFolderWouldReadIt) {
  // The summary gives the id from the file's name, then the name, the questions (food and drink)
  // and the two entries of lines.
  const Outcome good = copy.run({QStringLiteral("--check-style"), copy.stylePath("dinner.toml")});
  EXPECT_EQ(good.exitCode, 0);
  EXPECT_EQ(good.out, "ok: dinner \"饭点咆哮体\", 2 questions, 2 lines\n");
  EXPECT_TRUE(good.err.isEmpty()) << good.err.toStdString();

  for (const char* refused : {"broken.toml", "classic.toml"}) {
    const Outcome result = copy.run({QStringLiteral("--check-style"), copy.stylePath(refused)});
    // Here the refusal is the answer asked for and exits 1; using the same file with --print is a
    // bad request and exits 2.
    EXPECT_EQ(result.exitCode, 1) << refused;
    EXPECT_TRUE(result.out.isEmpty()) << refused;
    EXPECT_EQ(result.err, messagesOf(refused)) << refused;
    const QRegularExpression position(QStringLiteral("^.+\\.toml:\\d+:\\d+: .+$"));
    // Trimming takes off the last line end, which would otherwise give an empty piece that cannot
    // match the pattern.
    for (const QByteArray& line : result.err.trimmed().split('\n')) {
      EXPECT_TRUE(position.match(QString::fromUtf8(line)).hasMatch()) << line.toStdString();
    }
  }
  // Ids are compared without case: the file first by name is the style, the other refused.
  copy.addStyle("DINNER.toml", kDinnerStyle);
  // Upper case comes before lower case in the order of names, so DINNER.toml takes the id and
  // dinner.toml is the one refused.
  const Outcome listed = copy.run(args({"--list-styles"}));
  EXPECT_TRUE(listed.out.contains("\nDINNER\t")) << listed.out.toStdString();
  EXPECT_FALSE(listed.out.contains("\ndinner\t")) << listed.out.toStdString();
  // This file passed the same check at the start of the test and has not changed since; its new
  // neighbour is what makes it fail. Checking a file therefore means looking at its folder as
  // well.
  const Outcome shadowed =
      copy.run({QStringLiteral("--check-style"), copy.stylePath("dinner.toml")});
  EXPECT_EQ(shadowed.exitCode, 1);
  EXPECT_EQ(shadowed.err, messagesOf("dinner.toml"));
  // Contained rather than equal, because the listing also reports broken.toml and classic.toml.
  EXPECT_TRUE(listed.err.contains(messagesOf("dinner.toml"))) << listed.err.toStdString();
  EXPECT_TRUE(shadowed.err.contains("DINNER.toml in the same folder"))
      << shadowed.err.toStdString();

  // A file that does not exist is reported in the same form as a bad one, at 1:1, so a script
  // needs just one pattern for both.
  const Outcome missing = copy.run({QStringLiteral("--check-style"), copy.stylePath("none.toml")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.endsWith("none.toml:1:1: There is no such file.\n"))
      << missing.err.toStdString();
}

TEST_F(StyleFolder, ThePictureNamesItsStyle) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("rant.png"));
  // Only the food is given, so the drink is empty and the second line of the card ends with its
  // marks.
  const Outcome result =
      copy.run(QStringList{QStringLiteral("--image"), path} +
                   args({"--style", "dinner", "--gender", "姐", "--answer", "food=饺子"}),
               {}, nullptr);
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  const QImage picture = QImageReader(path, "png").read();

  QObject owner;
  const WindowSkin skin = createWindowSkin(&owner);
  RantCardStyle cardStyle = rantCardStyle(skin.store->skin().get());
  cardStyle.title = rantCardTitle(QStringLiteral("饭点咆哮体"));
  // The two lines are written out by hand, so the picture is checked against fixed text and not
  // against the engine that filled the style.
  const QImage expected = renderRantCard(
      QStringLiteral("饺子的人你伤不起啊！！！\n姐姐天天饺啊饺！！\n"), cardStyle, 2);
  EXPECT_TRUE(test::imagesNearlyEqual(picture.convertToFormat(QImage::Format_RGB32),
                                      expected.convertToFormat(QImage::Format_RGB32), 2,
                                      expected.width() * expected.height() / 100));
  // Another title makes another picture: the comparison above can tell them apart.
  cardStyle.title = rantCardTitle(classicStyle().name);
  const QImage classicTitled = renderRantCard(
      QStringLiteral("饺子的人你伤不起啊！！！\n姐姐天天饺啊饺！！\n"), cardStyle, 2);
  EXPECT_FALSE(test::imagesNearlyEqual(picture.convertToFormat(QImage::Format_RGB32),
                                       classicTitled.convertToFormat(QImage::Format_RGB32), 2,
                                       expected.width() * expected.height() / 100));
}

}  // namespace
