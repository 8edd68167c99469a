#include "promo/network_downloads.h"

#include "promo/download_file.h"

namespace vornaxel::promo {

namespace {

class NetworkDownload final : public Download {
 public:
  explicit NetworkDownload(Ended ended) {
    QObject::connect(&file_, &FileDownload::finished, &file_,
                     [ended = std::move(ended)](bool ok) { ended(ok); });
  }

  void start(const std::string& address, const std::string& localFile, const DownloadLimits& limits,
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
    return std::make_unique<NetworkDownload>(std::move(ended));
  }
};

}  // namespace

std::unique_ptr<Downloads> makeNetworkDownloads() { return std::make_unique<NetworkDownloads>(); }

}  // namespace vornaxel::promo
