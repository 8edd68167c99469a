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
#include "common/local_path.h"
#include "promo/setting_access.h"
#include "promo/settings_codec.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {
namespace {

struct ToolRun {
  int exitCode;
  QString out;
  QString err;
};

ToolRun runTool(const QStringList& arguments) {
  QProcess tool;
  tool.start(QStringLiteral(VORNAXEL_SETTINGS_TOOL), arguments);
  EXPECT_TRUE(tool.waitForFinished(30000));
  return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
          QString::fromUtf8(tool.readAllStandardOutput()),
          QString::fromUtf8(tool.readAllStandardError())};
}

TEST(SettingsTool, WritesTheStoredFormThatTheProgramReads) {
  QTemporaryDir dir;
  const QString file = dir.filePath("qzv.rar");
  const QString address = QStringLiteral("http://例子.测试/横幅.gif");

  const ToolRun set = runTool({"set", file, "qzvpath", "fname1", address});
  EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
  EXPECT_EQ(runTool({"set", file, "qzvlink", "fname1", "http://maker.example/"}).exitCode, 0);

  const std::string gbk = toGbk(address);
  EXPECT_EQ(readSetting(toLocalPath(file), "qzvpath", "fname1"), gbk);
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().contains(
      QByteArray::fromStdString("fname1=" + scrambleValue(gbk, config::kScrambleKey))));

  const ToolRun get = runTool({"get", file, "QZVPATH", "fname1"});
  EXPECT_EQ(get.exitCode, 0);
  EXPECT_EQ(get.out, address + "\n");
  EXPECT_EQ(runTool({"get", file, "qzvpath", "fname2"}).out, "\n");
}

TEST(SettingsTool, MisuseAndUnwritableFilesFailWithAMessage) {
  QTemporaryDir dir;
  const QString file = dir.filePath("qzv.rar");
  const QString unwritable = dir.filePath("no-folder/qzv.rar");
  const struct {
    QStringList arguments;
    int exitCode;
    const char* says;
  } cases[] = {
      {{}, 2, "usage:"},
      {{"put", file, "s", "k", "v"}, 2, "usage:"},
      {{"set", file, "s", "k"}, 2, "usage:"},
      {{"set", file, "s", "k", "v", "extra"}, 2, "usage:"},
      {{"get", file, "s"}, 2, "usage:"},
      {{"set", file, "", "k", "v"}, 2, "usage:"},
      {{"set", unwritable, "s", "k", "v"}, 1, "no-folder/qzv.rar"},
      {{"get", unwritable, "s", "k"}, 1, "no-folder/qzv.rar"},
  };
  for (const auto& c : cases) {
    const ToolRun run = runTool(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
  }
  EXPECT_FALSE(QFile::exists(file));
}

// Runs the tool with arguments as raw bytes (QProcess would only pass UTF-8), optionally with a
// file-size limit whose signal is ignored, so that a write meets EFBIG the way a full disk
// answers.
ToolRun runRaw(const std::vector<std::string>& arguments, rlim_t fileSizeLimit = RLIM_INFINITY) {
  std::vector<std::string> all = {VORNAXEL_SETTINGS_TOOL};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  int err[2];
  if (::pipe(err) != 0) return {-1, {}, {}};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(err[1], 2);
    ::close(err[0]);
    ::close(err[1]);
    if (fileSizeLimit != RLIM_INFINITY) {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{fileSizeLimit, fileSizeLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(err[1]);
  QByteArray message;
  char buffer[4096];
  for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  ::close(err[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, QString::fromUtf8(message)};
}

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void putFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Files the tool must leave alone: it exits 1, names the file and changes no byte.
TEST(SettingsTool, RefusesFilesThatAreNoSettingsFile) {
  QTemporaryDir dir;
  QFile self(QStringLiteral(VORNAXEL_SETTINGS_TOOL));
  ASSERT_TRUE(self.open(QIODevice::ReadOnly));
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
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "nothing left behind";
}

// Names the reader would never find again, and bytes that are no UTF-8, anywhere on the
// command line: exit 2, nothing written.
TEST(SettingsTool, RefusesNamesTheFileCannotHoldAndBytesThatAreNoUtf8) {
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("qzv.rar")).toStdString();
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    putFile(QString::fromStdString(file), before);
    const ToolRun run = runRaw(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("usage:")) << run.err.toStdString();
    EXPECT_EQ(contentOf(QString::fromStdString(file)), before);
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "nothing else written";
}

TEST(SettingsTool, WriteCutShortFailsAndKeepsTheOldFileWhole) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("qzv.rar"));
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

TEST(SettingsTool, WritersAtTheSameTimeKeepEachOthersValues) {
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("qzv.rar")).toStdString();
  constexpr int kWrites = 15;
  std::vector<pid_t> writers;
  for (const char* prefix : {"a", "b"}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      bool ok = true;
      for (int i = 0; i < kWrites; ++i) {
        const std::string key = prefix + std::to_string(i);
        ok = runRaw({"set", file, "s", key, key + "-value"}).exitCode == 0 && ok;
      }
      ::_exit(ok ? 0 : 1);
    }
    writers.push_back(pid);
  }
  for (const pid_t pid : writers) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (const char* prefix : {"a", "b"}) {
    for (int i = 0; i < kWrites; ++i) {
      const std::string key = prefix + std::to_string(i);
      EXPECT_EQ(readSetting(file, "s", key), key + "-value") << key;
    }
  }
}

}  // namespace
}  // namespace vornaxel::promo
