#pragma once

#include <QString>
#include <string>

#include "promo/banner_picture.h"
#include "promo/link_image.h"
#include "promo/promo_place.h"
#include "promo/setting_access.h"

namespace vornaxel::promo {

// Height every banner gets when it is loaded.
inline constexpr int kBannerHeight = 48;

// A banner's addresses from the settings file: its picture under productCode + "path" and
// `keyName`, its click address under productCode + "link" (both GBK text, as the file holds
// them), and where the picture is cached in the data folder.
struct BannerAddresses {
  std::string picture;
  std::string click;
  QString cacheFile;
};

// Filling a banner takes two steps around the download of its picture into cacheFile.
// The first reads the addresses, gives the banner its height of 48 and, until the download
// ends, shows an earlier run's copy if it loads (silently: a broken copy leaves the banner
// empty).
BannerAddresses beginBanner(LinkImage& banner, const SettingsFile& settings,
                            const std::string& keyName, const std::string& productCode,
                            const PromoPlace& place);
// The second, once the download has ended either way: the picture in cacheFile, new or from
// an earlier run, with the click address; with no picture at all (nothing there, or something
// other than a file) the fallback text linked to the site. Throws BannerLoadError when the
// picture is there but cannot be loaded, is cut short or is larger than a picture download may
// be; the banner is then left as it was.
void finishBanner(LinkImage& banner, const BannerAddresses& addresses, const PromoPlace& place);

// The fallback: a red-edged 10 x 10 box and the prize text with the default font and brush,
// on the banner's picture, or on a new blank one of the banner's size when it has none.
void paintFallbackBanner(LinkImage& banner);

}  // namespace vornaxel::promo
