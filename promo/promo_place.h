#pragma once

#include <string>

namespace vornaxel::Communal {

// Where the promotion side reads and writes.
struct PromoPlace {
  std::string siteBaseAddress;    // ends with "/"
  std::string programFolder;      // ends with the separator; local 8-bit
  static PromoPlace fromBuild();  // the built-in site and the executable's folder
};

}  // namespace vornaxel::Communal
