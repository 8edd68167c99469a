#pragma once

#include <QByteArray>
#include <QString>

#include "promo/download.h"

namespace vornaxel::promo {

// The head of a final answer, as Qt passes it on: raw header values, empty when absent (a
// header sent more than once arrives as its values joined by ", ").
struct AnswerHead {
  int status = 0;
  bool hasContentLength = false;
  QByteArray contentLength;
  QByteArray contentEncoding;
  QByteArray transferEncoding;
};

// What the head says about the body before any of it is read.
struct HeadVerdict {
  bool ok = false;
  long long bodyBytes = 0;  // when ok: the body is whole at exactly this many bytes
  DownloadFailure reason = DownloadFailure::None;
  QString detail;
};

// Only a plain 2xx answer whose body is the whole file as it is may replace a file: not a part
// (206), not packed (any Content-Encoding but identity), and framed by one Content-Length, the
// only framing by which a cut body can be told from a whole one whatever else the site sends.
// A static file always comes with one; a 204 has no body and needs none. A length over
// `maxBytes` (0: no cap) fails here, before a byte of the body is read.
HeadVerdict judgeAnswerHead(const AnswerHead& head, long long maxBytes);

}  // namespace vornaxel::promo
