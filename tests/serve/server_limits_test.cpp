#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "http_client.h"
#include "serve/http_server.h"
#include "serve/serve_metrics.h"

using namespace vornaxel::serve;
using namespace vornaxel::test;
using namespace std::chrono_literals;

namespace {

// A server whose handler answers "ok" and counts the requests it was handed; /draw is slow work
// for the workers, held until the test lets it go.
class ServerLimitsTest : public ::testing::Test {
 protected:
  void start(ServerLimits limits, ServeMetrics* counted = nullptr) {
    server = std::make_unique<HttpServer>(
        [this](const ApiRequest& request) {
          ++handled;
          ApiResponse answer{200, "text/plain", "ok", {}, "/"};
          if (request.target == "/draw") {
            answer.deferred = [this] {
              ++drawing;
              while (!drawn) std::this_thread::sleep_for(1ms);
              return ApiResponse{200, "image/png", "drawn", {}, "/draw"};
            };
          }
          return answer;
        },
        limits, counted);
    const auto bound = server->listen("127.0.0.1", 0);
    ASSERT_TRUE(std::holds_alternative<std::uint16_t>(bound));
    port = std::get<std::uint16_t>(bound);
    server->start();
  }

  ServeMetrics metrics;
  std::unique_ptr<HttpServer> server;
  std::uint16_t port = 0;
  std::atomic<int> handled = 0;
  std::atomic<int> drawing = 0;
  std::atomic<bool> drawn = false;
};

TEST_F(ServerLimitsTest, OversizedRequestsAreRefusedByTheirOwnStatus) {
  start({});
  const struct {
    std::string request;
    int status;
  } cases[] = {
      {get("/" + std::string(8 * 1024, 'u')), 414},
      {get("/" + std::string(40 * 1024, 'u')), 414},
      {get("/", "X-Big: " + std::string(17 * 1024, 'h') + "\r\n"), 431},
      {get("/", "X-Big: " + std::string(8 * 1024, 'h') +
                    "\r\nX-Bigger: " + std::string(8 * 1024, 'h') + "\r\n"),
       431},
      {post("/", std::string(64 * 1024 + 1, 'b')), 413},
      {post("/", std::string(64 * 1024, 'b')), 200},
      {"NONSENSE\r\n\r\n", 400},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(roundTrip(port, c.request).status, c.status) << c.request.substr(0, 40);
  }
}

TEST_F(ServerLimitsTest, SlowAndIdleClientsAreDropped) {
  ServerLimits limits;
  limits.requestTime = 300ms;
  limits.idleTime = 200ms;
  start(limits);
  RawConnection slow(port);
  slow.send("GET / HTTP/1.1\r\nHost: te");
  EXPECT_TRUE(slow.closedWithin(5s));

  RawConnection idle(port);
  idle.send(get("/"));
  EXPECT_EQ(idle.receive().status, 200);
  idle.send(get("/"));
  EXPECT_EQ(idle.receive().status, 200);
  EXPECT_TRUE(idle.closedWithin(5s));
  EXPECT_EQ(handled, 2);
}

TEST_F(ServerLimitsTest, PastTheConnectionLimitClientsWaitTheirTurn) {
  ServerLimits limits;
  limits.connections = 2;
  start(limits);
  auto first = std::make_unique<RawConnection>(port);
  RawConnection second(port);
  first->send(get("/"));
  ASSERT_EQ(first->receive().status, 200);
  second.send(get("/"));
  ASSERT_EQ(second.receive().status, 200);
  // Connected by the kernel, but not taken up while two others are open.
  RawConnection third(port);
  third.send(get("/"));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(handled, 2);
  first.reset();
  EXPECT_EQ(third.receive().status, 200);
}

// Slow work waits for a worker, never holds up other requests, and past the workers and their
// queue is refused at once with a time to come back.
TEST_F(ServerLimitsTest, SlowWorkIsBoundedAndDoesNotHoldUpTheRest) {
  ServerLimits limits;
  limits.pictureThreads = 1;
  limits.pictureQueue = 1;
  start(limits);
  RawConnection first(port);
  first.send(get("/draw"));
  RawConnection queued(port);
  queued.send(get("/draw"));
  while (drawing < 1) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(roundTrip(port, get("/")).body, "ok");

  const HttpAnswer refused = roundTrip(port, get("/draw"));
  EXPECT_EQ(refused.status, 503);
  EXPECT_NE(refused.head.find("\r\nRetry-After: 1\r\n"), std::string::npos);
  drawn = true;
  EXPECT_EQ(first.receive().body, "drawn");
  EXPECT_EQ(queued.receive().body, "drawn");
  EXPECT_EQ(roundTrip(port, get("/draw")).body, "drawn");
}

// A stop closes idle connections and takes no new ones, but a request on its way gets its answer.
TEST_F(ServerLimitsTest, AStopLetsTheRequestInFlightFinish) {
  start({});
  RawConnection idle(port);
  idle.send(get("/"));
  ASSERT_EQ(idle.receive().status, 200);
  RawConnection busy(port);
  busy.send("POST / HTTP/1.1\r\nHost: test\r\nContent-Length: 10\r\n\r\nhalf.");
  std::this_thread::sleep_for(100ms);
  std::thread stopping([this] { server->stop(); });
  EXPECT_TRUE(idle.closedWithin(5s));
  busy.send("half.");
  const HttpAnswer answer = busy.receive();
  EXPECT_EQ(answer.status, 200);
  EXPECT_NE(answer.head.find("Connection: close"), std::string::npos);
  stopping.join();
  EXPECT_ANY_THROW(RawConnection late(port));
}

// Slow work under way at a stop is answered as soon as it is done, not dropped at the drain's end.
TEST_F(ServerLimitsTest, AStopWaitsForSlowWorkUnderWay) {
  ServerLimits limits;
  limits.drainTime = 30s;
  start(limits);
  RawConnection drawing(port);
  drawing.send(get("/draw"));
  while (this->drawing < 1) std::this_thread::sleep_for(1ms);
  const auto stopAsked = std::chrono::steady_clock::now();
  std::thread stopping([this] { server->stop(); });
  std::this_thread::sleep_for(100ms);
  drawn = true;
  const HttpAnswer answer = drawing.receive();
  EXPECT_EQ(answer.body, "drawn");
  EXPECT_NE(answer.head.find("Connection: close"), std::string::npos);
  stopping.join();
  EXPECT_LT(std::chrono::steady_clock::now() - stopAsked, 4s);  // the idle time is 5 s
}

// Past its rate an address is told to come back later; the rate comes back with time, and
// every answer is counted by route and status.
TEST_F(ServerLimitsTest, PastItsRateAnAddressWaitsAndEveryAnswerIsCounted) {
  ServerLimits limits;
  limits.ratePerAddress = 2;
  start(limits, &metrics);
  EXPECT_EQ(roundTrip(port, get("/")).status, 200);
  EXPECT_EQ(roundTrip(port, get("/")).status, 200);
  const HttpAnswer limited = roundTrip(port, get("/"));
  EXPECT_EQ(limited.status, 429);
  EXPECT_NE(limited.head.find("\r\nRetry-After: 1\r\n"), std::string::npos);
  EXPECT_EQ(handled, 2);
  std::this_thread::sleep_for(600ms);
  EXPECT_EQ(roundTrip(port, get("/")).status, 200);

  const std::string counted = metrics.text(0);
  EXPECT_NE(counted.find("vornaxel_http_requests_total{route=\"/\",status=\"200\"} 3\n"),
            std::string::npos)
      << counted;
  EXPECT_NE(counted.find("vornaxel_http_requests_total{route=\"refused\",status=\"429\"} 1\n"),
            std::string::npos)
      << counted;
}

}  // namespace
