#include "promo/network_module.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "test_site.h"

namespace vornaxel::promo {
namespace {

TEST(NetworkModulePath, PortableBesideTheProgramInstalledUnderTheLibraryFolder) {
  struct Case {
    const char* programDir;
    bool installed;
    const char* binDir;
    const char* libDir;
    const char* expected;
  };
  const Case cases[] = {
      {"/home/a/build/app", false, "bin", "lib/x86_64-linux-gnu",
       "/home/a/build/app/vornaxel-network"},
      {"/opt/unpacked", false, "bin", "lib", "/opt/unpacked/vornaxel-network"},
      {"/usr/bin", true, "bin", "lib/x86_64-linux-gnu",
       "/usr/lib/x86_64-linux-gnu/vornaxel/vornaxel-network"},
      {"/usr/local/bin", true, "bin", "lib", "/usr/local/lib/vornaxel/vornaxel-network"},
      {"/opt/v/tools/bin", true, "tools/bin", "lib64", "/opt/v/lib64/vornaxel/vornaxel-network"},
      {"/opt/v/bin", true, "bin", "/usr/lib/v", "/usr/lib/v/vornaxel/vornaxel-network"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(networkModulePath(c.programDir, c.installed, c.binDir, c.libDir), QString(c.expected))
        << c.programDir << " installed=" << c.installed;
  }
}

// Downloads into `file` with `downloads` and reports whether it succeeded; fails the test when
// the end comes from inside start() or never.
bool downloadWith(Downloads& downloads, const std::string& address, const std::string& file) {
  int ends = 0;
  bool result = false;
  auto download = downloads.makeDownload([&](bool ok) {
    ++ends;
    result = ok;
  });
  download->start(address, file, DownloadLimits{2000, 5000}, {});
  EXPECT_EQ(ends, 0) << "ended inside start()";
  EXPECT_TRUE(download->running());
  EXPECT_TRUE(QTest::qWaitFor([&] { return ends > 0; }, 10000));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(download->running());
  return result;
}

TEST(NetworkModule, BuiltModuleDownloads) {
  testing::TestSite site;
  site.put("a.txt", "module body");
  QTemporaryDir dir;
  const std::string target = dir.filePath("a.txt").toStdString();
  auto downloads = openNetworkModule(VORNAXEL_NETWORK_MODULE);
  EXPECT_TRUE(downloadWith(*downloads, site.address("a.txt"), target));
  QFile written(QString::fromStdString(target));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), QByteArray("module body"));
}

TEST(NetworkModule, ModuleThatCannotBeLoadedFailsEveryDownloadAndKeepsTheFile) {
  testing::TestSite site;
  site.put("a.txt", "new");
  QTemporaryDir dir;
  const QString target = dir.filePath("a.txt");
  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  for (const QString& path : {dir.filePath("vornaxel-network"), target}) {
    auto downloads = openNetworkModule(path);
    EXPECT_FALSE(downloadWith(*downloads, site.address("a.txt"), target.toStdString()))
        << path.toStdString();
  }
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old"));
  EXPECT_TRUE(site.requests().isEmpty());
}

TEST(NetworkModule, DownloadDestroyedBeforeItsFailedEndReportsNothing) {
  auto downloads = openNetworkModule(QStringLiteral("/nonexistent/vornaxel-network"));
  int ends = 0;
  auto download = downloads->makeDownload([&](bool) { ++ends; });
  download->start("http://127.0.0.1:9/", "/nonexistent/a.txt", DownloadLimits{1000, 1000}, {});
  download.reset();
  QTest::qWait(50);
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace vornaxel::promo
