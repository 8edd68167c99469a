#pragma once

#include <string>

namespace vornaxel::promo {

// Time limits of one download. Without them a site that accepts the connection and never
// answers would hold the window back for good, since downloads run on the GUI thread.
struct DownloadLimits {
  long connectTimeoutMs;
  long totalTimeoutMs;
  // After a host has let a download run into a limit, further downloads from it fail at once
  // for this long, so that the settings file and both pictures from one stalled site hold the
  // window back once, not three times. 0 always asks.
  long unansweredHostPauseMs = 0;
  static DownloadLimits fromBuild();  // the build-time settings
};

inline constexpr long kUnansweredHostPauseMs = 30000;

// Fetches an http or https address (redirects only to http or https) into `localFile`, a local
// 8-bit path. True only when the final answer was 2xx and its body arrived whole. The body goes
// to a temporary file beside the target, which replaces the target only on success: a failed
// download leaves an existing file untouched. Synchronous; nothing is reported.
bool downloadFile(const std::string& address, const std::string& localFile);
bool downloadFile(const std::string& address, const std::string& localFile,
                  const DownloadLimits& limits);

}  // namespace vornaxel::promo
