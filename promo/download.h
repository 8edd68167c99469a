#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vornaxel::promo {

// Limits of one download. Without them a site that accepts the connection and never answers,
// or answers without end, would keep a banner waiting for good or fill the disk.
struct DownloadLimits {
  long connectTimeoutMs;
  long totalTimeoutMs;
  // After a host has let a download run into a time limit, further downloads from it fail at
  // once for this long, so that the settings file and both pictures from one stalled site are
  // waited for once, not three times. 0 always asks.
  long unansweredHostPauseMs = 0;
  // An answer that declares or sends more bytes than this fails at once. 0: no cap.
  long long maxBytes = 0;
  // The build-time time limits and the given cap.
  static DownloadLimits fromBuild(long long maxBytes);
};

inline constexpr long kUnansweredHostPauseMs = 30000;

// Run on the complete body before it replaces the target; false turns the download into a
// failure. `bodyFile` is a local 8-bit path beside the target that ends in the target's
// extension.
using AcceptBody = std::function<bool(const std::string& bodyFile)>;

// One download into a local file at a time, with the rules of promo/download_file. The program
// reaches the network code only through this and Downloads, so that Qt's network library can
// stay out of the executable and load with its module after the first frame.
class Download {
 public:
  // Called once for every start(), never from inside it.
  using Ended = std::function<void(bool ok)>;

  virtual ~Download() = default;
  // `address` is GBK text as the settings file holds it; `localFile` a local 8-bit path.
  virtual void start(const std::string& address, const std::string& localFile,
                     const DownloadLimits& limits, AcceptBody accept) = 0;
  virtual bool running() const = 0;
};

// Makes downloads that share one network session. Destroy every download before this.
class Downloads {
 public:
  virtual ~Downloads() = default;
  virtual std::unique_ptr<Download> makeDownload(Download::Ended ended) = 0;
};

}  // namespace vornaxel::promo
