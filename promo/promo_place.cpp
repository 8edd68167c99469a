#include "promo/promo_place.h"

#include "common/program_folder.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {

PromoPlace PromoPlace::fromBuild() {
  return {std::string(config::kSiteBaseAddress), vornaxel::programFolder()};
}

}  // namespace vornaxel::promo
