#pragma once

// At most so many requests a second from one address, as a token bucket: an address may spend
// a second's worth at once, then one more each 1/rate seconds. Touched from one thread only.

#include <chrono>
#include <string>
#include <unordered_map>

namespace vornaxel::serve {

class AddressRateLimit {
 public:
  using Clock = std::chrono::steady_clock;

  explicit AddressRateLimit(double perSecond);

  // Whether a request from `address` at `now` is within its rate; if so it is counted.
  bool take(const std::string& address, Clock::time_point now);

  std::size_t addressesHeld() const { return buckets_.size(); }

 private:
  struct Bucket {
    double tokens;
    Clock::time_point filled;
  };

  double perSecond_;
  double burst_;
  // Addresses with a full bucket are forgotten now and then, so that many addresses cost
  // memory only while they are busy.
  std::unordered_map<std::string, Bucket> buckets_;
  Clock::time_point lastSweep_{};
};

}  // namespace vornaxel::serve
