#include <gtest/gtest.h>

#include "serve/listen_address.h"

using namespace vornaxel::serve;

TEST(ListenAddress, ABarePortIsThisMachineOnlyAndTheWholeNetworkIsAskedByName) {
  const struct {
    const char* given;
    const char* host;  // null: refused
    int port;
    const char* shown;
  } cases[] = {
      {"8080", "127.0.0.1", 8080, "127.0.0.1:8080"},
      {"0", "127.0.0.1", 0, "127.0.0.1:0"},
      {"0.0.0.0:8080", "0.0.0.0", 8080, "0.0.0.0:8080"},
      {"[::]:8080", "::", 8080, "[::]:8080"},
      {"[::1]:65535", "::1", 65535, "[::1]:65535"},
      {"65536", nullptr, 0, nullptr},
      {"-1", nullptr, 0, nullptr},
      {"+80", nullptr, 0, nullptr},
      {"", nullptr, 0, nullptr},
      {"localhost:80", nullptr, 0, nullptr},
      {"::1:80", nullptr, 0, nullptr},
      {"[127.0.0.1]:80", nullptr, 0, nullptr},
      {"1.2.3:80", nullptr, 0, nullptr},
      {"[::1]80", nullptr, 0, nullptr},
      {"8080x", nullptr, 0, nullptr},
  };
  for (const auto& c : cases) {
    const auto parsed = parseListenAddress(QString::fromLatin1(c.given));
    if (c.host == nullptr) {
      ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << c.given;
      // A refusal comes back as a text in place of an address, and it must quote what was given,
      // such as 65536.
      EXPECT_TRUE(std::get<QString>(parsed).contains(QString::fromLatin1(c.given))) << c.given;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<ListenAddress>(parsed)) << c.given;
    const ListenAddress& address = std::get<ListenAddress>(parsed);
    EXPECT_EQ(address, (ListenAddress{QString::fromLatin1(c.host), static_cast<quint16>(c.port)}))
        << c.given;
    // The brackets are not part of the host: [::]:8080 is parsed to :: and they return only in the
    // written form.
    EXPECT_EQ(hostAndPort(address), QString::fromLatin1(c.shown)) << c.given;
  }
}
