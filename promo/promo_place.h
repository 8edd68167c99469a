#pragma once

#include <QString>
#include <string>

namespace vornaxel::promo {

// Where the promotion side reads and writes.
struct PromoPlace {
  std::string siteBaseAddress;    // ends with "/"
  QString dataFolder;             // ends with the separator
  static PromoPlace fromBuild();  // the built-in site and the data folder
};

}  // namespace vornaxel::promo
