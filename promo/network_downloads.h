#pragma once

#include <memory>

#include "promo/download.h"

namespace vornaxel::promo {

// Downloads through Qt's network library (promo/download_file), which share one network session
// (promo/network_access) and remember together the hosts that ran into a time limit. Made by the
// network plugin, and directly by the tests.
std::unique_ptr<Downloads> makeNetworkDownloads();

}  // namespace vornaxel::promo
