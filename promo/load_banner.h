#pragma once

#include <string>

#include "promo/banner_picture.h"
#include "promo/link_image.h"
#include "promo/promo_place.h"

namespace vornaxel::promo {

// Height every banner gets when it is loaded.
inline constexpr int kBannerHeight = 48;

// Fills one banner from the settings file: the picture named under productCode + "path" and
// `keyName`, downloaded into the program folder or, when that fails, taken from an earlier
// run's copy there; the click address from productCode + "link". With no picture at all the
// banner paints the fallback text and links to the site. Throws BannerLoadError when the
// picture is there but cannot be loaded; the banner then keeps its height of 48 and nothing
// else changes.
void loadBanner(LinkImage& banner, const std::string& keyName, const std::string& productCode,
                const PromoPlace& place);

// The fallback: a red-edged 10 x 10 box and the prize text with the default font and brush,
// on the banner's picture, or on a new blank one of the banner's size when it has none.
void paintFallbackBanner(LinkImage& banner);

}  // namespace vornaxel::promo
