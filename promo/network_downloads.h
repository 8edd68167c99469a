#pragma once

#include <memory>

#include "promo/download.h"

namespace vornaxel::promo {

// Downloads through Qt's network library (promo/download_file, each on a connection of its own
// through promo/http_get). Linked into the network module, and directly into the tests.
std::unique_ptr<Downloads> makeNetworkDownloads();

}  // namespace vornaxel::promo
