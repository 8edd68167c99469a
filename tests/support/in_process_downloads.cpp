// Linked into the test programs that show the real window: its promotion downloads through the
// network code linked in, as the program does through its module.
#include "promo/network_downloads.h"
#include "promo/network_module.h"

namespace {

[[maybe_unused]] const bool kInProcessDownloads =
    (vornaxel::promo::setDownloadsOpener(&vornaxel::promo::makeNetworkDownloads), true);

}  // namespace
