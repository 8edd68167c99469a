#include "promo/load_banner.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include "common/gbk_text.h"
#include "promo/settings_file.h"

namespace vornaxel::promo {

namespace {

// Only a regular file (or a link to one) is a cached picture: a folder, FIFO or device in its
// place is no picture at all, never opened (a FIFO's open would wait for a writer).
bool isFile(const QString& path) { return QFileInfo(path).isFile(); }

void showPicture(LinkImage& banner, BannerPicture picture) {
  if (!picture.frames.empty()) {
    banner.setAnimation(std::move(picture.frames));
  } else {
    banner.setPicture(picture.still);
  }
}

}  // namespace

BannerAddresses beginBanner(LinkImage& banner, const SettingsFile& settings,
                            const std::string& keyName, const std::string& productCode,
                            const PromoPlace& place) {
  BannerAddresses addresses;
  addresses.picture = settings.read(productCode + "path", keyName);
  addresses.click = settings.read(productCode + "link", keyName);
  addresses.cacheFile = bannerCachePath(place, keyName, addresses.picture);
  banner.resize(banner.width(), kBannerHeight);
  if (isFile(addresses.cacheFile)) {
    try {
      showPicture(banner, loadBannerPicture(addresses.cacheFile));
    } catch (const BannerLoadError&) {
      // Reported once the download has ended, if the copy is still what there is.
    }
  }
  return addresses;
}

void finishBanner(LinkImage& banner, const BannerAddresses& addresses, const PromoPlace& place) {
  if (isFile(addresses.cacheFile)) {
    showPicture(banner, loadBannerPicture(addresses.cacheFile));
    banner.setUrl(fromGbk(addresses.click));
    return;
  }
  paintFallbackBanner(banner);
  banner.setUrl(fromGbk(place.siteBaseAddress));
}

void paintFallbackBanner(LinkImage& banner) {
  QImage canvas = banner.currentPicture();
  if (canvas.isNull()) {
    // At the screen's pixel ratio, so that the text stays sharp on a scaled screen.
    const qreal ratio = banner.devicePixelRatioF();
    canvas = QImage(banner.size() * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
  } else {
    canvas = canvas.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  {
    QPainter painter(&canvas);
    // A fresh canvas: black pen and text, solid white brush, the default font. Only the pen
    // turns red.
    painter.setPen(Qt::red);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, 9, 9);  // the box covering (0,0) up to, not including, (10,10)

    painter.setPen(Qt::black);
    painter.setFont(banner.font());
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.drawText(QRect(QPoint(0, 0), canvas.deviceIndependentSize().toSize()),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("点击领取神秘大奖！"));
  }
  banner.setPicture(canvas);
}

}  // namespace vornaxel::promo
