#include "promo/download.h"

#include "vornaxel/config.h"

namespace vornaxel::promo {

DownloadLimits DownloadLimits::fromBuild(long long maxBytes) {
  return {config::kDownloadConnectTimeoutMs, config::kDownloadTimeoutMs, kUnansweredHostPauseMs,
          maxBytes};
}

}  // namespace vornaxel::promo
