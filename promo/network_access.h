#pragma once

#include <QNetworkAccessManager>
#include <memory>

namespace vornaxel::promo {

// The one place the downloads' network session is set up: the desktop's proxy settings and the
// *_proxy variables, HSTS, and no redirect to a less safe scheme. Lives on the thread that
// makes it, as do the replies it gives.
std::unique_ptr<QNetworkAccessManager> makeNetworkAccess();

}  // namespace vornaxel::promo
