/*
 * Each take() tops up the address's bucket for the time since its last request, then spends one
 * token or refuses.
 */
#include "serve/rate_limit.h"

#include <algorithm>

namespace vornaxel::serve {

namespace {

// More addresses than this at once, and the full buckets are forgotten.
constexpr std::size_t kSweepAbove = 4096;

}  // namespace

// Below one request a second the burst stays at 1, or no bucket could hold the whole token a
// request costs.
AddressRateLimit::AddressRateLimit(double perSecond)
    : perSecond_(perSecond), burst_(std::max(1.0, perSecond)) {}

bool AddressRateLimit::take(const std::string& address, Clock::time_point now) {
  const auto refilled = [&](const Bucket& bucket) {
    const std::chrono::duration<double> since = now - bucket.filled;
    return std::min(burst_, bucket.tokens + since.count() * perSecond_);
  };
  if (buckets_.size() > kSweepAbove && now - lastSweep_ > std::chrono::seconds(1)) {
    lastSweep_ = now;
    // A full bucket equals the one try_emplace would make afresh, so dropping it changes no
    // answer.
    std::erase_if(buckets_, [&](const auto& entry) { return refilled(entry.second) >= burst_; });
  }
  Bucket& bucket = buckets_.try_emplace(address, Bucket{burst_, now}).first->second;
  bucket.tokens = refilled(bucket);
  bucket.filled = now;
  if (bucket.tokens < 1) return false;
  bucket.tokens -= 1;
  return true;
}

}  // namespace vornaxel::serve
