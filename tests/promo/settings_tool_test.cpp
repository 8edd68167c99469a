// The maker's command-line tool, run as a separate program.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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

}  // namespace
}  // namespace vornaxel::promo
