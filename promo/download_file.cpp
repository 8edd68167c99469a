#include "promo/download_file.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>

#include "common/system_error.h"
#include "promo/promo_log.h"
#include "promo/web_address.h"

namespace vornaxel::promo {

namespace {

constexpr int kMaxRedirects = 10;

bool isHttpScheme(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The body is staged beside the target under a name of its own, so that two downloads into
// one folder (two copies of the program sharing it) never write or check each other's bytes.
// The name keeps the target's extension, since picture readers go by it.
QString stagingTemplateFor(const QString& target) {
  const QFileInfo info(target);
  const QString suffix = info.suffix();
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".download-XXXXXX") +
                             (suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix));
}

// Only the bytes as sent are stored; a compressed or otherwise encoded body is refused.
bool isPlainEncoding(const QByteArray& encodings) {
  for (const QByteArray& encoding : encodings.split(',')) {
    const QByteArray name = encoding.trimmed();
    if (!name.isEmpty() && name.compare("identity", Qt::CaseInsensitive) != 0) {
      return false;
    }
  }
  return true;
}

bool isSuccess(int status) { return status >= 200 && status <= 299; }

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

FileDownload::FileDownload(std::shared_ptr<UnansweredHosts> hosts, QObject* parent)
    : QObject(parent), hosts_(std::move(hosts)) {
  connectTimer_.setSingleShot(true);
  totalTimer_.setSingleShot(true);
  connect(&connectTimer_, &QTimer::timeout, this,
          [this] { timeOut("connect", limits_.connectTimeoutMs); });
  connect(&totalTimer_, &QTimer::timeout, this,
          [this] { timeOut("total", limits_.totalTimeoutMs); });
}

FileDownload::~FileDownload() {
  // Never inside one of the request's handlers: each of them drops the request before it
  // reports the end.
  delete request_.data();
  // body_ goes with its temporary file; the target stays as it was.
}

void FileDownload::start(const QString& address, const QString& localFile,
                         const DownloadLimits& limits, AcceptBody accept) {
  dropRequest();
  body_.reset();
  running_ = true;
  redirects_ = 0;
  status_ = 0;
  limits_ = limits;
  accept_ = std::move(accept);
  target_ = localFile;
  address_ = address;
  current_ = webAddress(address);

  if (current_.isEmpty()) {
    const QUrl given(address.trimmed());
    if (!given.scheme().isEmpty() && !isHttpScheme(given)) {
      failSoon(DownloadFailure::Scheme, given.scheme());
    } else {
      failSoon(DownloadFailure::BadAddress);
    }
    return;
  }
  if (localFile.isEmpty()) {
    failSoon(DownloadFailure::WriteError, QStringLiteral("no local file"));
    return;
  }
  if (hosts_ && hosts_->pausing(UnansweredHosts::hostOf(current_), limits.unansweredHostPauseMs)) {
    failSoon(DownloadFailure::HostPaused, UnansweredHosts::hostOf(current_));
    return;
  }
  body_ = std::make_unique<QTemporaryFile>(stagingTemplateFor(target_));
  if (!body_->open()) {
    const QString problem = body_->errorString();
    body_.reset();
    failSoon(DownloadFailure::WriteError, problem);
    return;
  }

  connectTimer_.start(static_cast<int>(limits.connectTimeoutMs));
  totalTimer_.start(static_cast<int>(limits.totalTimeoutMs));
  ask(current_);
}

void FileDownload::ask(const QUrl& address) {
  current_ = address;
  // Redirects come back here, one request each, so that every hop is checked first.
  request_ = new HttpGet(
      {[this] { connectTimer_.stop(); }, [this](const HttpHead& head) { headArrived(head); },
       [this](const QByteArray& bytes) { bodyArrived(bytes); },
       [this](HttpEnd answer, const QString& detail) { answerEnded(answer, detail); }});
  request_->start(address, limits_.maxBytes);
}

void FileDownload::headArrived(const HttpHead& head) {
  status_ = head.status;
  if (isRedirect(head.status) && !head.location.isEmpty()) {
    followRedirect(current_.resolved(QUrl(QString::fromUtf8(head.location), QUrl::TolerantMode)));
    return;
  }
  // Only the whole body as sent may replace a file: not a part of it, not a packed one.
  if (!isSuccess(head.status)) {
    fail(DownloadFailure::HttpStatus);
  } else if (head.status == 206) {
    fail(DownloadFailure::BadAnswer, QStringLiteral("a part of the file"));
  } else if (!isPlainEncoding(head.contentEncoding)) {
    fail(DownloadFailure::BadAnswer,
         QStringLiteral("encoded ") + QString::fromLatin1(head.contentEncoding));
  }
}

void FileDownload::bodyArrived(const QByteArray& bytes) {
  // Written as it comes, and flushed, so that a full disk shows at the write that meets it.
  if (body_->write(bytes) != bytes.size() || !body_->flush()) {
    fail(DownloadFailure::WriteError, body_->errorString());
  }
}

void FileDownload::answerEnded(HttpEnd answer, const QString& detail) {
  dropRequest();
  switch (answer) {
    case HttpEnd::Whole:
      end(storeBody());
      return;
    case HttpEnd::TooLarge:
      end(DownloadResult::failure(DownloadFailure::SizeCap, {}, status_));
      return;
    case HttpEnd::Malformed:
      end(DownloadResult::failure(DownloadFailure::BadAnswer, {}, status_));
      return;
    case HttpEnd::CutShort:
      end(DownloadResult::failure(DownloadFailure::CutShort, {}, status_));
      return;
    case HttpEnd::NoConnection:
      end(DownloadResult::failure(DownloadFailure::Network, detail));
      return;
  }
}

void FileDownload::followRedirect(const QUrl& target) {
  dropRequest();
  if (!target.isValid() || (isHttpScheme(target) && target.host().isEmpty())) {
    end(DownloadResult::failure(DownloadFailure::BadAddress, QStringLiteral("redirect"), status_));
    return;
  }
  if (!isHttpScheme(target)) {
    end(DownloadResult::failure(DownloadFailure::Scheme,
                                QStringLiteral("redirect to ") + target.scheme(), status_));
    return;
  }
  if (++redirects_ > kMaxRedirects) {
    end(DownloadResult::failure(DownloadFailure::TooManyRedirects, {}, status_));
    return;
  }
  // A new connection: the connect limit applies again.
  connectTimer_.start(static_cast<int>(limits_.connectTimeoutMs));
  ask(target);
}

void FileDownload::timeOut(const char* limit, long limitMs) {
  if (!running_) {
    return;
  }
  // The host that ran out the clock may be one a redirect led to.
  const QString host = UnansweredHosts::hostOf(current_);
  if (hosts_) {
    hosts_->note(host);
  }
  dropRequest();
  end(DownloadResult::failure(
      DownloadFailure::TimeLimit,
      QStringLiteral("%1 limit of %2 ms at %3").arg(QLatin1String(limit)).arg(limitMs).arg(host),
      status_));
}

DownloadResult FileDownload::storeBody() {
  const auto writeError = [this](const QString& detail) {
    return DownloadResult::failure(DownloadFailure::WriteError, detail, status_);
  };
  if (!body_->flush()) {
    return writeError(body_->errorString());
  }
  if (::fsync(body_->handle()) != 0) {
    return writeError(systemError());
  }
  // A temporary file is private to its owner; the target is an ordinary file.
  if (!body_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadUser | QFileDevice::WriteUser |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther)) {
    return writeError(body_->errorString());
  }
  const QString staging = body_->fileName();
  body_->close();
  if (accept_ && !accept_(staging)) {
    return DownloadResult::failure(DownloadFailure::BodyRefused, {}, status_);
  }
  // A rename within one folder replaces the target in one step, or not at all; of two
  // downloads finishing together, the last rename wins, each with a whole file. The system's
  // rename, since QFile::rename never replaces an existing file.
  if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(target_).constData()) !=
      0) {
    return writeError(systemError());
  }
  body_->setAutoRemove(false);
  return DownloadResult::success(status_);
}

void FileDownload::dropRequest() {
  if (request_) {
    request_->abort();
    request_->deleteLater();
    request_ = nullptr;
  }
}

void FileDownload::fail(DownloadFailure reason, const QString& detail) {
  dropRequest();
  end(DownloadResult::failure(reason, detail, status_));
}

void FileDownload::failSoon(DownloadFailure reason, const QString& detail) {
  QMetaObject::invokeMethod(
      this, [this, reason, detail] { end(DownloadResult::failure(reason, detail)); },
      Qt::QueuedConnection);
}

void FileDownload::end(const DownloadResult& result) {
  if (!running_) {
    return;
  }
  connectTimer_.stop();
  totalTimer_.stop();
  body_.reset();  // drops the temporary file unless it was renamed over the target
  running_ = false;
  qCInfo(promoLog, "download %s -> %s: %s",
         qPrintable(address_.isEmpty() ? QStringLiteral("(no address)") : address_),
         qPrintable(QDir::toNativeSeparators(target_)), qPrintable(describeDownloadResult(result)));
  emit finished(result);
}

}  // namespace vornaxel::promo
