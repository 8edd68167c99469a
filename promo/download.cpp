/*
 * Fills a download's limits from the build's configuration and turns a finished download's result
 * into one line of text for the log.
 */
#include "promo/download.h"

#include "vornaxel/config.h"

namespace vornaxel::promo {

DownloadLimits DownloadLimits::fromBuild(long long maxBytes) {
  // The values go in by position, so they must follow the order in which DownloadLimits declares
  // its fields; two swapped time limits would still compile.
  return {config::kDownloadConnectTimeoutMs, config::kDownloadTimeoutMs, kUnansweredHostPauseMs,
          maxBytes};
}

QString describeDownloadResult(const DownloadResult& result) {
  QString text;
  // There is no default case, so a compiler that warns about unhandled enum values can point here
  // when a reason is added; without its case the text would stay empty.
  switch (result.reason) {
    case DownloadFailure::None:
      text = QStringLiteral("done");
      break;
    case DownloadFailure::BadAddress:
      text = QStringLiteral("not a web address");
      break;
    case DownloadFailure::Scheme:
      text = QStringLiteral("not http or https");
      break;
    case DownloadFailure::HostPaused:
      text = QStringLiteral("host paused after a time limit");
      break;
    case DownloadFailure::Network:
      text = QStringLiteral("network error");
      break;
    case DownloadFailure::TimeLimit:
      text = QStringLiteral("time limit");
      break;
    case DownloadFailure::HttpStatus:
      // The other reasons leave the status out of the text, even when the result carries one.
      text = QStringLiteral("HTTP status %1").arg(result.httpStatus);
      break;
    case DownloadFailure::TooManyRedirects:
      text = QStringLiteral("too many redirects");
      break;
    case DownloadFailure::SizeCap:
      text = QStringLiteral("size cap");
      break;
    case DownloadFailure::BadAnswer:
      text = QStringLiteral("unreadable answer");
      break;
    case DownloadFailure::CutShort:
      text = QStringLiteral("cut short");
      break;
    case DownloadFailure::WriteError:
      text = QStringLiteral("write error");
      break;
    case DownloadFailure::BodyRefused:
      text = QStringLiteral("refused by its check");
      break;
    case DownloadFailure::NoNetwork:
      text = QStringLiteral("no network plugin");
      break;
  }
  // A BadAnswer with the detail "no Content-Length" reads "unreadable answer: no Content-Length".
  return result.detail.isEmpty() ? text : text + QStringLiteral(": ") + result.detail;
}

}  // namespace vornaxel::promo
