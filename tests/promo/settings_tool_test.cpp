// The maker's command-line tool, run as a separate program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "common/gbk_text.h"
#include "promo/setting_access.h"
#include "promo/settings_codec.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {
namespace {

// An exit code of -1 means that the tool did not end by itself, for example because a signal
// killed it. The texts are decoded as UTF-8, and a stream that was not collected stays empty, so
// an empty `out` proves nothing after runRaw or when the output went to a file.
struct ToolRun {
  int exitCode;
  QString out;
  QString err;
};

// Output goes to `outputFile` when one is given, instead of being collected. The tool speaks
// English unless `lang` names another locale.
ToolRun runTool(const QStringList& arguments, const QString& outputFile = {},
                const QString& lang = QStringLiteral("C.UTF-8")) {
  QProcess tool;
  if (!outputFile.isEmpty()) {
    tool.setStandardOutputFile(outputFile);
  }
  // LC_ALL and LC_MESSAGES override LANG, and LANGUAGE can override them all for translations.
  // Unless they are removed, the locale of whoever runs the tests would decide the language
  // instead of `lang`.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("LANG"), lang);
  tool.setProcessEnvironment(environment);
  tool.start(QStringLiteral(VORNAXEL_SETTINGS_TOOL), arguments);
  EXPECT_TRUE(tool.waitForFinished(30000));
  // Standard output redirected to a file cannot be read back here, so `out` is then empty while
  // `err` is still collected.
  return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
          QString::fromUtf8(tool.readAllStandardOutput()),
          QString::fromUtf8(tool.readAllStandardError())};
}

// The value is checked three ways: through the program's own reader, as raw text in the file, and
// through the tool's get command.
TEST(SettingsTool, WritesTheStoredFormThatTheProgramReads) {
  QTemporaryDir dir;
  const QString file = dir.filePath("qzv.rar");
  const QString address = QStringLiteral("http://例子.测试/横幅.gif");

  const ToolRun set = runTool({"set", file, "qzvpath", "fname1", address});
  EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
  // A second section goes into the same file before anything is read, so the checks below also
  // show that this write kept the first section.
  EXPECT_EQ(runTool({"set", file, "qzvlink", "fname1", "http://maker.example/"}).exitCode, 0);

  // The command line carries UTF-8, but the stored value is GBK. The expected bytes therefore have
  // to be converted first, then scrambled for the comparison with the file's text.
  const std::string gbk = toGbk(address);
  EXPECT_EQ(readSetting(file, "qzvpath", "fname1"), gbk);
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().contains(
      QByteArray::fromStdString("fname1=" + scrambleValue(gbk, config::kScrambleKey))));

  // The section was written in lower case and is asked for in upper case, so the lookup has to
  // ignore case. The output is UTF-8 again, with one line feed added.
  const ToolRun get = runTool({"get", file, "QZVPATH", "fname1"});
  EXPECT_EQ(get.exitCode, 0);
  EXPECT_EQ(get.out, address + "\n");
}

// A key whose value is empty reads as an empty line; a key that is not there at all is an
// error naming what was asked for. Whatever follows the command is data, even with a leading
// "-".
TEST(SettingsTool, GetTellsAMissingKeyFromAnEmptyValue) {
  QTemporaryDir dir;
  const QString file = dir.filePath("qzv.rar");
  ASSERT_EQ(runTool({"set", file, "qzvpath", "fname1", ""}).exitCode, 0);
  // Both the key and the value look like options here, and the next call does the same with the
  // section. They must reach the file as plain data.
  ASSERT_EQ(runTool({"set", file, "qzvpath", "-1", "-v"}).exitCode, 0);
  ASSERT_EQ(runTool({"set", file, "--help", "fname2", "--"}).exitCode, 0);
  // An empty errSays means that nothing at all may appear on standard error. Otherwise each listed
  // part must occur somewhere in the message, whatever the wording around it.
  const struct {
    QStringList arguments;
    int exitCode;
    QString out;
    QStringList errSays;
  } cases[] = {
      {{"get", file, "qzvpath", "fname1"}, 0, "\n", {}},
      {{"get", file, "QZVPATH", "FNAME1"}, 0, "\n", {}},
      {{"get", file, "qzvpath", "-1"}, 0, "-v\n", {}},
      {{"--", "get", file, "--help", "fname2"}, 0, "--\n", {}},
      {{"get", file, "qzvpath", "fname2"}, 1, "", {"[qzvpath]", "fname2", file}},
      {{"get", file, "qzvlink", "fname1"}, 1, "", {"[qzvlink]", "fname1", file}},
      {{"get", dir.filePath("absent.rar"), "qzvpath", "fname1"}, 1, "", {"absent.rar"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const ToolRun run = runTool(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    EXPECT_EQ(run.out, c.out);
    for (const QString& part : c.errSays) {
      EXPECT_TRUE(run.err.contains(part)) << run.err.toStdString();
    }
    if (c.errSays.isEmpty()) {
      EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
  }
}

TEST(SettingsTool, HelpAndVersionGoToStandardOutput) {
  // The text is built from a pointer and a length, so it does not depend on a terminating NUL
  // after the version.
  const QString version =
      QStringLiteral("vornaxel-settings ") +
      QString::fromUtf8(config::kVersion.data(), static_cast<qsizetype>(config::kVersion.size())) +
      '\n';
  // Help wins over whatever else is given: "-h get" is not reported as a get with too few
  // arguments, and "-vh" prints help although v comes first.
  for (const QStringList& arguments :
       {QStringList{"--help"}, QStringList{"-h"}, QStringList{"-h", "get"}, QStringList{"-vh"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ToolRun run = runTool(arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QStringList lines = run.out.split('\n');
    EXPECT_TRUE(lines.front().contains("vornaxel-settings")) << lines.front().toStdString();
    // Named as the maker types it, not by the folder the build put it in.
    EXPECT_FALSE(run.out.contains(QStringLiteral(VORNAXEL_SETTINGS_TOOL)));
    for (const char* part : {"set FILE SECTION KEY VALUE", "get FILE SECTION KEY", "--version",
                             "Exit codes:", "vornaxel-settings get "}) {
      EXPECT_TRUE(run.out.contains(part)) << part;
    }
    // The default locale of runTool makes this the English text, where one QString unit is one
    // column. A line of 79 units passes and one of 80 fails.
    for (const QString& line : lines) {
      EXPECT_LE(line.size(), 79) << "fits a terminal: " << line.toStdString();
    }
  }
  for (const char* option : {"--version", "-v"}) {
    const ToolRun run = runTool({option});
    EXPECT_EQ(run.exitCode, 0) << option;
    EXPECT_EQ(run.out, version) << option;
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  }
}

// Output that cannot be written is a failure, not a value or help text silently lost.
// Messages and help in the person's language: Chinese for a Chinese locale, else English.
TEST(SettingsTool, SpeaksTheLanguageOfTheLocale) {
  // The program name, the quoted command and the exit code are the same in both languages; only
  // the wording changes. startsWith leaves the rest of the output open.
  const ToolRun english = runTool({"frob"});
  EXPECT_EQ(english.exitCode, 2);
  EXPECT_TRUE(
      english.err.startsWith("vornaxel-settings: unknown command \"frob\" (use set or get)\n"))
      << english.err.toStdString();
  const ToolRun chinese = runTool({"frob"}, {}, QStringLiteral("zh_CN.UTF-8"));
  EXPECT_EQ(chinese.exitCode, 2);
  EXPECT_TRUE(chinese.err.startsWith(
      QStringLiteral("vornaxel-settings: 未知的命令“frob”（请用 set 或 get）\n")))
      << chinese.err.toStdString();
  EXPECT_TRUE(runTool({"--help"}, {}, QStringLiteral("zh_CN.UTF-8"))
                  .out.startsWith(QStringLiteral("用法：vornaxel-settings set 文件 节 键 值\n")));
}

TEST(SettingsTool, OutputThatCannotBeWrittenFails) {
  // On Linux, each write to this device fails with "no space left", which imitates a full disk
  // without filling one. Systems without it skip the test.
  if (!QFile::exists("/dev/full")) {
    GTEST_SKIP() << "no /dev/full";
  }
  QTemporaryDir dir;
  const QString file = dir.filePath("qzv.rar");
  // The value must exist first. Otherwise get would exit with 1 for a missing key, and the test
  // would pass without the output ever failing.
  ASSERT_EQ(runTool({"set", file, "qzvpath", "fname1", "http://a/"}).exitCode, 0);
  for (const QStringList& arguments :
       {QStringList{"get", file, "qzvpath", "fname1"}, QStringList{"--help"}}) {
    const ToolRun run = runTool(arguments, "/dev/full");
    EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("standard output")) << run.err.toStdString();
  }
}

TEST(SettingsTool, MisuseAndUnwritableFilesFailWithAMessage) {
  QTemporaryDir dir;
  const QString file = dir.filePath("qzv.rar");
  // The parent folder is never created, so the file can be neither written nor read.
  const QString unwritable = dir.filePath("no-folder/qzv.rar");
  // Exit code 2 stands for a command line that is wrong in itself, 1 for a well-formed one whose
  // file cannot be used. A "--help" after the command counts as one more argument, so get then has
  // too many.
  const struct {
    QStringList arguments;
    int exitCode;
    const char* says;
  } cases[] = {
      {{}, 2, "no command"},
      {{"put", file, "s", "k", "v"}, 2, "unknown command \"put\""},
      {{"set", file, "s", "k"}, 2, "set takes FILE SECTION KEY VALUE"},
      {{"set", file, "s", "k", "v", "extra"}, 2, "set takes FILE SECTION KEY VALUE"},
      {{"get", file, "s"}, 2, "get takes FILE SECTION KEY"},
      {{"get", file, "s", "k", "--help"}, 2, "get takes FILE SECTION KEY"},
      {{"set", file, "", "k", "v"}, 2, "SECTION and KEY must not be empty"},
      {{"--bogus", "get", file, "s", "k"}, 2, "bogus"},
      {{"-x"}, 2, "'x'"},
      {{"-hx"}, 2, "'x'"},
      {{"--version=2"}, 2, "--version"},
      {{"set", unwritable, "s", "k", "v"}, 1, "no-folder/qzv.rar"},
      {{"get", unwritable, "s", "k"}, 1, "no-folder/qzv.rar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const ToolRun run = runTool(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
    // A misuse names its problem on one line, then points to the help.
    if (c.exitCode == 2) {
      // The message ends with a line feed, which would otherwise give an empty third part.
      const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
      EXPECT_EQ(lines.size(), 2) << run.err.toStdString();
      EXPECT_TRUE(lines.front().startsWith("vornaxel-settings: ")) << run.err.toStdString();
      EXPECT_EQ(lines.back(), "Try 'vornaxel-settings --help' for more information.");
    }
    EXPECT_TRUE(run.out.isEmpty());
  }
  // The misuse cases that name this file must be turned down before it is created.
  EXPECT_FALSE(QFile::exists(file));
}

// Runs the tool with arguments as raw bytes (QProcess would only pass UTF-8), optionally with a
// file-size limit whose signal is ignored, so that a write meets EFBIG the way a full disk
// answers.
ToolRun runRaw(const std::vector<std::string>& arguments, rlim_t fileSizeLimit = RLIM_INFINITY) {
  // argv points into these strings, so `all` must not grow or change once the pointers are taken.
  // The list is complete before the fork, and execv needs the null pointer at its end.
  std::vector<std::string> all = {VORNAXEL_SETTINGS_TOOL};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  // err[0] is the end to read from and err[1] the end to write to. Only standard error is
  // captured; the child shares the test's standard output and its environment, so callers look for
  // file names and the help command rather than English wording.
  int err[2];
  if (::pipe(err) != 0) return {-1, {}, {}};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(err[1], 2);
    ::close(err[0]);
    ::close(err[1]);
    // This runs in the child, so the limit never touches the test process. Both the limit and the
    // ignored signal survive execv and therefore apply to the tool.
    if (fileSizeLimit != RLIM_INFINITY) {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{fileSizeLimit, fileSizeLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(err[1]);
  // The parent has closed its own writing end by now; with it open, the loop would never see the
  // end of the data. Reading comes before waitpid because a child with more to say than the pipe
  // holds would block, and both would wait forever.
  QByteArray message;
  char buffer[4096];
  for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  ::close(err[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Exit code 127 comes from the child itself when execv fails. A child ended by a signal gives
  // -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, QString::fromUtf8(message)};
}

// The marker keeps a file that has vanished from comparing equal to an empty one.
QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// The file is closed on return, so its bytes are in place before the tool starts. A failed ASSERT
// leaves only this helper, not the calling test.
void putFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Files the tool must leave alone: it exits 1, names the file and changes no byte.
TEST(SettingsTool, RefusesFilesThatAreNoSettingsFile) {
  QTemporaryDir dir;
  // The start of the tool's own executable serves as a real binary file.
  QFile self(QStringLiteral(VORNAXEL_SETTINGS_TOOL));
  ASSERT_TRUE(self.open(QIODevice::ReadOnly));
  // Samples with NUL bytes need an explicit length, or QByteArray would stop at the first one. In
  // the 14-byte sample the digit 1 is written as \x31, because "\0" followed by "1" would be read
  // as a single octal escape.
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"program", self.read(64 * 1024)},
      {"plain text", "Dear maker,\nthe banners are ready.\n"},
      {"shell script", "#!/bin/sh\necho [s]\n"},
      {"UTF-16 with mark", QByteArray("\xFF\xFE[\0s\0]\0\n\0", 10)},
      {"UTF-16 without mark", QByteArray("[\0s\0]\0\n\0k\0=\0\x31\0", 14)},
      {"NUL byte", QByteArray("[s]\nk=1\0\n", 10)},
      {"UTF-8 mark before the first section", "\xEF\xBB\xBF[s]\nk=1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = dir.filePath(QStringLiteral("kind.ini"));
    putFile(file, c.bytes);
    const ToolRun run = runRaw({"set", file.toStdString(), "qzvpath", "fname1", "http://a/"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(file)) << run.err.toStdString();
    EXPECT_EQ(contentOf(file), c.bytes);
  }
  // All cases reuse one name, so a second visible file could only come from the tool.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "nothing left behind";
}

// Names the reader would never find again, and bytes that are no UTF-8, anywhere on the
// command line: exit 2, nothing written.
TEST(SettingsTool, RefusesNamesTheFileCannotHoldAndBytesThatAreNoUtf8) {
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("qzv.rar")).toStdString();
  // The comment, the CRLF line ends and the existing key would show even a harmless-looking
  // rewrite.
  const QByteArray before = "; kept\r\n[qzvpath]\r\nfname1=00\r\n";
  const struct {
    const char* name;
    std::vector<std::string> arguments;
  } cases[] = {
      {"section with ]", {"set", file, "a]b", "k", "v"}},
      {"section with a line break", {"set", file, "a\nb", "k", "v"}},
      {"section with a CR", {"set", file, "a\rb", "k", "v"}},
      {"section with a leading space", {"set", file, " qzvpath", "k", "v"}},
      {"key with =", {"set", file, "s", "a=b", "v"}},
      {"key starting with ;", {"set", file, "s", ";k", "v"}},
      {"key starting with #", {"set", file, "s", "#k", "v"}},
      {"key starting with [", {"set", file, "s", "[k", "v"}},
      {"key with a line break", {"set", file, "s", "k\nj", "v"}},
      {"key with a trailing tab", {"set", file, "s", "k\t", "v"}},
      {"Latin-1 byte in the value", {"set", file, "s", "k", "caf\xE9"}},
      {"cut UTF-8 in the value", {"set", file, "s", "k", "\xE4\xBD"}},
      {"GBK bytes in the key", {"set", file, "s", "\xB3\xCC", "v"}},
      {"stray byte in the section", {"set", file, "\x80", "k", "v"}},
      {"Latin-1 file name", {"set", file + "\xE9", "s", "k", "v"}},
      {"Latin-1 file name for get", {"get", file + "\xE9", "s", "k"}},
  };
  // The file is put back for each case, so one failure cannot spoil the next. Several arguments
  // are not valid UTF-8, which is why these runs go through runRaw.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    putFile(QString::fromStdString(file), before);
    const ToolRun run = runRaw(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("vornaxel-settings --help")) << run.err.toStdString();
    EXPECT_EQ(contentOf(QString::fromStdString(file)), before);
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "nothing else written";
}

TEST(SettingsTool, WriteCutShortFailsAndKeepsTheOldFileWhole) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("qzv.rar"));
  // The content is 11 bytes for the section line, 10 lines of 47 and 30 lines of 48, together 1921
  // bytes. Half of that, 960, is the limit below, so the old settings plus a new one cannot be
  // written in full.
  QByteArray before = "[qzvpath]\r\n";
  for (int i = 0; i < 40; ++i) {
    before += "key" + QByteArray::number(i) + "=" + QByteArray(40, 'A') + "\r\n";
  }
  putFile(file, before);
  const ToolRun run =
      runRaw({"set", file.toStdString(), "qzvlink", "fname1", "http://a/"}, before.size() / 2);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(file)) << run.err.toStdString();
  EXPECT_EQ(contentOf(file), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"qzv.rar"}) << "no leftovers";
}

// Each writer stores its own 15 keys in the same section. If one wrote back a copy read before the
// other's change, that other key would be missing at the end.
TEST(SettingsTool, WritersAtTheSameTimeKeepEachOthersValues) {
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("qzv.rar")).toStdString();
  constexpr int kWrites = 15;
  std::vector<pid_t> writers;
  for (const char* prefix : {"a", "b"}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      // The child must leave through _exit: returning would run the rest of the tests twice and
      // delete the temporary folder while the other writer still uses it.
      bool ok = true;
      for (int i = 0; i < kWrites; ++i) {
        const std::string key = prefix + std::to_string(i);
        // The run stands before `&& ok`, so later writes still happen after a failed one and the
        // two writers keep competing.
        ok = runRaw({"set", file, "s", key, key + "-value"}).exitCode == 0 && ok;
      }
      ::_exit(ok ? 0 : 1);
    }
    writers.push_back(pid);
  }
  // Both writers must have ended before the 30 keys are read.
  for (const pid_t pid : writers) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (const char* prefix : {"a", "b"}) {
    for (int i = 0; i < kWrites; ++i) {
      const std::string key = prefix + std::to_string(i);
      EXPECT_EQ(readSetting(QString::fromStdString(file), "s", key), key + "-value") << key;
    }
  }
}

}  // namespace
}  // namespace vornaxel::promo
