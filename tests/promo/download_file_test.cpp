#include "promo/download_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <optional>

#include "common/local_path.h"
#include "promo/settings_file.h"
#include "test_site.h"

namespace vornaxel::promo {
namespace {

using testing::TestSite;

// Short limits so that the stalling site fails the download quickly.
constexpr DownloadLimits kTestLimits{1000, 1500};

class DownloadFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    site_.put("banner.gif", kBody);
    secret_ = folder_.filePath("secret.txt");
    QFile secret(secret_);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("local secret");
  }

  std::string target() const { return toLocalPath(target_.filePath("target.gif")); }
  std::optional<QByteArray> targetBytes() const {
    QFile file(target_.filePath("target.gif"));
    if (!file.open(QIODevice::ReadOnly)) {
      return std::nullopt;
    }
    return file.readAll();
  }
  QStringList targetFolder() const {
    return QDir(target_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  const QByteArray kBody = QByteArray("GIF89a body of the banner ") + QByteArray(5000, 'b');
  TestSite site_;
  QTemporaryDir folder_;  // files outside the target folder
  QTemporaryDir target_;
  QString secret_;
};

// Each behaviour runs twice: onto an existing target, which only a success may replace, and
// onto no target, which only a success may create. No temporary file may be left over.
TEST_F(DownloadFileTest, ResultAndFilesOnDiskForEachServerBehaviour) {
  const std::string fileAddress = QUrl::fromLocalFile(secret_).toString().toStdString();
  const struct {
    const char* name;
    std::function<std::string()> address;
    bool ok;
  } cases[] = {
      {"200", [&] { return site_.address("banner.gif"); }, true},
      {"404", [&] { return site_.address("missing.gif"); }, false},
      {"500", [&] { return site_.address("_/status/500"); }, false},
      {"204 no content", [&] { return site_.address("_/status/204"); }, true},
      {"redirect to http", [&] { return site_.address("_/redirect?to=/banner.gif"); }, true},
      {"redirect to file://",
       [&] {
         return site_.address(
             "_/redirect?to=" +
             QUrl::toPercentEncoding(QString::fromStdString(fileAddress)).toStdString());
       },
       false},
      {"redirect to 404", [&] { return site_.address("_/redirect?to=/missing.gif"); }, false},
      {"stalls past the limit", [&] { return site_.address("_/stall"); }, false},
      {"closed mid-body", [&] { return site_.address("_/cut/10000"); }, false},
      {"file:// address", [&] { return fileAddress; }, false},
      {"ftp address", [&] { return std::string("ftp://127.0.0.1:1/banner.gif"); }, false},
      {"empty address", [&] { return std::string(); }, false},
      {"nobody listening", [&] { return std::string("http://127.0.0.1:1/banner.gif"); }, false},
  };
  for (const auto& c : cases) {
    for (const bool existing : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (existing ? ", over an old file" : ", no old file"));
      QFile::remove(target_.filePath("target.gif"));
      if (existing) {
        QFile old(target_.filePath("target.gif"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old picture");
      }

      EXPECT_EQ(downloadFile(c.address(), target(), kTestLimits), c.ok);

      if (c.ok) {
        const QByteArray expected = std::string(c.name) == "204 no content" ? QByteArray() : kBody;
        EXPECT_EQ(targetBytes(), std::optional<QByteArray>(expected));
      } else if (existing) {
        EXPECT_EQ(targetBytes(), std::optional<QByteArray>("old picture"));
      } else {
        EXPECT_EQ(targetBytes(), std::nullopt);
      }
      EXPECT_EQ(targetFolder(),
                QStringList(existing || c.ok ? QStringList{"target.gif"} : QStringList{}));
    }
  }
}

// A stalled site is waited for once; the next downloads from it fail without asking.
TEST_F(DownloadFileTest, HostThatRanIntoTheLimitIsNotAskedAgainForAWhile) {
  const DownloadLimits pausing{1000, 1500, 600000};
  EXPECT_FALSE(downloadFile(site_.address("_/stall"), target(), pausing));
  EXPECT_FALSE(downloadFile(site_.address("banner.gif"), target(), pausing));
  EXPECT_EQ(targetBytes(), std::nullopt);
  EXPECT_EQ(site_.requests(), QStringList{"/_/stall"});

  // Without the pause the site is asked again.
  EXPECT_TRUE(downloadFile(site_.address("banner.gif"), target(), kTestLimits));
  EXPECT_EQ(site_.requests(), (QStringList{"/_/stall", "/banner.gif"}));
}

TEST_F(DownloadFileTest, TargetInAFolderThatDoesNotExistFailsAndCreatesNothing) {
  const std::string missing = toLocalPath(target_.filePath("no-folder/target.gif"));
  EXPECT_FALSE(downloadFile(site_.address("banner.gif"), missing, kTestLimits));
  EXPECT_TRUE(targetFolder().isEmpty());
}

TEST_F(DownloadFileTest, FetchSettingsFileReplacesTheLocalFileOnlyOnSuccess) {
  const PromoPlace place{site_.address(), toLocalPath(target_.path() + "/")};
  const QString local = target_.filePath("SetConfig.ini");

  site_.put("qzv.rar", "[qzvpath]\r\nfname1=00\r\n");
  EXPECT_TRUE(fetchSettingsFile("qzv", place));
  QFile file(local);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "[qzvpath]\r\nfname1=00\r\n");
  file.close();

  // The site loses the file, then goes away: the local copy from before stays whole.
  QFile::remove(local);
  site_.put("qzv.rar", "new");
  EXPECT_TRUE(fetchSettingsFile("qzv", place));
  EXPECT_FALSE(fetchSettingsFile("abc", place));
  site_.stop();
  EXPECT_FALSE(fetchSettingsFile("qzv", place));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "new");
  EXPECT_EQ(site_.requests(), (QStringList{"/qzv.rar", "/qzv.rar", "/abc.rar"}));
}

}  // namespace
}  // namespace vornaxel::promo
