#pragma once

// Where `vornaxel --serve` listens: `PORT` (this machine only), `ADDRESS:PORT` or `[IPv6]:PORT`.

#include <QString>
#include <cstdint>
#include <variant>

namespace vornaxel::serve {

struct ListenAddress {
  QString host;  // a numeric IPv4 or IPv6 address, without brackets
  std::uint16_t port = 0;

  bool operator==(const ListenAddress&) const = default;
};

// A bare port listens on 127.0.0.1 only: serving the whole network is asked for by name. Port 0
// takes any free port. The error is one line for a person.
std::variant<ListenAddress, QString> parseListenAddress(const QString& text);

// "127.0.0.1:8080", "[::1]:8080": the form a browser's address bar takes.
QString hostAndPort(const ListenAddress& address);

}  // namespace vornaxel::serve
