#include "promo/download_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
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

#include "common/gbk_text.h"
#include "download_now.h"
#include "promo/network_downloads.h"
#include "promo/promo_log.h"
#include "promo/settings_file.h"
#include "test_site.h"

namespace vornaxel::promo {
namespace {

using testing::downloadNow;
using testing::TestSite;
using Failure = DownloadFailure;

// Short limits so that the stalling site fails the download quickly; a cap well above the
// banner served.
constexpr long long kTestCap = 64 * 1024;
constexpr DownloadLimits kTestLimits{1000, 1500, 0, kTestCap};

QString percentEncoded(const QString& address) {
  return QString::fromLatin1(QUrl::toPercentEncoding(address));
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

  QString target() const { return target_.filePath("target.gif"); }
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
  const QString fileAddress = QUrl::fromLocalFile(secret_).toString();
  site_.put("a b.gif", kBody);
  site_.put("q.gif", kBody);
  site_.put("empty.ini", "");
  const struct {
    const char* name;
    std::function<QString()> address;
    Failure reason;                                 // None for a success
    int status = 0;                                 // of the last answer
    std::optional<QByteArray> body = std::nullopt;  // of a success; kBody when not given
  } cases[] = {
      {"200", [&] { return site_.url("banner.gif"); }, Failure::None, 200},
      {"404", [&] { return site_.url("missing.gif"); }, Failure::HttpStatus, 404},
      {"500", [&] { return site_.url("_/status/500"); }, Failure::HttpStatus, 500},
      {"204 no content", [&] { return site_.url("_/status/204"); }, Failure::None, 204,
       QByteArray()},
      {"200 with length 0", [&] { return site_.url("empty.ini"); }, Failure::None, 200,
       QByteArray()},
      {"chunked, no length", [&] { return site_.url("_/chunked/banner.gif"); }, Failure::BadAnswer,
       200},
      {"redirect to http", [&] { return site_.url("_/redirect?to=/banner.gif"); }, Failure::None,
       200},
      {"redirect to file://",
       [&] { return site_.url("_/redirect?to=" + percentEncoded(fileAddress)); }, Failure::Scheme,
       302},
      {"redirect to 404", [&] { return site_.url("_/redirect?to=/missing.gif"); },
       Failure::HttpStatus, 404},
      {"ten redirects", [&] { return site_.url("_/hops/10?end=/banner.gif"); }, Failure::None, 200},
      {"eleven redirects", [&] { return site_.url("_/hops/11?end=/banner.gif"); },
       Failure::TooManyRedirects, 302},
      {"file:// in the middle of a chain",
       [&] { return site_.url("_/hops/3?end=" + percentEncoded(fileAddress)); }, Failure::Scheme,
       302},
      {"declares more than the cap", [&] { return site_.url("_/declare/100000"); },
       Failure::SizeCap, 200},
      {"sends more than the cap, no length", [&] { return site_.url("_/stream/100000"); },
       Failure::BadAnswer, 200},
      {"chunks past the cap", [&] { return site_.url("_/endless-chunks"); }, Failure::BadAnswer,
       200},
      {"space in the path", [&] { return site_.url("a b.gif"); }, Failure::None, 200},
      {"bar in the query", [&] { return site_.url("q.gif?x=a|b"); }, Failure::None, 200},
      {"stalls past the limit", [&] { return site_.url("_/stall"); }, Failure::TimeLimit},
      {"closed mid-body", [&] { return site_.url("_/cut/10000"); }, Failure::CutShort, 200},
      {"file:// address", [&] { return fileAddress; }, Failure::Scheme},
      {"ftp address", [] { return QStringLiteral("ftp://127.0.0.1:1/banner.gif"); },
       Failure::Scheme},
      {"empty address", [] { return QString(); }, Failure::BadAddress},
      {"no host", [] { return QStringLiteral("http:///banner.gif"); }, Failure::BadAddress},
      {"nobody listening", [] { return QStringLiteral("http://127.0.0.1:1/banner.gif"); },
       Failure::Network},
  };
  for (const auto& c : cases) {
    for (const bool existing : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (existing ? ", over an old file" : ", no old file"));
      QFile::remove(target_.filePath("target.gif"));
      if (existing) {
        ASSERT_NO_FATAL_FAILURE(putOldTarget("old picture"));
      }

      const DownloadResult result = downloadNow(c.address(), target(), kTestLimits);

      const bool ok = c.reason == Failure::None;
      EXPECT_EQ(result.ok, ok);
      EXPECT_EQ(result.reason, c.reason) << describeDownloadResult(result).toStdString();
      EXPECT_EQ(result.httpStatus, c.status);
      if (ok) {
        EXPECT_EQ(targetBytes(), std::optional<QByteArray>(c.body.value_or(kBody)));
      } else if (existing) {
        EXPECT_EQ(targetBytes(), std::optional<QByteArray>("old picture"));
      } else {
        EXPECT_EQ(targetBytes(), std::nullopt);
      }
      EXPECT_EQ(targetFolder(),
                QStringList(existing || ok ? QStringList{"target.gif"} : QStringList{}));
    }
  }
}

// Qt's own transport: TLS with the certificates the process trusts, and a redirect that would
// fetch the file in the clear after asking for it over TLS is refused, whatever the site sends.
TEST_F(DownloadFileTest, HttpsIsNeverDowngradedToHttp) {
  TestSite secure(TestSite::Transport::Https);
  secure.put("banner.gif", kBody);
  secure.trustCertificate();

  EXPECT_TRUE(downloadNow(secure.url("banner.gif"), target(), kTestLimits).ok);
  QFile::remove(target());
  EXPECT_TRUE(downloadNow(site_.url("_/redirect?to=" + percentEncoded(secure.url("banner.gif"))),
                          target(), kTestLimits)
                  .ok)
      << "http to https is an upgrade";

  ASSERT_NO_FATAL_FAILURE(putOldTarget("old picture"));
  const DownloadResult downgraded =
      downloadNow(secure.url("_/redirect?to=" + percentEncoded(site_.url("banner.gif"))), target(),
                  kTestLimits);
  EXPECT_EQ(downgraded.reason, Failure::Scheme);
  EXPECT_EQ(downgraded.httpStatus, 302);
  EXPECT_EQ(describeDownloadResult(downgraded), "not http or https: redirect from https to http");
  EXPECT_EQ(targetBytes(), std::optional<QByteArray>("old picture"));
  EXPECT_EQ(targetFolder(), QStringList{"target.gif"});
  EXPECT_EQ(site_.requests().size(), 1) << "only the redirect to https was asked of it";
}

// A stalled site is waited for once; the next downloads from it through the same Downloads
// fail without asking. Other Downloads keep their own memory of it.
TEST_F(DownloadFileTest, HostThatRanIntoTheLimitIsNotAskedAgainForAWhile) {
  const DownloadLimits pausing{1000, 1500, 600000};
  const auto downloads = makeNetworkDownloads();
  EXPECT_EQ(downloadNow(*downloads, site_.url("_/stall"), target(), pausing).reason,
            Failure::TimeLimit);
  const DownloadResult paused = downloadNow(*downloads, site_.url("banner.gif"), target(), pausing);
  EXPECT_EQ(paused.reason, Failure::HostPaused);
  EXPECT_TRUE(paused.detail.contains(site_.url().chopped(1))) << paused.detail.toStdString();
  EXPECT_EQ(targetBytes(), std::nullopt);
  EXPECT_EQ(site_.requests(), QStringList{"/_/stall"});

  // Without the pause the site is asked again, and so it is by another Downloads.
  EXPECT_TRUE(downloadNow(*downloads, site_.url("banner.gif"), target(), kTestLimits).ok);
  EXPECT_TRUE(downloadNow(*makeNetworkDownloads(), site_.url("banner.gif"), target(), pausing).ok);
  EXPECT_EQ(site_.requests(), (QStringList{"/_/stall", "/banner.gif", "/banner.gif"}));
}

// Keeps the messages of vornaxel.promo issued while it lives, with the category's info level
// switched on as QT_LOGGING_RULES="vornaxel.*=true" does.
class PromoLogLines {
 public:
  PromoLogLines() {
    lines().clear();
    QLoggingCategory::setFilterRules(QStringLiteral("vornaxel.*=true"));
    previous_ = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& context, const QString& text) {
          if (context.category != nullptr && std::strcmp(context.category, "vornaxel.promo") == 0) {
            lines() << text;
          }
        });
  }
  ~PromoLogLines() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules(QString());
  }
  static QStringList& lines() {
    static QStringList list;
    return list;
  }

 private:
  QtMessageHandler previous_ = nullptr;
};

// One line per download, with its address, its file and how it ended; silent by default.
TEST_F(DownloadFileTest, EachDownloadLogsItsAddressAndResult) {
  if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
    EXPECT_FALSE(promoLog().isInfoEnabled());
  }
  PromoLogLines log;
  EXPECT_TRUE(downloadNow(site_.url("banner.gif"), target(), kTestLimits).ok);
  EXPECT_FALSE(downloadNow(site_.url("missing.gif"), target(), kTestLimits).ok);
  EXPECT_FALSE(downloadNow(QStringLiteral("ftp://127.0.0.1:1/x.gif"), target(), kTestLimits).ok);
  EXPECT_EQ(log.lines(),
            (QStringList{
                "download " + site_.url("banner.gif") + " -> " + target() + ": done",
                "download " + site_.url("missing.gif") + " -> " + target() + ": HTTP status 404",
                "download ftp://127.0.0.1:1/x.gif -> " + target() + ": not http or https: ftp"}));
}

TEST_F(DownloadFileTest, TargetInAFolderThatDoesNotExistFailsAndCreatesNothing) {
  const QString missing = target_.filePath("no-folder/target.gif");
  EXPECT_EQ(downloadNow(site_.url("banner.gif"), missing, kTestLimits).reason, Failure::WriteError);
  EXPECT_TRUE(targetFolder().isEmpty());
}

TEST_F(DownloadFileTest, SettingsFileIsReplacedOnlyOnSuccess) {
  const PromoPlace place{site_.address(), target_.path() + "/"};
  const QString local = target_.filePath("SetConfig.ini");
  const auto fetch = [&](const std::string& code) {
    return downloadNow(fromGbk(settingsFileAddress(code, place)), settingsFilePath(place),
                       kTestLimits)
        .ok;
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
    EXPECT_FALSE(downloadNow(site_.url(path), target(), patient).ok);
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_TRUE(targetFolder().isEmpty()) << targetFolder().join(",").toStdString();
  }
  // Exactly at the cap is still whole; one byte more is not.
  site_.put("exact.bin", QByteArray(kTestCap, 'e'));
  site_.put("over.bin", QByteArray(kTestCap + 1, 'o'));
  EXPECT_TRUE(downloadNow(site_.url("exact.bin"), target(), patient).ok);
  EXPECT_EQ(downloadNow(site_.url("over.bin"), target(), patient).reason, Failure::SizeCap);
  EXPECT_EQ(targetBytes(), std::optional<QByteArray>(QByteArray(kTestCap, 'e')));
}

// Answers that never end, never progress, or are not the whole file as it is: each fails
// whatever it sends, keeps the old file byte for byte and leaves no temporary file, and the
// memory it costs stays within the cap and a generous margin.
TEST_F(DownloadFileTest, MisbehavingAnswersFailWithBoundedMemory) {
  constexpr long long kMarginKiB = 64 * 1024;
  // Patient limits, so that only the answer's own faults end these downloads early.
  const DownloadLimits patient{5000, 20000, 0, kTestCap};
  const struct {
    const char* path;
    Failure reason;
  } cases[] = {
      {"_/endless-chunks", Failure::BadAnswer},
      {"_/endless-byte-chunks", Failure::BadAnswer},
      {"_/partial", Failure::BadAnswer},
      {"_/gzip", Failure::BadAnswer},
      {"_/two-lengths", Failure::BadAnswer},
      {"_/bad-chunk-size/zz", Failure::BadAnswer},
      {"_/bad-chunk-size/6zz", Failure::BadAnswer},
      {"_/bad-chunk-size/10000000000000000000000", Failure::BadAnswer},
      {"_/bad-chunk-size/-1", Failure::BadAnswer},
      {"_/bad-chunk-size/%20", Failure::BadAnswer},
      {"_/no-last-chunk", Failure::BadAnswer},
      {"_/cut/10000", Failure::CutShort},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    const QByteArray oldBytes("old picture, byte for byte");
    ASSERT_NO_FATAL_FAILURE(putOldTarget(oldBytes));
    restartPeakMemory();
    const long long before = procStatusKiB("VmHWM:");

    const DownloadResult result = downloadNow(site_.url(path), target(), patient);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, reason) << describeDownloadResult(result).toStdString();
    const long long peak = procStatusKiB("VmHWM:");
    ASSERT_GT(before, 0);
    EXPECT_LT(peak - before, kTestCap / 1024 + kMarginKiB);
    EXPECT_EQ(targetBytes(), std::optional<QByteArray>(oldBytes));
    EXPECT_EQ(targetFolder(), QStringList{"target.gif"});
  }
}

// A head without end (header lines, or interim answers) ends at the time limit with the old file
// kept. Qt reads such a head without looking up until the site stops sending, so its memory is
// not bounded here (see the README); each row has a site of its own, whose end stops it.
TEST_F(DownloadFileTest, HeadWithoutEndEndsAtTheTimeLimit) {
  for (const char* path : {"_/endless-headers", "_/continue-flood"}) {
    SCOPED_TRACE(path);
    TestSite flooding;
    const QByteArray oldBytes("old picture, byte for byte");
    ASSERT_NO_FATAL_FAILURE(putOldTarget(oldBytes));
    const DownloadResult result =
        downloadNow(flooding.url(QString::fromLatin1(path)), target(), kTestLimits);
    EXPECT_EQ(result.reason, Failure::TimeLimit) << describeDownloadResult(result).toStdString();
    EXPECT_EQ(targetBytes(), std::optional<QByteArray>(oldBytes));
    EXPECT_EQ(targetFolder(), QStringList{"target.gif"});
  }
}

// A download refused for its body closes its connection, whatever the site keeps sending: a site
// that sends without end must not keep the program reading it. (Endless headers and interim
// answers are another matter: Qt's reader never looks up from them; see the README.)
TEST_F(DownloadFileTest, RefusedDownloadClosesItsConnection) {
  for (const char* path : {"_/endless-byte-chunks", "_/endless-chunks"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(downloadNow(site_.url(path), target(), kTestLimits).ok);
    const QString closed = QStringLiteral("closed /") + QString::fromLatin1(path);
    EXPECT_TRUE(QTest::qWaitFor([&] { return site_.requests().contains(closed); }, 5000))
        << site_.requests().join(", ").toStdString();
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
    const auto accept = [&](const QString& file) {
      QFile body(file);
      const bool good = body.open(QIODevice::ReadOnly) && body.readAll() == kBody;
      {
        const std::lock_guard lock(namesMutex);
        stagedNames << QFileInfo(body).fileName();
      }
      bothChecked.arrive();
      return good ? QString() : QStringLiteral("junk");
    };
    bool goodOk = false;
    bool junkOk = true;
    std::unique_ptr<QThread> downloads[] = {
        std::unique_ptr<QThread>(QThread::create([&] {
          goodOk = downloadNow(site_.url("banner.gif"), target(), kTestLimits, accept).ok;
        })),
        std::unique_ptr<QThread>(QThread::create([&] {
          junkOk = downloadNow(site_.url("junk.gif"), target(), kTestLimits, accept).ok;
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
  QString seenName;
  const auto refuse = [&](const QString& file) {
    QFile body(file);
    seen = body.open(QIODevice::ReadOnly) ? body.readAll() : QByteArray();
    seenName = file;
    return QStringLiteral("not wanted");
  };
  const DownloadResult refused =
      downloadNow(site_.url("banner.gif"), target(), kTestLimits, refuse);
  EXPECT_EQ(refused.reason, Failure::BodyRefused);
  EXPECT_EQ(describeDownloadResult(refused), "refused by its check: not wanted");
  EXPECT_EQ(seen, kBody);
  EXPECT_TRUE(seenName.endsWith(".gif")) << seenName.toStdString();
  EXPECT_EQ(targetBytes(), std::optional<QByteArray>("old picture"));
  EXPECT_EQ(targetFolder(), QStringList{"target.gif"});

  EXPECT_TRUE(downloadNow(site_.url("banner.gif"), target(), kTestLimits, [](const QString&) {
                return QString();
              }).ok);
  EXPECT_EQ(targetBytes(), std::optional<QByteArray>(kBody));
  EXPECT_EQ(targetFolder(), QStringList{"target.gif"});
}

// Giving up a download half way (the window closing) keeps the old file and leaves no
// temporary file.
TEST_F(DownloadFileTest, DestroyedMidBodyLeavesTheOldFileAlone) {
  ASSERT_NO_FATAL_FAILURE(putOldTarget("old picture"));

  auto download = std::make_unique<FileDownload>();
  QSignalSpy ended(download.get(), &FileDownload::finished);
  download->start(site_.url("_/declare/5000"), target(), {5000, 60000});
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
  const auto runChild = [&](const QString& file, bool limited, bool expectOk) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kLimitedChildVariable,
                       site_.url("big.gif") + "\n" + file + "\n" + (expectOk ? "ok" : "fails"));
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
  runChild(control.filePath("target.gif"), false, true);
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
  const DownloadResult result = downloadNow(job[0], job[1], {5000, 20000, 0, 0});
  EXPECT_EQ(result.reason, job[2] == "ok" ? Failure::None : Failure::WriteError)
      << describeDownloadResult(result).toStdString();
}

}  // namespace
}  // namespace vornaxel::promo
