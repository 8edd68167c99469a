#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "promo/download.h"
#include "promo/load_banner.h"
#include "promo/promo_place.h"
#include "promo/setting_access.h"

namespace vornaxel {
class LinkImage;
}

namespace vornaxel::promo {

// What a showing of the window does for the promotion, without ever making the window wait:
// the settings file is downloaded at every showing; at the first, once that download has
// ended either way, each banner in turn reads its addresses and downloads its picture, then
// shows the new picture, else the cached copy, else the fallback. A banner whose picture
// cannot be loaded is reported by bannerPictureBroken and stops the turn; the next showing
// tries again. When the data folder
// cannot take the files (not a folder, not writable, the settings file's name taken by a
// folder, FIFO or read-only file), nothing is downloaded: the banners show the cached
// copies, else the fallback, on the next turn of the event loop.
//
// The downloads (and with them the network module, Qt's network library and TLS) are opened
// at the first refresh(), so that none of it loads before the window is up. Destroying the object,
// or quitting the application, ends every running download: no file is half replaced and no
// temporary file stays.
class PromotionRefresh : public QObject {
  Q_OBJECT

 public:
  PromotionRefresh(LinkImage& headerBanner, LinkImage& paneBanner, QObject* parent = nullptr);
  ~PromotionRefresh() override;

  void setPlace(const PromoPlace& place) { place_ = place; }
  // One showing of the window. While the previous showing's settings download still runs,
  // that one counts for this showing too.
  void refresh();
  bool running() const;
  bool bannersLoaded() const { return bannersLoaded_; }

 signals:
  // Every download this object started has ended and its outcome is shown.
  void settled();
  // A banner's picture is there but cannot be shown (not loadable, cut short, too large), at the
  // moment it would have been shown; `message` names the file and the reason. The banner is
  // left as it was.
  void bannerPictureBroken(const QString& message);

 private:
  void showWithoutDownloads();
  void settingsEnded();
  void startBanner(std::size_t index);
  void bannerEnded(bool downloaded);
  void stop();
  void reportIfSettled();
  // finishBanner for the banner at `index`; false when its picture was reported broken.
  bool finishShowing(std::size_t index, const BannerAddresses& addresses);

  QPointer<LinkImage> banners_[2];
  PromoPlace place_;
  std::unique_ptr<Downloads> downloads_;
  std::unique_ptr<Download> settingsDownload_;
  std::unique_ptr<Download> pictureDownload_;
  SettingsFile settings_;
  BannerAddresses addresses_;
  std::size_t bannerIndex_ = 0;
  bool bannersRunning_ = false;
  bool bannersLoaded_ = false;
  bool showingWithoutDownloads_ = false;
};

}  // namespace vornaxel::promo
