#include "promo/network_downloads.h"

#include "promo/download_file.h"
#include "promo/unanswered_hosts.h"

namespace vornaxel::promo {

namespace {

class NetworkDownload final : public Download {
 public:
  NetworkDownload(std::shared_ptr<UnansweredHosts> hosts, Ended ended) : file_(std::move(hosts)) {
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
    return std::make_unique<NetworkDownload>(hosts_, std::move(ended));
  }

 private:
  // Shared with the downloads, so that one outliving this by mistake still finds it.
  std::shared_ptr<UnansweredHosts> hosts_ = std::make_shared<UnansweredHosts>();
};

}  // namespace

std::unique_ptr<Downloads> makeNetworkDownloads() { return std::make_unique<NetworkDownloads>(); }

}  // namespace vornaxel::promo
