#pragma once

// A download run to its end for a test: started, then waited for with the event loop turning.

#include <QString>

#include "promo/download.h"
#include "promo/download_file.h"

namespace vornaxel::testing {

// With a FileDownload of its own, which remembers no unanswered host.
promo::DownloadResult downloadNow(const QString& address, const QString& localFile,
                                  const promo::DownloadLimits& limits,
                                  promo::AcceptBody accept = {});

// With a download made by `downloads`.
promo::DownloadResult downloadNow(promo::Downloads& downloads, const QString& address,
                                  const QString& localFile, const promo::DownloadLimits& limits,
                                  promo::AcceptBody accept = {});

}  // namespace vornaxel::testing
