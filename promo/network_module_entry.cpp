// The network module's one entry point, resolved by promo/network_module.

#include <QtGlobal>

#include "promo/network_downloads.h"

extern "C" Q_DECL_EXPORT vornaxel::promo::Downloads* vornaxel_network_downloads() {
  return vornaxel::promo::makeNetworkDownloads().release();
}
