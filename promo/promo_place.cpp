#include "promo/promo_place.h"

#include "common/program_folder.h"
#include "vornaxel/config.h"

namespace vornaxel::Communal {

PromoPlace PromoPlace::fromBuild() {
  return {std::string(config::kSiteBaseAddress), ProgramFolder()};
}

}  // namespace vornaxel::Communal
