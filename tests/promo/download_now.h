#pragma once

// A download run to its end for a test: started, then waited for with the event loop turning.

#include <string>

#include "promo/download_file.h"

namespace vornaxel::testing {

bool downloadNow(const std::string& address, const std::string& localFile,
                 const promo::DownloadLimits& limits, promo::AcceptBody accept = {});

}  // namespace vornaxel::testing
