/*
 * Talks HTTP over a blocking socket to a server on this machine, so that a test decides the exact
 * bytes of a request. get() and post() build the request text, send() writes it and receive() cuts
 * one answer out of the stream. Bytes read beyond that answer stay in pending_ for the next
 * receive() on the same connection.
 */
#include "http_client.h"

#include <poll.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

namespace vornaxel::test {

namespace net = boost::asio;
using tcp = net::ip::tcp;

RawConnection::RawConnection(std::uint16_t port) : socket_(io_) {
  socket_.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
}

void RawConnection::send(const std::string& bytes) {
  // A server that refuses a request early may close before all of it is sent.
  boost::system::error_code ignored;
  net::write(socket_, net::buffer(bytes), ignored);
}

HttpAnswer RawConnection::receive() {
  HttpAnswer answer;
  char chunk[4096];
  boost::system::error_code error;
  std::size_t headEnd;
  while ((headEnd = pending_.find("\r\n\r\n")) == std::string::npos) {
    const std::size_t got = socket_.read_some(net::buffer(chunk), error);
    if (error) return answer;
    pending_.append(chunk, got);
  }
  // Keeps the line break after the last header, so a test can find the end of any header line by
  // it.
  answer.head = pending_.substr(0, headEnd + 2);
  // The status line begins with HTTP/1.1 and a blank, nine characters, so the three digits start
  // at index 9.
  answer.status = std::stoi(answer.head.substr(9, 3));
  std::size_t length = 0;
  if (const std::size_t at = answer.head.find("Content-Length: "); at != std::string::npos) {
    length = std::stoul(answer.head.substr(at + 16));
  }
  pending_.erase(0, headEnd + 4);
  while (pending_.size() < length) {
    const std::size_t got = socket_.read_some(net::buffer(chunk), error);
    if (error) break;
    pending_.append(chunk, got);
  }
  answer.body = pending_.substr(0, length);
  pending_.erase(0, std::min(length, pending_.size()));
  return answer;
}

bool RawConnection::closedWithin(std::chrono::milliseconds limit) {
  pollfd watched{socket_.native_handle(), POLLIN, 0};
  // The socket also turns readable when the peer closes. The read below tells the cases apart: an
  // end of stream or a reset is a close, a byte that arrives is not.
  if (::poll(&watched, 1, static_cast<int>(limit.count())) <= 0) return false;
  char byte;
  boost::system::error_code error;
  socket_.read_some(net::buffer(&byte, 1), error);
  return error == net::error::eof || error == net::error::connection_reset;
}

HttpAnswer roundTrip(std::uint16_t port, const std::string& request) {
  RawConnection connection(port);
  connection.send(request);
  return connection.receive();
}

std::string get(const std::string& target, const std::string& extraHeaders) {
  return "GET " + target + " HTTP/1.1\r\nHost: test\r\n" + extraHeaders + "\r\n";
}

std::string post(const std::string& target, const std::string& body,
                 const std::string& extraHeaders) {
  return "POST " + target + " HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\n" +
         extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace vornaxel::test
