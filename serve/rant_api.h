#pragma once

// The HTTP service's answers, apart from any socket: a request in, a response out. Every answer
// is composed from the styles of the moment, exactly as the window and the command line compose.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QByteArray;
class QString;

namespace vornaxel {
struct StyleShelf;
}

namespace vornaxel::serve {

class ServeMetrics;

struct ApiRequest {
  std::string method;  // "GET", "POST", ...
  std::string target;  // as sent: path and query, percent-encoded
  std::string accept;
  std::string ifNoneMatch;
  std::string body;
};

struct ApiResponse {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // besides the content type
  std::string route;  // the route's pattern, for the log: never the answers themselves
  // Work too slow for the thread that reads requests (drawing a picture): when set, the
  // answer is what it returns, made on a worker thread.
  std::function<ApiResponse()> deferred = {};
};

class RantApi {
 public:
  using ShelfSource = std::function<std::shared_ptr<const StyleShelf>()>;
  // The rant's text and its style's name in, PNG bytes out; empty when there is no picture to
  // be had. Called on worker threads, several at once.
  using PicturePainter = std::function<QByteArray(const QString& text, const QString& styleName)>;

  // Without a painter, pictures are not offered (404); without metrics, neither is /metrics.
  explicit RantApi(ShelfSource shelf, PicturePainter painter = {}, ServeMetrics* metrics = nullptr);

  ApiResponse answer(const ApiRequest& request) const;

 private:
  ShelfSource shelf_;
  PicturePainter painter_;
  ServeMetrics* metrics_;
};

}  // namespace vornaxel::serve
