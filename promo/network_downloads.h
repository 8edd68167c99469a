#pragma once

#include <memory>

#include "promo/download.h"

namespace vornaxel::promo {

// Downloads through Qt's network library (promo/download_file, each on a connection of its own
// through promo/http_get), which remember together the hosts that ran into a time limit. Made
// by the network plugin, and directly by the tests.
std::unique_ptr<Downloads> makeNetworkDownloads();

}  // namespace vornaxel::promo
