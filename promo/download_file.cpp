#include "promo/download_file.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>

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

// When each host last let a download run into a time limit, for the whole run, shared by
// downloads on any thread.
class UnansweredHosts {
 public:
  using Clock = std::chrono::steady_clock;

  void note(const QString& host) {
    const std::lock_guard lock(mutex_);
    since_[host] = Clock::now();
  }
  bool pausing(const QString& host, long pauseMs) const {
    if (pauseMs <= 0) {
      return false;
    }
    const std::lock_guard lock(mutex_);
    const auto found = since_.find(host);
    return found != since_.end() &&
           Clock::now() - found->second < std::chrono::milliseconds(pauseMs);
  }

 private:
  mutable std::mutex mutex_;
  std::map<QString, Clock::time_point> since_;
};

UnansweredHosts& unansweredHosts() {
  static UnansweredHosts hosts;
  return hosts;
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

FileDownload::FileDownload(QObject* parent) : QObject(parent) {
  connectTimer_.setSingleShot(true);
  totalTimer_.setSingleShot(true);
  connect(&connectTimer_, &QTimer::timeout, this, &FileDownload::timeOut);
  connect(&totalTimer_, &QTimer::timeout, this, &FileDownload::timeOut);
}

FileDownload::~FileDownload() {
  // Never inside one of the request's handlers: each of them drops the request before it
  // reports the end.
  delete request_.data();
  // body_ goes with its temporary file; the target stays as it was.
}

void FileDownload::start(const std::string& address, const std::string& localFile,
                         const DownloadLimits& limits, AcceptBody accept) {
  dropRequest();
  body_.reset();
  running_ = true;
  redirects_ = 0;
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
  body_ = std::make_unique<QTemporaryFile>(stagingTemplateFor(target_));
  if (!body_->open()) {
    body_.reset();
    failSoon();
    return;
  }

  connectTimer_.start(static_cast<int>(limits.connectTimeoutMs));
  totalTimer_.start(static_cast<int>(limits.totalTimeoutMs));
  ask(current_);
}

void FileDownload::ask(const QUrl& address) {
  current_ = address;
  // Redirects come back here, one request each, so that every hop is checked first.
  request_ = new HttpGet({[this] { connectTimer_.stop(); },
                          [this](const HttpHead& head) { headArrived(head); },
                          [this](const QByteArray& bytes) { bodyArrived(bytes); },
                          [this](bool whole) { answerEnded(whole); }});
  request_->start(address, limits_.maxBytes);
}

void FileDownload::headArrived(const HttpHead& head) {
  if (isRedirect(head.status) && !head.location.isEmpty()) {
    followRedirect(current_.resolved(QUrl(QString::fromUtf8(head.location), QUrl::TolerantMode)));
    return;
  }
  // Only the whole body as sent may replace a file: not a part of it, not a packed one.
  if (!isSuccess(head.status) || head.status == 206 || !isPlainEncoding(head.contentEncoding)) {
    dropRequest();
    end(false);
  }
}

void FileDownload::bodyArrived(const QByteArray& bytes) {
  // Written as it comes, and flushed, so that a full disk shows at the write that meets it.
  if (body_->write(bytes) != bytes.size() || !body_->flush()) {
    dropRequest();
    end(false);
  }
}

void FileDownload::answerEnded(bool whole) {
  dropRequest();
  end(whole && isHttpScheme(current_) && storeBody());
}

void FileDownload::followRedirect(const QUrl& target) {
  dropRequest();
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
  dropRequest();
  end(false);
}

bool FileDownload::storeBody() {
  if (!body_->flush() || ::fsync(body_->handle()) != 0) {
    return false;
  }
  // A temporary file is private to its owner; the target is an ordinary file.
  if (!body_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadUser | QFileDevice::WriteUser |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther)) {
    return false;
  }
  const QString staging = body_->fileName();
  body_->close();
  const std::string stagingLocal = toLocalPath(staging);
  // A rename within one folder replaces the target in one step, or not at all; of two
  // downloads finishing together, the last rename wins, each with a whole file.
  if ((accept_ && !accept_(stagingLocal)) ||
      std::rename(stagingLocal.c_str(), toLocalPath(target_).c_str()) != 0) {
    return false;
  }
  body_->setAutoRemove(false);
  return true;
}

void FileDownload::dropRequest() {
  if (request_) {
    request_->abort();
    request_->deleteLater();
    request_ = nullptr;
  }
}

void FileDownload::end(bool ok) {
  if (!running_) {
    return;
  }
  connectTimer_.stop();
  totalTimer_.stop();
  body_.reset();  // drops the temporary file unless it was renamed over the target
  running_ = false;
  emit finished(ok);
}

}  // namespace vornaxel::promo
