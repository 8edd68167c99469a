#pragma once

#include <string>

namespace vornaxel::promo {

// Where the promotion side reads and writes.
struct PromoPlace {
  std::string siteBaseAddress;    // ends with "/"
  std::string dataFolder;         // ends with the separator; local 8-bit
  static PromoPlace fromBuild();  // the built-in site and the data folder
};

}  // namespace vornaxel::promo
