/*
 * Turns an asynchronous download into a blocking call for tests: a callback stores the result in
 * an optional, start() is called, and waitForEnd turns the event loop until the optional is
 * filled. Both overloads note, before waiting, whether the result was already there when start()
 * returned, since afterwards the two cases look alike. The overload taking a Downloads also checks
 * that the download runs after start(), ends once and has stopped by then.
 */
#include "download_now.h"

#include <gtest/gtest.h>

#include <QTest>
#include <optional>

namespace vornaxel::testing {

namespace {

// Waits for the one end of a started download; fails the test when it came from inside
// start() or never.
promo::DownloadResult waitForEnd(const std::optional<promo::DownloadResult>& ended,
                                 int endsInsideStart, const QString& address,
                                 const promo::DownloadLimits& limits) {
  EXPECT_EQ(endsInsideStart, 0) << "the end came from inside start()";
  // Ten seconds beyond the download's own total limit, so with 5000 ms the wait lasts up to 15000
  // ms and a download that times out by itself can still report its own failure.
  if (!QTest::qWaitFor([&] { return ended.has_value(); },
                       static_cast<int>(limits.totalTimeoutMs) + 10000)) {
    ADD_FAILURE() << "download of " << address.toStdString() << " never ended";
    return promo::DownloadResult::failure(promo::DownloadFailure::TimeLimit,
                                          QStringLiteral("the test gave up"));
  }
  return *ended;
}

}  // namespace

promo::DownloadResult downloadNow(const QString& address, const QString& localFile,
                                  const promo::DownloadLimits& limits, promo::AcceptBody accept) {
  promo::FileDownload download;
  std::optional<promo::DownloadResult> ended;
  QObject::connect(&download, &promo::FileDownload::finished,
                   [&](const promo::DownloadResult& result) { ended = result; });
  download.start(address, localFile, limits, std::move(accept));
  return waitForEnd(ended, ended ? 1 : 0, address, limits);
}

promo::DownloadResult downloadNow(promo::Downloads& downloads, const QString& address,
                                  const QString& localFile, const promo::DownloadLimits& limits,
                                  promo::AcceptBody accept) {
  std::optional<promo::DownloadResult> ended;
  int ends = 0;
  auto download = downloads.makeDownload([&](const promo::DownloadResult& result) {
    ++ends;
    ended = result;
  });
  download->start(address, localFile, limits, std::move(accept));
  // Copied before the event loop turns, because the callback goes on raising ends during the wait.
  const int endsInsideStart = ends;
  EXPECT_TRUE(download->running());
  const promo::DownloadResult result = waitForEnd(ended, endsInsideStart, address, limits);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(download->running());
  return result;
}

}  // namespace vornaxel::testing
