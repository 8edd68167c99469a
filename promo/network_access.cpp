#include "promo/network_access.h"

#include <QNetworkProxyFactory>

namespace vornaxel::promo {

std::unique_ptr<QNetworkAccessManager> makeNetworkAccess() {
  // Offices and schools reach the web through a proxy that a person sets once for the desktop
  // (or in http_proxy, https_proxy and no_proxy); the banners go the same way.
  QNetworkProxyFactory::setUseSystemConfiguration(true);
  auto network = std::make_unique<QNetworkAccessManager>();
  network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  network->setStrictTransportSecurityEnabled(true);
  return network;
}

}  // namespace vornaxel::promo
