/*
 * Serves HTTP connections on one thread that runs the I/O context, with a pool of workers for
 * answers the handler defers. Accepting a client creates a Session, which loops through reading a
 * request, checking it against the limits, calling the handler and writing the answer, until the
 * connection is to end. Pending callbacks own the Session, so it goes away when the last of them
 * does. The worker count is atomic and the open count is under a mutex because more than one
 * thread uses them. listen() must succeed before start(); stop() gives open connections a limited
 * time and then joins the threads.
 */
#include "serve/http_server.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "serve/rate_limit.h"
#include "serve/serve_log.h"
#include "serve/serve_metrics.h"

namespace vornaxel::serve {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

class Session;

// What sessions share with the server, kept alive by each of them: the last ones may go only
// when the server's I/O context is taken down, after the rest of the server.
struct Sessions {
  std::set<Session*> live;  // touched on the serving thread only
  // Once set, answers end their connections and ended() no longer resumes accepting.
  bool stopping = false;
  // Captures the Impl, so it must not be called while that is being destroyed.
  std::function<void()> resumeAccepting;
  std::mutex drainMutex;
  std::condition_variable drained;
  // Counted apart from live because stop() waits on its own thread, where live may not be touched.
  std::size_t open = 0;  // under drainMutex: what a stop waits for

  void ended(Session* session);
};

// The order of the members matters: the acceptor and signals are built on io, and workers takes
// its size from pictureThreads. Destruction runs the other way, so the workers are gone before io
// releases the sessions it still holds.
class HttpServer::Impl {
 public:
  // hardware_concurrency may return 0 when the number is unknown, hence at least one worker.
  Impl(Handler handler, ServerLimits limits, ServeMetrics* metrics)
      : handler(std::move(handler)),
        limits(limits),
        metrics(metrics),
        acceptor(io),
        terminations(io),
        pictureThreads(limits.pictureThreads > 0
                           ? limits.pictureThreads
                           : std::max<std::size_t>(1, std::thread::hardware_concurrency())),
        workers(pictureThreads) {
    // With no rate set the optional stays empty and requests are not counted.
    if (limits.ratePerAddress > 0) rate.emplace(limits.ratePerAddress);
    sessions->resumeAccepting = [this] {
      // Called whenever a connection ends, so it must do nothing while an accept is already
      // pending or the acceptor is closed.
      if (!accepting && acceptor.is_open()) accept();
    };
  }

  void accept();

  Handler handler;
  const ServerLimits limits;
  ServeMetrics* const metrics;
  std::optional<AddressRateLimit> rate;  // used on the serving thread only
  std::shared_ptr<Sessions> sessions = std::make_shared<Sessions>();
  net::io_context io;
  tcp::acceptor acceptor;
  net::signal_set terminations;
  const std::size_t pictureThreads;
  net::thread_pool workers;
  std::atomic<std::size_t> deferredWork = 0;  // running or waiting on the workers
  std::thread thread;
  bool accepting = false;
  // Lets the destructor call stop() again after an explicit one.
  bool stopped = false;
};

namespace {

std::string headerValue(const http::request<http::string_body>& request, http::field field) {
  const auto found = request.find(field);
  return found == request.end() ? std::string() : std::string(found->value());
}

std::size_t fieldBytes(const http::request<http::string_body>& request) {
  std::size_t bytes = 0;
  for (const auto& field : request) bytes += field.name_string().size() + field.value().size() + 4;
  return bytes;
}

// The message goes into the JSON unescaped, so it must hold no quote, backslash or control
// character.
ApiResponse refusal(int status, const char* message) {
  return {status,
          "application/json; charset=utf-8",
          std::string("{\"error\":\"") + message + "\"}",
          {},
          "refused"};
}

}  // namespace

// Must be created through make_shared, since its callbacks keep it alive with shared_from_this().
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket&& socket, HttpServer::Impl& server)
      : stream_(std::move(socket)), server_(server), sessions_(server.sessions) {
    // The client may already be gone; then the address stays empty.
    beast::error_code error;
    const tcp::endpoint peer = stream_.socket().remote_endpoint(error);
    if (!error) peer_ = peer.address().to_string();
  }

  ~Session() { sessions_->ended(this); }

  void start() { readRequest(); }

  // Between requests, nothing is lost by closing.
  void closeIfIdle() {
    // reading_ is tested first because it implies that the parser exists. Closing the socket makes
    // the pending read fail, and onRead ends the session; a busy session ends after its answer
    // instead.
    if (reading_ && !parser_->got_some() && buffer_.size() == 0) {
      beast::error_code ignored;
      stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
      stream_.socket().close(ignored);
    }
  }

 private:
  void readRequest() {
    // A parser takes a single message, so each request gets a new one, while buffer_ stays and may
    // already hold the start of the next request.
    parser_.emplace();
    // Room for the longest URL and header fields allowed; each is checked on its own once read.
    parser_->header_limit(
        static_cast<std::uint32_t>(server_.limits.targetBytes + server_.limits.headerBytes + 64));
    parser_->body_limit(server_.limits.bodyBytes);
    // The first request, or one that has begun to arrive, gets requestTime; a kept connection
    // waiting for its next gets idleTime. The deadline covers the whole read, not each packet.
    stream_.expires_after(served_ == 0 || buffer_.size() > 0 ? server_.limits.requestTime
                                                             : server_.limits.idleTime);
    reading_ = true;
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code error, std::size_t) {
                       self->reading_ = false;
                       self->onRead(error);
                     });
  }

  // The request line alone, when the head was too long: a long URL is a 414, not a 431.
  bool requestLineTooLong() const {
    const auto data = buffer_.data();
    const std::string_view head(static_cast<const char*>(data.data()), data.size());
    const std::size_t end = head.find("\r\n");
    // The line also holds the method and version, hence the 16 bytes of room: with targetBytes at
    // 2000, more than 2016 is too long. Without a line end, all that is buffered counts.
    return (end == std::string_view::npos ? head.size() : end) > server_.limits.targetBytes + 16;
  }

  void onRead(beast::error_code error) {
    // The client has left or timed out, or closeIfIdle closed the socket, so there is nobody to
    // answer.
    if (error == http::error::end_of_stream || error == beast::error::timeout ||
        error == net::error::operation_aborted || error == net::error::connection_reset ||
        error == net::error::bad_descriptor) {
      return close();
    }
    // Started once the read has ended, so a slow client does not add to the logged time.
    QElapsedTimer timer;
    timer.start();
    // After a failed read there is no complete request to take the method from, hence "?", and no
    // telling where the next would begin, hence the connection is not kept.
    if (error == http::error::header_limit) {
      return send(requestLineTooLong() ? refusal(414, "The URL is too long.")
                                       : refusal(431, "The header fields are too long."),
                  "?", timer, false);
    }
    if (error == http::error::body_limit) {
      return send(refusal(413, "The body is too large."), "?", timer, false);
    }
    if (error) return send(refusal(400, "This is not an HTTP request."), "?", timer, false);

    const http::request<http::string_body>& request = parser_->get();
    const std::string method(request.method_string());
    if (request.target().size() > server_.limits.targetBytes) {
      return send(refusal(414, "The URL is too long."), method, timer, false);
    }
    if (fieldBytes(request) > server_.limits.headerBytes) {
      return send(refusal(431, "The header fields are too long."), method, timer, false);
    }
    // Comes after the size checks, so a request refused there uses up none of the address's
    // allowance. This one was read whole, so the connection can be kept.
    if (server_.rate && !server_.rate->take(peer_, std::chrono::steady_clock::now())) {
      ApiResponse limited = refusal(429, "Too many requests; try again in a moment.");
      limited.headers.emplace_back("Retry-After", "1");
      return send(std::move(limited), method, timer, request.keep_alive() && !sessions_->stopping);
    }
    ApiRequest asked{method, std::string(request.target()),
                     headerValue(request, http::field::accept),
                     headerValue(request, http::field::if_none_match), request.body()};
    ApiResponse response;
    try {
      // Runs on the serving thread: until it returns no other connection moves, so long work
      // belongs in response.deferred.
      response = server_.handler(asked);
    } catch (const std::exception&) {
      response = refusal(500, "Something went wrong on the server.");
    }
    const bool keepAlive = request.keep_alive() && !sessions_->stopping;
    if (response.deferred) return defer(std::move(response), method, timer, keepAlive);
    send(std::move(response), method, timer, keepAlive);
  }

  void defer(ApiResponse response, const std::string& method, const QElapsedTimer& timer,
             bool keepAlive) {
    const std::size_t capacity = server_.pictureThreads + server_.limits.pictureQueue;
    // fetch_add returns the count before this request. With 4 threads and a queue of 8, the
    // twelfth sees 11 and goes in; the thirteenth sees 12, takes its count back and gets the 503.
    if (server_.deferredWork.fetch_add(1) >= capacity) {
      --server_.deferredWork;
      ApiResponse busy = refusal(503, "Busy drawing; try again in a moment.");
      // Keeps the refusal under the route that was asked for in log and metrics.
      busy.route = response.route;
      busy.headers.emplace_back("Retry-After", "1");
      return send(std::move(busy), method, timer, keepAlive);
    }
    // While the worker draws, nothing of this connection waits on the serving thread: without
    // the guard a stop would find no work there and end it before the answer could be sent.
    net::post(server_.workers,
              [self = shared_from_this(), work = std::move(response.deferred),
               guard = net::make_work_guard(server_.io), method, timer, keepAlive] {
                ApiResponse done;
                // A failure has to become an answer here, as the handler's own try block was left
                // long ago.
                try {
                  done = work();
                } catch (const std::exception&) {
                  done = refusal(500, "Something went wrong on the server.");
                }
                // The place is given back before the answer is sent, so a slow client does not
                // hold it.
                --self->server_.deferredWork;
                // send() uses the stream and the session's state, which belong to the serving
                // thread.
                net::post(self->stream_.get_executor(),
                          [self, done = std::move(done), method, timer, keepAlive]() mutable {
                            self->send(std::move(done), method, timer, keepAlive);
                          });
              });
  }

  void send(ApiResponse answer, const std::string& method, const QElapsedTimer& timer,
            bool keepAlive) {
    // Shared with the write's callback, because the message must outlive the asynchronous write.
    auto response = std::make_shared<http::response<http::string_body>>();
    response->version(11);
    response->result(static_cast<unsigned>(answer.status));
    if (!answer.contentType.empty()) response->set(http::field::content_type, answer.contentType);
    for (const auto& [name, value] : answer.headers) response->set(name, value);
    // Taken before the body is moved away; for a HEAD it is thus the length that is announced, not
    // sent.
    const std::size_t bytes = answer.body.size();
    response->body() = std::move(answer.body);
    // Sets Content-Length from the body, so it must follow the body and precede the clearing for a
    // HEAD.
    response->prepare_payload();
    // A HEAD is told the length of what a GET would get, without it.
    if (method == "HEAD") response->body().clear();
    // A stop may have come while the answer was being made: then this is the connection's last.
    response->keep_alive(keepAlive && !sessions_->stopping);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    logRequest(method, answer.route, answer.status, bytes, seconds * 1000);
    if (server_.metrics != nullptr)
      server_.metrics->countRequest(answer.route, answer.status, seconds);
    ++served_;
    // Gives the writing a deadline of its own in place of what is left of the read's.
    stream_.expires_after(server_.limits.requestTime);
    http::async_write(stream_, *response,
                      [self = shared_from_this(), response](beast::error_code error, std::size_t) {
                        if (error || !response->keep_alive()) return self->close();
                        self->readRequest();
                      });
  }

  // Ends the sending side; the socket itself closes with the Session once the last callback lets
  // go of it.
  void close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

  beast::tcp_stream stream_;
  HttpServer::Impl& server_;
  // Held besides server_, because the destructor may run while the server is being taken down.
  std::shared_ptr<Sessions> sessions_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  bool reading_ = false;
  std::size_t served_ = 0;
  std::string peer_;  // the client's address, for its rate
};

void HttpServer::Impl::accept() {
  accepting = true;
  acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
    accepting = false;
    if (error || sessions->stopping) return;
    socket.set_option(tcp::no_delay(true), error);
    auto session = std::make_shared<Session>(std::move(socket), *this);
    // Entered in live and in open before start(), so the destructor finds both to undo.
    sessions->live.insert(session.get());
    {
      const std::lock_guard lock(sessions->drainMutex);
      ++sessions->open;
    }
    session->start();
    // At the limit the next clients wait in the backlog until a connection ends.
    if (sessions->live.size() < limits.connections) accept();
  });
}

void Sessions::ended(Session* session) {
  live.erase(session);
  {
    const std::lock_guard lock(drainMutex);
    --open;
  }
  drained.notify_all();
  // The entry was erased above, so there is room for one more client. During a stop the Impl may
  // already be going, and the call is skipped.
  if (!stopping) resumeAccepting();
}

HttpServer::HttpServer(Handler handler, ServerLimits limits, ServeMetrics* metrics)
    : impl_(std::make_unique<Impl>(std::move(handler), limits, metrics)) {}

// A std::thread still joinable at its destruction would end the process, so the stop is needed
// here.
HttpServer::~HttpServer() { stop(); }

std::variant<std::uint16_t, std::string> HttpServer::listen(const std::string& host,
                                                            std::uint16_t port) {
  beast::error_code error;
  // Takes an address literal, not a host name: "localhost" is returned as an error.
  const tcp::endpoint endpoint(net::ip::make_address(host, error), port);
  if (error) return error.message();
  tcp::acceptor& acceptor = impl_->acceptor;
  acceptor.open(endpoint.protocol(), error);
  // Lets a restarted server bind while old connections on the port still linger.
  if (!error) acceptor.set_option(net::socket_base::reuse_address(true), error);
  // An IPv6 listener then takes no IPv4 clients, whatever the system's default.
  if (!error && endpoint.address().is_v6()) acceptor.set_option(net::ip::v6_only(true), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(net::socket_base::max_listen_connections, error);
  if (error) {
    beast::error_code ignored;
    acceptor.close(ignored);
    return error.message();
  }
  // Port 0 lets the system choose, so the port really bound is returned.
  return acceptor.local_endpoint().port();
}

void HttpServer::start() {
  // Must come before the thread starts, since run() returns at once when there is no work.
  impl_->accept();
  impl_->thread = std::thread([this] { impl_->io.run(); });
}

// stopWanted runs on the serving thread and so must not call stop() itself, which joins that
// thread. It is called for one signal at most, and not when stop() cancels the wait.
void HttpServer::onTerminationSignal(std::function<void()> stopWanted) {
  impl_->terminations.add(SIGTERM);
  impl_->terminations.add(SIGINT);
  impl_->terminations.async_wait(
      [stopWanted = std::move(stopWanted)](beast::error_code error, int) {
        if (!error) stopWanted();
      });
}

void HttpServer::stop() {
  Impl& impl = *impl_;
  if (impl.stopped) return;
  impl.stopped = true;
  if (impl.thread.joinable()) {
    // Posted, because the acceptor and the live sessions belong to the serving thread.
    net::post(impl.io, [&impl] {
      impl.sessions->stopping = true;
      beast::error_code ignored;
      impl.acceptor.close(ignored);
      impl.terminations.cancel(ignored);
      for (Session* session : impl.sessions->live) session->closeIfIdle();
    });
    Sessions& sessions = *impl.sessions;
    std::unique_lock lock(sessions.drainMutex);
    // Returns as soon as the last session has ended or when drainTime is over; what is still open
    // then is cut off by io.stop().
    sessions.drained.wait_for(lock, impl.limits.drainTime, [&] { return sessions.open == 0; });
    // Released before the join: a session ending meanwhile needs this mutex, and the join would
    // otherwise never return.
    lock.unlock();
    impl.io.stop();
    impl.thread.join();
  }
  // Waits for drawings already handed over, however long they take; with the I/O context stopped,
  // their answers are no longer sent.
  impl.workers.join();
  // The posted block may not have run in time. Sessions destroyed with the I/O context call
  // ended(), which must then find this set.
  impl.sessions->stopping = true;
}

}  // namespace vornaxel::serve
