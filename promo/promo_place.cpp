/*
 * Builds the place from the configured site address and the data folder.
 */
#include "promo/promo_place.h"

#include "common/data_folder.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {

PromoPlace PromoPlace::fromBuild() {
  return {std::string(config::kSiteBaseAddress), vornaxel::dataFolder()};
}

}  // namespace vornaxel::promo
