#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace vornaxel::promo {

// Limits of one download. Without them a site that accepts the connection and never answers,
// or answers without end, would keep a banner waiting for good or fill the disk.
struct DownloadLimits {
  long connectTimeoutMs;
  long totalTimeoutMs;
  // After a host has let a download run into a time limit, further downloads from it through
  // the same Downloads fail at once for this long, so that the settings file and both pictures
  // from one stalled site are waited for once, not three times. 0 always asks.
  long unansweredHostPauseMs = 0;
  // An answer that declares or sends more bytes than this fails at once. 0: no cap.
  long long maxBytes = 0;
  // The build-time time limits and the given cap.
  static DownloadLimits fromBuild(long long maxBytes);
};

inline constexpr long kUnansweredHostPauseMs = 30000;

// Why a download did not replace its file.
enum class DownloadFailure {
  None,
  BadAddress,        // empty, or no host to ask
  Scheme,            // neither http nor https, the address given or a redirect's; or a
                     // redirect from https to http
  HostPaused,        // the host ran into a time limit a moment ago and is not asked again yet
  Network,           // no connection: refused, unknown host, TLS refused, connection reset
  TimeLimit,         // the connect or the total time limit ran out
  HttpStatus,        // a final answer other than a plain 2xx
  TooManyRedirects,  // more hops than a site has reason for
  SizeCap,           // declared or sent more than the cap
  BadAnswer,         // no single Content-Length, a part or a packed body
  CutShort,          // the connection ended before the body did
  WriteError,        // the staging file could not be made, written, synced or renamed
  BodyRefused,       // the body arrived whole but its check refused it (not a usable picture,
                     // not a settings file)
  NoNetwork,         // the program has no usable network plugin
};

struct DownloadResult {
  bool ok = false;
  DownloadFailure reason = DownloadFailure::None;
  int httpStatus = 0;  // of the last answer, 0 when none came
  QString detail;      // for the log: a system error, a scheme, a host, the limit that ran out

  static DownloadResult success(int httpStatus) {
    return {true, DownloadFailure::None, httpStatus, {}};
  }
  static DownloadResult failure(DownloadFailure reason, QString detail = {}, int httpStatus = 0) {
    return {false, reason, httpStatus, std::move(detail)};
  }
};

// "time limit", "HTTP status 404", ... for log lines; `detail` follows after a colon.
QString describeDownloadResult(const DownloadResult& result);

// Run on the complete body before it replaces the target: the reason it must not, which turns
// the download into a failure, or empty to let it. `bodyFile` is a file beside the target that
// ends in the target's extension.
using AcceptBody = std::function<QString(const QString& bodyFile)>;

// One download into a local file at a time, with the rules of promo/download_file. The program
// reaches the network code only through this and Downloads, so that Qt's network library can
// stay out of the executable and load with its plugin after the first frame.
class Download {
 public:
  // Called once for every start(), never from inside it.
  using Ended = std::function<void(const DownloadResult& result)>;

  virtual ~Download() = default;
  // `address` as the settings file gives it, read the way a browser reads an address.
  virtual void start(const QString& address, const QString& localFile, const DownloadLimits& limits,
                     AcceptBody accept) = 0;
  virtual bool running() const = 0;
};

// Makes downloads that share one network session, and with it one memory of hosts that did
// not answer in time. Destroy every download before this.
class Downloads {
 public:
  virtual ~Downloads() = default;
  virtual std::unique_ptr<Download> makeDownload(Download::Ended ended) = 0;
};

}  // namespace vornaxel::promo
