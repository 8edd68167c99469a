#include "promo/download_file.h"

#include <curl/curl.h>

#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>

#include "common/local_path.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {

namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

size_t writeBody(char* data, size_t size, size_t count, void* target) {
  const size_t length = size * count;
  auto* file = static_cast<QSaveFile*>(target);
  // Returning less than given makes curl abort the transfer as failed.
  return file->write(data, static_cast<qint64>(length)) == static_cast<qint64>(length) ? length : 0;
}

bool isHttpScheme(const char* scheme) {
  if (scheme == nullptr) {
    return false;
  }
  const QByteArray lower = QByteArray(scheme).toLower();
  return lower == "http" || lower == "https";
}

// "scheme://host:port", the part of an address that one stalled server answers for.
std::string hostOf(const std::string& address) {
  const QUrl url(QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size())));
  const QString scheme = url.scheme().toLower();
  const int port = url.port(scheme == QLatin1String("https") ? 443 : 80);
  return (scheme + "://" + url.host().toLower() + ":" + QString::number(port)).toStdString();
}

// When each host last let a download run into a time limit, for the whole run.
class UnansweredHosts {
 public:
  using Clock = std::chrono::steady_clock;

  void note(const std::string& host) {
    std::lock_guard lock(mutex_);
    since_[host] = Clock::now();
  }
  bool pausing(const std::string& host, long pauseMs) {
    if (pauseMs <= 0) {
      return false;
    }
    std::lock_guard lock(mutex_);
    const auto found = since_.find(host);
    return found != since_.end() &&
           Clock::now() - found->second < std::chrono::milliseconds(pauseMs);
  }

 private:
  std::mutex mutex_;
  std::map<std::string, Clock::time_point> since_;
};

UnansweredHosts& unansweredHosts() {
  static UnansweredHosts hosts;
  return hosts;
}

}  // namespace

DownloadLimits DownloadLimits::fromBuild() {
  return {config::kDownloadConnectTimeoutMs, config::kDownloadTimeoutMs, kUnansweredHostPauseMs};
}

bool downloadFile(const std::string& address, const std::string& localFile) {
  return downloadFile(address, localFile, DownloadLimits::fromBuild());
}

bool downloadFile(const std::string& address, const std::string& localFile,
                  const DownloadLimits& limits) {
  if (address.empty() || localFile.empty() ||
      unansweredHosts().pausing(hostOf(address), limits.unansweredHostPauseMs)) {
    return false;
  }
  initCurlOnce();
  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) {
    return false;
  }

  // Without a commit the temporary file is removed and the target stays as it was.
  QSaveFile body(fromLocalPath(localFile));
  if (!body.open(QIODevice::WriteOnly)) {
    return false;
  }

  CURL* h = easy.get();
  // Addresses come from a downloaded file: nothing but the web may be fetched, at any hop.
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_URL, address.c_str());
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  // Signals cannot interrupt a GUI program's name lookups safely.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
  // Some sites turn away requests that name no client.
  curl_easy_setopt(h, CURLOPT_USERAGENT, "Vornaxel");
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &writeBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);

  const CURLcode result = curl_easy_perform(h);
  if (result == CURLE_OPERATION_TIMEDOUT) {
    // The host that ran out the clock may be one a redirect led to.
    const char* last = nullptr;
    curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &last);
    unansweredHosts().note(hostOf(last != nullptr ? last : address));
  }
  if (result != CURLE_OK) {
    return false;
  }
  long status = 0;
  const char* scheme = nullptr;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(h, CURLINFO_SCHEME, &scheme);
  if (status < 200 || status > 299 || !isHttpScheme(scheme)) {
    return false;
  }
  return body.commit();
}

}  // namespace vornaxel::promo
