/*
 * Remembers when each host was last noted and tells whether a given pause since then is still
 * running.
 */
#include "promo/unanswered_hosts.h"

namespace vornaxel::promo {

QString UnansweredHosts::hostOf(const QUrl& address) {
  const QString scheme = address.scheme().toLower();
  return scheme + QStringLiteral("://") + address.host().toLower() + u':' +
         QString::number(address.port(scheme == QLatin1String("https") ? 443 : 80));
}

void UnansweredHosts::note(const QString& host) {
  const std::lock_guard lock(mutex_);
  // Noting a host again restarts its pause.
  since_[host] = Clock::now();
}

bool UnansweredHosts::pausing(const QString& host, long pauseMs) const {
  if (pauseMs <= 0) {
    return false;
  }
  const std::lock_guard lock(mutex_);
  const auto found = since_.find(host);
  return found != since_.end() && Clock::now() - found->second < std::chrono::milliseconds(pauseMs);
}

}  // namespace vornaxel::promo
