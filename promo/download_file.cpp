#include "promo/download_file.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTemporaryFile>
#include <cstdio>

#include "common/system_error.h"
#include "promo/answer_head.h"
#include "promo/network_access.h"
#include "promo/promo_log.h"
#include "promo/web_address.h"

namespace vornaxel::promo {

namespace {

constexpr int kMaxRedirects = 10;
// What Qt holds of a body before we take it. Qt stops reading the socket while this is full,
// so a site sending without end costs this much memory, not what it sends.
constexpr qint64 kReadBufferBytes = 64 * 1024;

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

AnswerHead headOf(const QNetworkReply& reply) {
  return {reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
          reply.hasRawHeader("Content-Length"), reply.rawHeader("Content-Length"),
          reply.rawHeader("Content-Encoding"), reply.rawHeader("Transfer-Encoding")};
}

}  // namespace

FileDownload::FileDownload(std::shared_ptr<UnansweredHosts> hosts,
                           std::shared_ptr<QNetworkAccessManager> network, QObject* parent)
    : QObject(parent), hosts_(std::move(hosts)), network_(std::move(network)) {
  connectTimer_.setSingleShot(true);
  totalTimer_.setSingleShot(true);
  connect(&connectTimer_, &QTimer::timeout, this,
          [this] { timeOut("connect", limits_.connectTimeoutMs); });
  connect(&totalTimer_, &QTimer::timeout, this,
          [this] { timeOut("total", limits_.totalTimeoutMs); });
}

FileDownload::~FileDownload() {
  dropRequest(Abort::Now);
  // body_ goes with its temporary file; the target stays as it was.
}

void FileDownload::start(const QString& address, const QString& localFile,
                         const DownloadLimits& limits, AcceptBody accept) {
  dropRequest(Abort::Now);
  body_.reset();
  running_ = true;
  status_ = 0;
  headChecked_ = false;
  bodyBytes_ = 0;
  receivedBytes_ = 0;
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
  if (!network_) {
    network_ = makeNetworkAccess();
  }
  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  // Qt's own bound on a request that stops moving; our timers bound the whole download.
  request.setTransferTimeout(static_cast<int>(limits_.totalTimeoutMs));
  // The bytes as the site keeps them: Qt would unpack a packed body unchecked.
  request.setRawHeader("Accept-Encoding", "identity");
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

  reply_ = network_->get(request);
  reply_->setReadBufferSize(kReadBufferBytes);
  connect(reply_, &QNetworkReply::requestSent, this, [this] { connectTimer_.stop(); });
  connect(reply_, &QNetworkReply::redirected, this, &FileDownload::redirected);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &FileDownload::headArrived);
  connect(reply_, &QNetworkReply::readyRead, this, &FileDownload::bodyArrived);
  connect(reply_, &QNetworkReply::finished, this, &FileDownload::answerEnded);
}

void FileDownload::redirected(const QUrl& target) {
  // Qt has checked the hop (http or https, no downgrade, the count) and goes on: a new
  // connection, to which the connect limit applies again.
  current_ = target;
  connectTimer_.start(static_cast<int>(limits_.connectTimeoutMs));
}

void FileDownload::headArrived() {
  if (headChecked_ || !reply_) {
    return;
  }
  const AnswerHead head = headOf(*reply_);
  status_ = head.status;
  if (status_ >= 300 && status_ <= 399) {
    return;  // a redirect Qt follows, or one that ends the download when the reply finishes
  }
  const HeadVerdict verdict = judgeAnswerHead(head, limits_.maxBytes);
  if (!verdict.ok) {
    fail(verdict.reason, verdict.detail);
    return;
  }
  headChecked_ = true;
  bodyBytes_ = verdict.bodyBytes;
}

void FileDownload::bodyArrived() {
  if (!headChecked_ || !reply_) {
    return;
  }
  while (reply_->bytesAvailable() > 0) {
    const QByteArray bytes = reply_->read(kReadBufferBytes);
    receivedBytes_ += bytes.size();
    if (receivedBytes_ > bodyBytes_) {
      // Only when Qt reads past a length it was told: never a file as it is.
      fail(DownloadFailure::BadAnswer, QStringLiteral("longer than its Content-Length"));
      return;
    }
    // Written as it comes, and flushed, so that a full disk shows at the write that meets it.
    if (body_->write(bytes) != bytes.size() || !body_->flush()) {
      fail(DownloadFailure::WriteError, body_->errorString());
      return;
    }
  }
}

void FileDownload::answerEnded() {
  if (!reply_) {
    return;
  }
  if (reply_->error() != QNetworkReply::NoError) {
    const DownloadResult failure = failureOfReply();
    dropRequest();
    end(failure);
    return;
  }
  headArrived();
  if (!running_) {
    return;  // the head was refused
  }
  if (!headChecked_) {
    // A redirect that was not followed: no Location to follow.
    fail(DownloadFailure::HttpStatus);
    return;
  }
  bodyArrived();
  if (!running_) {
    return;
  }
  dropRequest();
  if (receivedBytes_ < bodyBytes_) {
    end(DownloadResult::failure(DownloadFailure::CutShort, {}, status_));
    return;
  }
  end(storeBody());
}

DownloadResult FileDownload::failureOfReply() const {
  const QNetworkReply::NetworkError error = reply_->error();
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const int lastStatus = status != 0 ? status : status_;
  switch (error) {
    case QNetworkReply::OperationCanceledError:  // Qt's transfer timeout: we never cancel a
    case QNetworkReply::TimeoutError:            // reply we still listen to
      return DownloadResult::failure(DownloadFailure::TimeLimit,
                                     QStringLiteral("transfer limit of %1 ms at %2")
                                         .arg(limits_.totalTimeoutMs)
                                         .arg(UnansweredHosts::hostOf(current_)),
                                     lastStatus);
    case QNetworkReply::TooManyRedirectsError:
      return DownloadResult::failure(DownloadFailure::TooManyRedirects, {}, lastStatus);
    case QNetworkReply::InsecureRedirectError:
      return DownloadResult::failure(DownloadFailure::Scheme,
                                     QStringLiteral("redirect from https to http"), lastStatus);
    case QNetworkReply::ProtocolUnknownError: {
      // A redirect to a scheme Qt does not fetch, or to no address at all.
      const QUrl target(QString::fromUtf8(reply_->rawHeader("Location")), QUrl::TolerantMode);
      if (!target.isValid() || target.scheme().isEmpty()) {
        return DownloadResult::failure(DownloadFailure::BadAddress, QStringLiteral("redirect"),
                                       lastStatus);
      }
      return DownloadResult::failure(DownloadFailure::Scheme,
                                     QStringLiteral("redirect to ") + target.scheme(), lastStatus);
    }
    case QNetworkReply::RemoteHostClosedError:
      if (headChecked_) {
        return DownloadResult::failure(DownloadFailure::CutShort, {}, lastStatus);
      }
      break;
    case QNetworkReply::ProtocolFailure:
      return DownloadResult::failure(DownloadFailure::BadAnswer, reply_->errorString(), lastStatus);
    default:
      break;
  }
  if (lastStatus >= 300) {
    return DownloadResult::failure(DownloadFailure::HttpStatus, {}, lastStatus);
  }
  return DownloadResult::failure(DownloadFailure::Network, reply_->errorString(), lastStatus);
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
  dropRequest(Abort::Now);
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
  if (accept_) {
    if (const QString refusal = accept_(staging); !refusal.isEmpty()) {
      return DownloadResult::failure(DownloadFailure::BodyRefused, refusal, status_);
    }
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

void FileDownload::dropRequest(Abort when) {
  if (!reply_) {
    return;
  }
  // Nothing of it may reach us after this.
  reply_->disconnect(this);
  if (when == Abort::Now) {
    reply_->abort();
  } else {
    // From inside one of the reply's own signals: Qt goes on with the answer after the handler
    // returns and must not find the reply ended under it.
    QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
  }
  reply_->deleteLater();
  reply_ = nullptr;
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
