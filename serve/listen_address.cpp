/*
 * Turns the text given to --serve into an address and port, and such a pair back into text. The
 * parser tells the three forms apart by a leading bracket or the last colon, checks the host and
 * then the port, and sends every refusal through badAddress.
 */
#include "serve/listen_address.h"

#include <QCoreApplication>
#include <algorithm>
#include <boost/asio/ip/address.hpp>

namespace vornaxel::serve {

namespace {

// Numeric addresses only: a name would need a lookup, and could mean several addresses.
bool isAddress(const QString& host, bool v6) {
  boost::system::error_code error;
  const auto address = boost::asio::ip::make_address(host.toStdString(), error);
  return !error && (v6 ? address.is_v6() : address.is_v4());
}

QString badAddress(const QString& text) {
  return QCoreApplication::translate(
             "vornaxel::Serve",
             "--serve takes PORT, ADDRESS:PORT or [IPv6 ADDRESS]:PORT, not '%1'.")
      .arg(text);
}

}  // namespace

std::variant<ListenAddress, QString> parseListenAddress(const QString& text) {
  ListenAddress address{QStringLiteral("127.0.0.1"), 0};
  QString port = text;
  if (text.startsWith(QLatin1Char('['))) {
    // In "[::1]:8080" the "]:" stands at 4, so the host is the three characters from 1 and the
    // port starts at 6.
    const qsizetype close = text.indexOf(QLatin1StringView("]:"));
    if (close < 0) return badAddress(text);
    address.host = text.mid(1, close - 1);
    port = text.sliced(close + 2);
    if (!isAddress(address.host, true)) {
      return badAddress(text);
    }
  } else if (const qsizetype colon = text.lastIndexOf(QLatin1Char(':')); colon >= 0) {
    // A bare "::1:80" yields the host "::1", refused as not IPv4: IPv6 needs its brackets.
    address.host = text.left(colon);
    port = text.sliced(colon + 1);
    if (!isAddress(address.host, false)) {
      return badAddress(text);
    }
  }
  bool number = false;
  const uint value = port.toUInt(&number);
  // toUInt ignores spaces around a number, so " 80" would pass without this check.
  const bool digitsOnly =
      std::all_of(port.begin(), port.end(), [](QChar c) { return c.isDigit(); });
  // The range is checked before the cast below, which would wrap 65536 to 0.
  if (!number || !digitsOnly || port.isEmpty() || value > 65535) return badAddress(text);
  address.port = static_cast<std::uint16_t>(value);
  return address;
}

QString hostAndPort(const ListenAddress& address) {
  const bool v6 = address.host.contains(QLatin1Char(':'));
  return (v6 ? QStringLiteral("[%1]:%2") : QStringLiteral("%1:%2"))
      .arg(address.host)
      .arg(address.port);
}

}  // namespace vornaxel::serve
