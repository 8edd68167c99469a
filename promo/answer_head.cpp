/*
 * Turns the raw header values of an answer into a verdict: the exact number of body bytes to
 * expect, or a failure reason, often with a detail for the log. The checks run in order and the
 * first that fails decides the reason, so a 404 with a packed body is reported by its status, not
 * its encoding.
 */
#include "promo/answer_head.h"

#include <QList>

namespace vornaxel::promo {

namespace {

// Empty list items are skipped, so an absent header and "identity, Identity" pass, while
// "identity, gzip" fails.
bool isPlainEncoding(const QByteArray& encodings) {
  for (const QByteArray& encoding : encodings.split(',')) {
    const QByteArray name = encoding.trimmed();
    if (!name.isEmpty() && name.compare("identity", Qt::CaseInsensitive) != 0) {
      return false;
    }
  }
  return true;
}

// Digits only: no sign, no spaces inside, no list of two lengths; -1 otherwise.
long long declaredLength(const QByteArray& value) {
  const QByteArray digits = value.trimmed();
  // Eighteen digits stay below the 64-bit limit of about 9.2e18, so the conversion at the end
  // cannot overflow.
  if (digits.isEmpty() || digits.size() > 18) {
    return -1;
  }
  for (const char c : digits) {
    if (c < '0' || c > '9') {
      return -1;
    }
  }
  return digits.toLongLong();
}

HeadVerdict refused(DownloadFailure reason, QString detail = {}) {
  return {false, 0, reason, std::move(detail)};
}

}  // namespace

HeadVerdict judgeAnswerHead(const AnswerHead& head, long long maxBytes) {
  if (head.status < 200 || head.status > 299) {
    return refused(DownloadFailure::HttpStatus);
  }
  // 206 passes the range check above, so it needs a refusal of its own.
  if (head.status == 206) {
    return refused(DownloadFailure::BadAnswer, QStringLiteral("a part of the file"));
  }
  if (!isPlainEncoding(head.contentEncoding)) {
    return refused(DownloadFailure::BadAnswer,
                   QStringLiteral("encoded ") + QString::fromLatin1(head.contentEncoding));
  }
  if (!head.transferEncoding.trimmed().isEmpty()) {
    return refused(DownloadFailure::BadAnswer, QStringLiteral("Transfer-Encoding ") +
                                                   QString::fromLatin1(head.transferEncoding));
  }
  if (!head.hasContentLength) {
    if (head.status == 204) {
      return {true, 0, DownloadFailure::None, {}};
    }
    return refused(DownloadFailure::BadAnswer, QStringLiteral("no Content-Length"));
  }
  const long long length = declaredLength(head.contentLength);
  // A header that is present but blank ends here too; a length of 0 is accepted as an empty body.
  if (length < 0) {
    return refused(DownloadFailure::BadAnswer,
                   QStringLiteral("Content-Length ") + QString::fromLatin1(head.contentLength));
  }
  if (maxBytes > 0 && length > maxBytes) {
    return refused(DownloadFailure::SizeCap);
  }
  return {true, length, DownloadFailure::None, {}};
}

}  // namespace vornaxel::promo
