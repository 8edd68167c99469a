#include "download_now.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace vornaxel::testing {

bool downloadNow(const std::string& address, const std::string& localFile,
                 const promo::DownloadLimits& limits, promo::AcceptBody accept) {
  promo::FileDownload download;
  QSignalSpy ended(&download, &promo::FileDownload::finished);
  download.start(address, localFile, limits, std::move(accept));
  EXPECT_TRUE(ended.isEmpty()) << "finished() came from inside start()";
  if (ended.isEmpty() && !ended.wait(static_cast<int>(limits.totalTimeoutMs) + 10000)) {
    ADD_FAILURE() << "download of " << address << " never ended";
    return false;
  }
  return ended.takeFirst().at(0).toBool();
}

}  // namespace vornaxel::testing
