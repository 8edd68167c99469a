#include "promo/download_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <chrono>
#include <cstdio>
#include <map>

#include "common/checked_save_file.h"
#include "common/gbk_text.h"
#include "common/local_path.h"
#include "promo/web_address.h"

namespace vornaxel::promo {

namespace {

constexpr int kMaxRedirects = 10;

bool isHttpScheme(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// "scheme://host:port", the part of an address that one stalled server answers for.
QString hostOf(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme + "://" + url.host().toLower() + ":" +
         QString::number(url.port(scheme == QLatin1String("https") ? 443 : 80));
}

// When each host last let a download run into a time limit, for the whole run. Downloads run
// on the GUI thread only.
class UnansweredHosts {
 public:
  using Clock = std::chrono::steady_clock;

  void note(const QString& host) { since_[host] = Clock::now(); }
  bool pausing(const QString& host, long pauseMs) const {
    if (pauseMs <= 0) {
      return false;
    }
    const auto found = since_.find(host);
    return found != since_.end() &&
           Clock::now() - found->second < std::chrono::milliseconds(pauseMs);
  }

 private:
  std::map<QString, Clock::time_point> since_;
};

UnansweredHosts& unansweredHosts() {
  static UnansweredHosts hosts;
  return hosts;
}

// The body is checked under a name that keeps the target's extension, since picture readers
// go by it.
QString stagingPathFor(const QString& target) {
  const QFileInfo info(target);
  const QString suffix = info.suffix();
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".download") +
                             (suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix));
}

bool isSuccess(int status) { return status >= 200 && status <= 299; }

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

FileDownload::FileDownload(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent), network_(network) {
  connectTimer_.setSingleShot(true);
  totalTimer_.setSingleShot(true);
  connect(&connectTimer_, &QTimer::timeout, this, &FileDownload::timeOut);
  connect(&totalTimer_, &QTimer::timeout, this, &FileDownload::timeOut);
}

FileDownload::~FileDownload() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
    delete reply_.data();
  }
  // body_ goes with its temporary file; the target stays as it was.
}

void FileDownload::start(const std::string& address, const std::string& localFile,
                         const DownloadLimits& limits, AcceptBody accept) {
  dropReply();
  running_ = true;
  redirects_ = 0;
  received_ = 0;
  limits_ = limits;
  accept_ = std::move(accept);
  target_ = fromLocalPath(localFile);
  current_ = webAddress(fromGbk(address));

  const auto failSoon = [this] {
    QMetaObject::invokeMethod(
        this, [this] { end(false); }, Qt::QueuedConnection);
  };
  if (current_.isEmpty() || localFile.empty() ||
      unansweredHosts().pausing(hostOf(current_), limits.unansweredHostPauseMs)) {
    failSoon();
    return;
  }
  body_ = std::make_unique<CheckedSaveFile>(accept_ ? stagingPathFor(target_) : target_);
  if (!body_->open()) {
    failSoon();
    return;
  }

  connectTimer_.start(static_cast<int>(limits.connectTimeoutMs));
  totalTimer_.start(static_cast<int>(limits.totalTimeoutMs));
  ask(current_);
}

void FileDownload::ask(const QUrl& address) {
  current_ = address;
  received_ = 0;
  QNetworkRequest request(address);
  // Redirects are followed here, one request each, so that every hop is checked first.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  // Some sites turn away requests that name no client.
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Vornaxel"));
  // The bytes are stored as sent; a compressed answer would also slip past the size cap.
  request.setRawHeader("Accept-Encoding", "identity");
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

  reply_ = network_.get(request);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &FileDownload::checkHeaders);
  connect(reply_, &QNetworkReply::readyRead, this, &FileDownload::readBody);
  connect(reply_, &QNetworkReply::requestSent, &connectTimer_, &QTimer::stop);
  connect(reply_, &QNetworkReply::finished, this, &FileDownload::replyFinished);
}

void FileDownload::checkHeaders() {
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (limits_.maxBytes > 0 && length.isValid() && length.toLongLong() > limits_.maxBytes) {
    dropReply();
    end(false);
  }
}

void FileDownload::readBody() {
  if (!reply_) {
    return;
  }
  const QByteArray chunk = reply_->readAll();
  received_ += chunk.size();
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool overCap = limits_.maxBytes > 0 && received_ > limits_.maxBytes;
  // Only a 2xx body is kept; any other answer fails at its end anyway.
  if (overCap || (isSuccess(status) && !body_->write(chunk))) {
    dropReply();
    end(false);
  }
}

void FileDownload::followRedirect(const QUrl& target) {
  dropReply();
  if (!target.isValid() || !isHttpScheme(target) || target.host().isEmpty() ||
      ++redirects_ > kMaxRedirects) {
    end(false);
    return;
  }
  // A new connection: the connect limit applies again.
  connectTimer_.start(static_cast<int>(limits_.connectTimeoutMs));
  ask(target);
}

void FileDownload::timeOut() {
  if (!running_) {
    return;
  }
  // The host that ran out the clock may be one a redirect led to.
  unansweredHosts().note(hostOf(current_));
  dropReply();
  end(false);
}

void FileDownload::replyFinished() {
  if (!reply_) {
    return;
  }
  readBody();
  if (!reply_) {
    return;  // the last bytes went over the cap or could not be written
  }
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QVariant location = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute);
  if (isRedirect(status) && location.isValid()) {
    followRedirect(reply_->url().resolved(location.toUrl()));
    return;
  }
  const bool ok = reply_->error() == QNetworkReply::NoError && isSuccess(status) &&
                  isHttpScheme(reply_->url()) && storeBody();
  dropReply();
  end(ok);
}

bool FileDownload::storeBody() {
  if (!body_->commit()) {
    return false;
  }
  if (!accept_) {
    return true;
  }
  const QString staging = stagingPathFor(target_);
  const std::string stagingLocal = toLocalPath(staging);
  // A rename within one folder replaces the target in one step, or not at all.
  if (accept_(stagingLocal) &&
      std::rename(stagingLocal.c_str(), toLocalPath(target_).c_str()) == 0) {
    return true;
  }
  QFile::remove(staging);
  return false;
}

void FileDownload::dropReply() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
    reply_ = nullptr;
  }
}

void FileDownload::end(bool ok) {
  if (!running_) {
    return;
  }
  connectTimer_.stop();
  totalTimer_.stop();
  body_.reset();  // drops the temporary file unless it was committed
  running_ = false;
  emit finished(ok);
}

}  // namespace vornaxel::promo
