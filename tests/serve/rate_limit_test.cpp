#include <gtest/gtest.h>

#include "serve/rate_limit.h"

using namespace vornaxel::serve;
using namespace std::chrono_literals;

namespace {

// A second's worth at once, then one more each 1/rate seconds; each address on its own.
TEST(AddressRateLimit, ASecondsWorthAtOnceThenAtTheRate) {
  AddressRateLimit limit(4);
  const AddressRateLimit::Clock::time_point start{};
  int allowed = 0;
  for (int i = 0; i < 10; ++i) allowed += limit.take("10.0.0.1", start) ? 1 : 0;
  EXPECT_EQ(allowed, 4);
  EXPECT_TRUE(limit.take("10.0.0.2", start));
  EXPECT_FALSE(limit.take("10.0.0.1", start + 200ms));
  EXPECT_TRUE(limit.take("10.0.0.1", start + 260ms));
  EXPECT_FALSE(limit.take("10.0.0.1", start + 260ms));
  // Time idle never saves up more than a second's worth.
  allowed = 0;
  for (int i = 0; i < 10; ++i) allowed += limit.take("10.0.0.1", start + 1h) ? 1 : 0;
  EXPECT_EQ(allowed, 4);
  // Below one a second, one request still goes through, then one each 1/rate seconds.
  AddressRateLimit slow(0.5);
  EXPECT_TRUE(slow.take("::1", start));
  EXPECT_FALSE(slow.take("::1", start + 1s));
  EXPECT_TRUE(slow.take("::1", start + 2s));
}

// Many addresses, each seen once, are forgotten once their buckets are full again.
TEST(AddressRateLimit, ManyAddressesAreForgottenOnceIdle) {
  AddressRateLimit limit(1);
  const AddressRateLimit::Clock::time_point start{};
  for (int i = 0; i < 10'000; ++i) limit.take("a" + std::to_string(i), start + i * 1ms);
  // The first ones have been idle long enough to be swept and come back with a full bucket.
  EXPECT_TRUE(limit.take("a0", start + 20s));
  EXPECT_LT(limit.addressesHeld(), 10'000U);
}

}  // namespace
