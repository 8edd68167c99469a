/*
 * Runs as a chain of callbacks: refresh() starts the settings download, its end loads the settings
 * and starts the first banner, and the end of a picture download shows that banner and starts the
 * next. bannersRunning_ stays true along the picture chain. bannersLoaded_ turns true once both
 * banners were shown, after which refresh() fetches only the settings. When the settings file
 * cannot be stored, a zero timer shows both banners from the folder instead. Both routes end in
 * reportIfSettled().
 */
#include "promo/promotion_refresh.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtDebug>

#include "common/data_folder.h"
#include "common/gbk_text.h"
#include "promo/banner_picture.h"
#include "promo/link_image.h"
#include "promo/network_module.h"
#include "promo/settings_download_check.h"
#include "promo/settings_file.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {

namespace {

const char* const kBannerKeys[] = {"fname1", "fname2"};

}  // namespace

PromotionRefresh::PromotionRefresh(LinkImage& headerBanner, LinkImage& paneBanner, QObject* parent)
    : QObject(parent), banners_{&headerBanner, &paneBanner}, place_(PromoPlace::fromBuild()) {
  // A download left running at exit would leave its temporary file behind.
  if (QCoreApplication::instance() != nullptr) {
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &PromotionRefresh::stop);
  }
}

PromotionRefresh::~PromotionRefresh() { stop(); }

// downloads_ stays set, so a later refresh() finds no settings download and starts none.
void PromotionRefresh::stop() {
  // The downloads go before the session that owns their replies.
  pictureDownload_.reset();
  settingsDownload_.reset();
  bannersRunning_ = false;
}

bool PromotionRefresh::running() const {
  return (settingsDownload_ && settingsDownload_->running()) || bannersRunning_ ||
         showingWithoutDownloads_;
}

void PromotionRefresh::refresh() {
  if (showingWithoutDownloads_) {
    return;  // that showing is still to come and counts for this one
  }
  if (const QString problem = whyFileCannotBeKept(place_.dataFolder, kSettingsFileName);
      !problem.isEmpty()) {
    // Every download would fail to store its file: none is started, and the banners show what
    // the folder holds at once.
    if (!running()) {
      qWarning("Promotion downloads skipped: %s", qPrintable(problem));
      showingWithoutDownloads_ = true;
      QTimer::singleShot(0, this, &PromotionRefresh::showWithoutDownloads);
    }
    return;
  }
  if (!downloads_) {
    downloads_ = openDownloads();
    settingsDownload_ =
        downloads_->makeDownload([this](const DownloadResult&) { settingsEnded(); });
    pictureDownload_ =
        downloads_->makeDownload([this](const DownloadResult& result) { bannerEnded(result.ok); });
  }
  if (!settingsDownload_ || settingsDownload_->running()) {
    return;
  }
  settingsDownload_->start(
      fromGbk(settingsFileAddress(kProductCode, place_)), settingsFilePath(place_),
      DownloadLimits::fromBuild(config::kMaxSettingsBytes), &settingsDownloadRefusal);
}

void PromotionRefresh::showWithoutDownloads() {
  if (!bannersLoaded_) {
    settings_ = SettingsFile::load(settingsFilePath(place_));
    bool shown = true;
    for (std::size_t index = 0; shown && index < std::size(banners_); ++index) {
      LinkImage* banner = banners_[index];
      if (banner == nullptr) {
        shown = false;
        break;
      }
      const BannerAddresses addresses =
          beginBanner(*banner, settings_, kBannerKeys[index], kProductCode, place_);
      shown = finishShowing(index, addresses);
    }
    bannersLoaded_ = shown;
  }
  // Cleared before the report, because running() counts this flag and settled() would otherwise
  // not be emitted.
  showingWithoutDownloads_ = false;
  reportIfSettled();
}

void PromotionRefresh::settingsEnded() {
  // A later showing's settings download can end while an earlier one's pictures still run;
  // settings_ and the chain are then left alone, as they are once both banners are loaded.
  if (!bannersLoaded_ && !bannersRunning_) {
    // Read and parsed once for both banners.
    settings_ = SettingsFile::load(settingsFilePath(place_));
    bannersRunning_ = true;
    startBanner(0);
  }
  reportIfSettled();
}

void PromotionRefresh::startBanner(std::size_t index) {
  bannerIndex_ = index;
  LinkImage* banner = banners_[index];
  // The banner was destroyed meanwhile: the chain ends with bannersLoaded_ still false.
  if (banner == nullptr) {
    bannersRunning_ = false;
    return;
  }
  addresses_ = beginBanner(*banner, settings_, kBannerKeys[index], kProductCode, place_);
  pictureDownload_->start(fromGbk(addresses_.picture), addresses_.cacheFile,
                          DownloadLimits::fromBuild(config::kMaxPictureBytes),
                          &bannerPictureRefusal);
}

// The result is ignored, since finishBanner goes by what lies in the cache file. With two banners,
// showing index 0 gives 1 < 2 and starts the second; showing index 1 gives 2 < 2, which is false,
// so the chain ends with bannersLoaded_ true.
void PromotionRefresh::bannerEnded(bool /*downloaded*/) {
  const bool shown = banners_[bannerIndex_] != nullptr && finishShowing(bannerIndex_, addresses_);
  if (shown && bannerIndex_ + 1 < std::size(banners_)) {
    startBanner(bannerIndex_ + 1);
  } else {
    bannersRunning_ = false;
    bannersLoaded_ = shown;
  }
  reportIfSettled();
}

// The caller must have checked that the banner still exists, as its pointer is dereferenced here.
bool PromotionRefresh::finishShowing(std::size_t index, const BannerAddresses& addresses) {
  try {
    finishBanner(*banners_[index], addresses, place_);
    return true;
  } catch (const std::exception& error) {
    // Our messages are UTF-8.
    emit bannerPictureBroken(QString::fromUtf8(error.what()));
    return false;
  }
}

// The settings download and the picture chain can overlap, so whichever ends last emits the
// signal.
void PromotionRefresh::reportIfSettled() {
  if (!running()) {
    emit settled();
  }
}

}  // namespace vornaxel::promo
