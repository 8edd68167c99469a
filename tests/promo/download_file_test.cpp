#include "promo/download_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>

#include "common/local_path.h"
#include "download_now.h"
#include "promo/settings_file.h"
#include "test_site.h"

namespace vornaxel::promo {
namespace {

using testing::downloadNow;
using testing::TestSite;

// Short limits so that the stalling site fails the download quickly; a cap well above the
// banner served.
constexpr long long kTestCap = 64 * 1024;
constexpr DownloadLimits kTestLimits{1000, 1500, 0, kTestCap};

std::string percentEncoded(const std::string& address) {
  return QUrl::toPercentEncoding(QString::fromStdString(address)).toStdString();
}

// A figure of this process from /proc/self/status, in KiB; -1 when it cannot be read.
long long procStatusKiB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) {
    return -1;
  }
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) {
      return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
  }
  return -1;
}

// Starts a new measure of the peak memory: the peak becomes the present size, where the kernel
// allows it; otherwise the peak so far stays as the baseline, which only makes a rise show less.
void restartPeakMemory() {
  QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
  if (clearRefs.open(QIODevice::WriteOnly)) {
    clearRefs.write("5");
  }
}

// Lets two threads go on only when both have come, or after a long wait if one never comes.
class Rendezvous {
 public:
  void arrive() {
    std::unique_lock lock(mutex_);
    ++arrived_;
    arrivedChanged_.notify_all();
    arrivedChanged_.wait_for(lock, std::chrono::seconds(30), [this] { return arrived_ >= 2; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrivedChanged_;
  int arrived_ = 0;
};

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
  // A file already at the target, which a failed download must leave as it is.
  void putOldTarget(const QByteArray& bytes) {
    QFile old(target_.filePath("target.gif"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(bytes);
  }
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
  site_.put("a b.gif", kBody);
  site_.put("q.gif", kBody);
  site_.put("empty.ini", "");
  const struct {
    const char* name;
    std::function<std::string()> address;
    bool ok;
    std::optional<QByteArray> body = std::nullopt;  // of a success; kBody when not given
  } cases[] = {
      {"200", [&] { return site_.address("banner.gif"); }, true},
      {"404", [&] { return site_.address("missing.gif"); }, false},
      {"500", [&] { return site_.address("_/status/500"); }, false},
      {"204 no content", [&] { return site_.address("_/status/204"); }, true, QByteArray()},
      {"200 with length 0", [&] { return site_.address("empty.ini"); }, true, QByteArray()},
      {"chunked", [&] { return site_.address("_/chunked/banner.gif"); }, true},
      {"redirect to http", [&] { return site_.address("_/redirect?to=/banner.gif"); }, true},
      {"redirect to file://",
       [&] {
         return site_.address(
             "_/redirect?to=" +
             QUrl::toPercentEncoding(QString::fromStdString(fileAddress)).toStdString());
       },
       false},
      {"redirect to 404", [&] { return site_.address("_/redirect?to=/missing.gif"); }, false},
      {"ten redirects", [&] { return site_.address("_/hops/10?end=/banner.gif"); }, true},
      {"eleven redirects", [&] { return site_.address("_/hops/11?end=/banner.gif"); }, false},
      {"file:// in the middle of a chain",
       [&] { return site_.address("_/hops/3?end=" + percentEncoded(fileAddress)); }, false},
      {"declares more than the cap", [&] { return site_.address("_/declare/100000"); }, false},
      {"sends more than the cap, no length", [&] { return site_.address("_/stream/100000"); },
       false},
      {"space in the path", [&] { return site_.address("a b.gif"); }, true},
      {"bar in the query", [&] { return site_.address("q.gif?x=a|b"); }, true},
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
        ASSERT_NO_FATAL_FAILURE(putOldTarget("old picture"));
      }

      EXPECT_EQ(downloadNow(c.address(), target(), kTestLimits), c.ok);

      if (c.ok) {
        EXPECT_EQ(targetBytes(), std::optional<QByteArray>(c.body.value_or(kBody)));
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
  EXPECT_FALSE(downloadNow(site_.address("_/stall"), target(), pausing));
  EXPECT_FALSE(downloadNow(site_.address("banner.gif"), target(), pausing));
  EXPECT_EQ(targetBytes(), std::nullopt);
  EXPECT_EQ(site_.requests(), QStringList{"/_/stall"});

  // Without the pause the site is asked again.
  EXPECT_TRUE(downloadNow(site_.address("banner.gif"), target(), kTestLimits));
  EXPECT_EQ(site_.requests(), (QStringList{"/_/stall", "/banner.gif"}));
}

TEST_F(DownloadFileTest, TargetInAFolderThatDoesNotExistFailsAndCreatesNothing) {
  const std::string missing = toLocalPath(target_.filePath("no-folder/target.gif"));
  EXPECT_FALSE(downloadNow(site_.address("banner.gif"), missing, kTestLimits));
  EXPECT_TRUE(targetFolder().isEmpty());
}

TEST_F(DownloadFileTest, SettingsFileIsReplacedOnlyOnSuccess) {
  const PromoPlace place{site_.address(), toLocalPath(target_.path() + "/")};
  const QString local = target_.filePath("SetConfig.ini");
  const auto fetch = [&](const std::string& code) {
    return downloadNow(settingsFileAddress(code, place), settingsFilePath(place), kTestLimits);
  };

  site_.put("qzv.rar", "[qzvpath]\r\nfname1=00\r\n");
  EXPECT_TRUE(fetch("qzv"));
  QFile file(local);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "[qzvpath]\r\nfname1=00\r\n");
  file.close();

  // The site loses the file, then goes away: the local copy from before stays whole.
  QFile::remove(local);
  site_.put("qzv.rar", "new");
  EXPECT_TRUE(fetch("qzv"));
  EXPECT_FALSE(fetch("abc"));
  site_.stop();
  EXPECT_FALSE(fetch("qzv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "new");
  EXPECT_EQ(site_.requests(), (QStringList{"/qzv.rar", "/qzv.rar", "/abc.rar"}));
}

// An answer over the cap is given up as soon as it shows, not when the time limit runs out.
TEST_F(DownloadFileTest, OversizedAnswersAreAbortedAtOnce) {
  const DownloadLimits patient{5000, 60000, 0, kTestCap};
  for (const char* path : {"_/declare/100000", "_/stream/100000"}) {
    SCOPED_TRACE(path);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(downloadNow(site_.address(path), target(), patient));
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_TRUE(targetFolder().isEmpty()) << targetFolder().join(",").toStdString();
  }
  // Exactly at the cap is still whole, with a length or chunked; one byte more is not.
  site_.put("exact.bin", QByteArray(kTestCap, 'e'));
  site_.put("over.bin", QByteArray(kTestCap + 1, 'o'));
  EXPECT_TRUE(downloadNow(site_.address("exact.bin"), target(), patient));
  EXPECT_TRUE(downloadNow(site_.address("_/chunked/exact.bin"), target(), patient));
  EXPECT_FALSE(downloadNow(site_.address("over.bin"), target(), patient));
  EXPECT_FALSE(downloadNow(site_.address("_/chunked/over.bin"), target(), patient));
  EXPECT_EQ(targetBytes(), std::optional<QByteArray>(QByteArray(kTestCap, 'e')));
}

// Answers that never end, never progress, or are not the whole file as it is: each fails
// whatever it sends, keeps the old file byte for byte and leaves no temporary file, and the
// memory it costs stays within the cap and a generous margin.
TEST_F(DownloadFileTest, MisbehavingAnswersFailWithBoundedMemory) {
  constexpr long long kMarginKiB = 64 * 1024;
  // Patient limits, so that only the answer's own faults end these downloads early.
  const DownloadLimits patient{5000, 20000, 0, kTestCap};
  const char* const paths[] = {
      "_/endless-chunks",
      "_/endless-byte-chunks",
      "_/endless-headers",
      "_/continue-flood",
      "_/partial",
      "_/gzip",
      "_/two-lengths",
      "_/bad-chunk-size/zz",
      "_/bad-chunk-size/6zz",
      "_/bad-chunk-size/10000000000000000000000",
      "_/bad-chunk-size/-1",
      "_/bad-chunk-size/%20",
      "_/no-last-chunk",
  };
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    const QByteArray oldBytes("old picture, byte for byte");
    ASSERT_NO_FATAL_FAILURE(putOldTarget(oldBytes));
    restartPeakMemory();
    const long long before = procStatusKiB("VmHWM:");

    EXPECT_FALSE(downloadNow(site_.address(path), target(), patient));

    const long long peak = procStatusKiB("VmHWM:");
    ASSERT_GT(before, 0);
    EXPECT_LT(peak - before, kTestCap / 1024 + kMarginKiB);
    EXPECT_EQ(targetBytes(), std::optional<QByteArray>(oldBytes));
    EXPECT_EQ(targetFolder(), QStringList{"target.gif"});
  }
}

// Two downloads into one folder, one bringing the good picture and one junk, checked at the
// same moment and renamed right after: each checks and renames its own bytes, so the target
// is the good picture, whole, every time.
TEST_F(DownloadFileTest, TwoDownloadsIntoOneFolderNeverShareAFile) {
  site_.put("junk.gif", QByteArray("junk ") + QByteArray(20000, 'j'));
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    ASSERT_NO_FATAL_FAILURE(putOldTarget("old picture"));
    Rendezvous bothChecked;
    std::mutex namesMutex;
    QStringList stagedNames;
    const auto accept = [&](const std::string& file) {
      QFile body(fromLocalPath(file));
      const bool good = body.open(QIODevice::ReadOnly) && body.readAll() == kBody;
      {
        const std::lock_guard lock(namesMutex);
        stagedNames << QFileInfo(body).fileName();
      }
      bothChecked.arrive();
      return good;
    };
    bool goodOk = false;
    bool junkOk = true;
    std::unique_ptr<QThread> downloads[] = {
        std::unique_ptr<QThread>(QThread::create([&] {
          goodOk = downloadNow(site_.address("banner.gif"), target(), kTestLimits, accept);
        })),
        std::unique_ptr<QThread>(QThread::create([&] {
          junkOk = downloadNow(site_.address("junk.gif"), target(), kTestLimits, accept);
        })),
    };
    for (auto& download : downloads) {
      download->start();
    }
    for (auto& download : downloads) {
      ASSERT_TRUE(download->wait(60000));
    }

    EXPECT_TRUE(goodOk);
    EXPECT_FALSE(junkOk);
    ASSERT_EQ(stagedNames.size(), 2);
    EXPECT_NE(stagedNames[0], stagedNames[1]);
    for (const QString& name : stagedNames) {
      EXPECT_TRUE(name.startsWith("target.download-") && name.endsWith(".gif"))
          << name.toStdString();
    }
    EXPECT_EQ(targetBytes(), std::optional<QByteArray>(kBody));
    EXPECT_EQ(targetFolder(), QStringList{"target.gif"});
  }
}

// The acceptance check sees the whole body under the target's extension; a refusal keeps
// the old file.
TEST_F(DownloadFileTest, AcceptanceCheckDecidesBeforeTheTargetIsReplaced) {
  ASSERT_NO_FATAL_FAILURE(putOldTarget("old picture"));

  QByteArray seen;
  std::string seenName;
  const auto refuse = [&](const std::string& file) {
    QFile body(fromLocalPath(file));
    seen = body.open(QIODevice::ReadOnly) ? body.readAll() : QByteArray();
    seenName = file;
    return false;
  };
  EXPECT_FALSE(downloadNow(site_.address("banner.gif"), target(), kTestLimits, refuse));
  EXPECT_EQ(seen, kBody);
  EXPECT_TRUE(QString::fromStdString(seenName).endsWith(".gif"));
  EXPECT_EQ(targetBytes(), std::optional<QByteArray>("old picture"));
  EXPECT_EQ(targetFolder(), QStringList{"target.gif"});

  EXPECT_TRUE(downloadNow(site_.address("banner.gif"), target(), kTestLimits,
                          [](const std::string&) { return true; }));
  EXPECT_EQ(targetBytes(), std::optional<QByteArray>(kBody));
  EXPECT_EQ(targetFolder(), QStringList{"target.gif"});
}

// Giving up a download half way (the window closing) keeps the old file and leaves no
// temporary file.
TEST_F(DownloadFileTest, DestroyedMidBodyLeavesTheOldFileAlone) {
  ASSERT_NO_FATAL_FAILURE(putOldTarget("old picture"));

  auto download = std::make_unique<FileDownload>();
  QSignalSpy ended(download.get(), &FileDownload::finished);
  download->start(site_.address("_/declare/5000"), target(), {5000, 60000});
  // Into the body: the site has been asked and its first bytes have had time to arrive.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !site_.requests().isEmpty(); }, 10000));
  QTest::qWait(300);
  download.reset();
  EXPECT_TRUE(ended.isEmpty());
  EXPECT_EQ(targetBytes(), std::optional<QByteArray>("old picture"));
  EXPECT_EQ(targetFolder(), QStringList{"target.gif"});
}

// A disk that fills up: the test program runs itself again with a 16 KiB file-size limit and
// SIGXFSZ ignored, so a write past the limit fails the way it does on a full disk.
constexpr char kLimitedChildVariable[] = "VORNAXEL_FILE_SIZE_LIMITED_DOWNLOAD";

TEST_F(DownloadFileTest, WriteCutShortByAFileSizeLimitKeepsTheOldFile) {
  const QByteArray oldBytes("old settings, byte for byte");
  ASSERT_NO_FATAL_FAILURE(putOldTarget(oldBytes));
  site_.put("big.gif", QByteArray(40000, 'b'));

  // The child downloads and checks that the result is `expectOk`; its exit code tells.
  const auto runChild = [&](const std::string& file, bool limited, bool expectOk) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kLimitedChildVariable,
                       QString::fromStdString(site_.address("big.gif") + "\n" + file + "\n" +
                                              (expectOk ? "ok" : "fails")));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (limited) {
      child.setChildProcessModifier([] {
        const rlimit limit{16 * 1024, 16 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
      });
    }
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=DownloadUnderFileSizeLimit.ChildPart"});
    EXPECT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << (limited ? "limited" : "unlimited");
  };

  // Without the limit the same download goes through, so the limit is what stops it.
  QTemporaryDir control;
  runChild(toLocalPath(control.filePath("target.gif")), false, true);
  EXPECT_EQ(QFileInfo(control.filePath("target.gif")).size(), 40000);

  runChild(target(), true, false);
  EXPECT_EQ(targetBytes(), std::optional<QByteArray>(oldBytes));
  EXPECT_EQ(targetFolder(), QStringList{"target.gif"});
}

TEST(DownloadUnderFileSizeLimit, ChildPart) {
  const QStringList job = qEnvironmentVariable(kLimitedChildVariable).split('\n');
  if (job.size() != 3) {
    GTEST_SKIP() << "runs only as the child of WriteCutShortByAFileSizeLimitKeepsTheOldFile";
  }
  EXPECT_EQ(downloadNow(job[0].toStdString(), job[1].toStdString(), {5000, 20000, 0, 0}),
            job[2] == "ok");
}

}  // namespace
}  // namespace vornaxel::promo
