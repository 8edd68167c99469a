#pragma once

// A small HTTP/1.1 server on Boost.Beast: it reads each request within bounds, hands it to a
// handler and writes the answer. A client costs a socket and a few kilobytes however it
// behaves: a request slower than its time limit is dropped, an idle keep-alive connection
// closed, and past the connection limit new clients wait in the kernel's backlog. Slow work
// (pictures) runs on a bounded pool of workers, and when they and their queue are full the
// answer is 503 at once.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "serve/rant_api.h"

namespace vornaxel::serve {

struct ServerLimits {
  std::size_t targetBytes = 8 * 1024;             // the URL: past it, 414
  std::size_t headerBytes = 16 * 1024;            // the header fields together: past them, 431
  std::size_t bodyBytes = 64 * 1024;              // past it, 413
  std::chrono::milliseconds requestTime{10'000};  // to read a request from its first byte
  std::chrono::milliseconds idleTime{5'000};      // a kept-alive connection waits no longer
  std::size_t connections = 512;
  std::chrono::milliseconds drainTime{10'000};  // for the requests in flight at a stop
  std::size_t pictureThreads = 0;               // workers drawing pictures; 0: one per core
  std::size_t pictureQueue = 16;                // pictures waiting for a worker; past them, 503
  double ratePerAddress = 0;  // requests a second from one address, past which 429; 0: any
};

class ServeMetrics;

class HttpServer {
 public:
  using Handler = std::function<ApiResponse(const ApiRequest&)>;

  // Every answer is counted in `metrics` when given.
  explicit HttpServer(Handler handler, ServerLimits limits = {}, ServeMetrics* metrics = nullptr);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds and listens on a numeric address; the port it got (port 0 takes a free one), or why
  // it cannot.
  std::variant<std::uint16_t, std::string> listen(const std::string& host, std::uint16_t port);
  // Serves on a thread of its own until stop.
  void start();
  // Takes no more connections, closes the idle ones, lets the requests in flight finish within
  // the drain time, then ends the serving thread. Safe to call more than once.
  void stop();
  // Calls `stopWanted` on the serving thread when the process gets SIGTERM or SIGINT.
  void onTerminationSignal(std::function<void()> stopWanted);

  class Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace vornaxel::serve
