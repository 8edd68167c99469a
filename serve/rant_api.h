#pragma once

// The HTTP service's answers, apart from any socket: a request in, a response out. Every answer
// is composed from the styles of the moment, exactly as the window and the command line compose.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vornaxel {
struct StyleShelf;
}

namespace vornaxel::serve {

struct ApiRequest {
  std::string method;  // "GET", "POST", ...
  std::string target;  // as sent: path and query, percent-encoded
  std::string accept;
  std::string body;
};

struct ApiResponse {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // besides the content type
  std::string route;  // the route's pattern, for the log: never the answers themselves
};

// Limits of what a request may ask, the command line's own.
inline constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

class RantApi {
 public:
  using ShelfSource = std::function<std::shared_ptr<const StyleShelf>()>;
  explicit RantApi(ShelfSource shelf);

  ApiResponse answer(const ApiRequest& request) const;

 private:
  ShelfSource shelf_;
};

}  // namespace vornaxel::serve
