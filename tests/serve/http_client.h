#pragma once

// A client that says exactly what a test tells it, byte for byte, over a real socket.

#include <chrono>
#include <cstdint>
#include <string>

#include <boost/asio/ip/tcp.hpp>

namespace vornaxel::test {

struct HttpAnswer {
  int status = 0;  // 0: the connection closed before an answer
  std::string head;
  std::string body;
};

class RawConnection {
 public:
  explicit RawConnection(std::uint16_t port);
  void send(const std::string& bytes);
  // One answer, read by its Content-Length.
  HttpAnswer receive();
  // True when the server closes the connection within `limit`, with nothing more to read.
  bool closedWithin(std::chrono::milliseconds limit);

 private:
  boost::asio::io_context io_;
  boost::asio::ip::tcp::socket socket_;
  std::string pending_;
};

// One request on a connection of its own.
HttpAnswer roundTrip(std::uint16_t port, const std::string& request);
std::string get(const std::string& target, const std::string& extraHeaders = {});
std::string post(const std::string& target, const std::string& body,
                 const std::string& extraHeaders = {});

}  // namespace vornaxel::test
