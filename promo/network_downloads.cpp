#include "promo/network_downloads.h"

#include <QNetworkAccessManager>

#include "promo/download_file.h"
#include "promo/network_access.h"
#include "promo/unanswered_hosts.h"

namespace vornaxel::promo {

namespace {

class NetworkDownload final : public Download {
 public:
  NetworkDownload(std::shared_ptr<UnansweredHosts> hosts,
                  std::shared_ptr<QNetworkAccessManager> network, Ended ended)
      : file_(std::move(hosts), std::move(network)) {
    QObject::connect(&file_, &FileDownload::finished, &file_,
                     [ended = std::move(ended)](const DownloadResult& result) { ended(result); });
  }

  void start(const QString& address, const QString& localFile, const DownloadLimits& limits,
             AcceptBody accept) override {
    file_.start(address, localFile, limits, std::move(accept));
  }
  bool running() const override { return file_.running(); }

 private:
  FileDownload file_;
};

class NetworkDownloads final : public Downloads {
 public:
  std::unique_ptr<Download> makeDownload(Download::Ended ended) override {
    return std::make_unique<NetworkDownload>(hosts_, network_, std::move(ended));
  }

 private:
  // Shared with the downloads, so that one outliving this by mistake still finds it.
  std::shared_ptr<UnansweredHosts> hosts_ = std::make_shared<UnansweredHosts>();
  // One session, so that the proxy is looked up and connections are kept once for all.
  std::shared_ptr<QNetworkAccessManager> network_ = makeNetworkAccess();
};

}  // namespace

std::unique_ptr<Downloads> makeNetworkDownloads() { return std::make_unique<NetworkDownloads>(); }

}  // namespace vornaxel::promo
