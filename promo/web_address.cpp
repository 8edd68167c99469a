#include "promo/web_address.h"

namespace vornaxel::promo {

QUrl webAddress(const QString& address) {
  const QUrl url(address.trimmed(), QUrl::TolerantMode);
  if (!url.isValid() || url.host().isEmpty()) {
    return {};
  }
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
    return {};
  }
  // Round-trip through the encoded form so that what is fetched or opened is exactly what a
  // strict reader sees.
  return QUrl::fromEncoded(url.toEncoded(), QUrl::StrictMode);
}

bool isWebAddress(const QString& address) { return !webAddress(address).isEmpty(); }

}  // namespace vornaxel::promo
