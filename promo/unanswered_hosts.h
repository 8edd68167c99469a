#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <map>
#include <mutex>

namespace vornaxel::promo {

// When each host last let a download run into a time limit. One is shared by the downloads of
// one Downloads, which may run on different threads.
class UnansweredHosts {
 public:
  // "scheme://host:port", the part of an address that one stalled server answers for.
  static QString hostOf(const QUrl& address);

  void note(const QString& host);
  bool pausing(const QString& host, long pauseMs) const;

 private:
  using Clock = std::chrono::steady_clock;

  mutable std::mutex mutex_;
  std::map<QString, Clock::time_point> since_;
};

}  // namespace vornaxel::promo
