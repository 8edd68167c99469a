/*
 * Sends request lines through a Qt logging category, enabled from info level up unless logging
 * rules say otherwise.
 */
#include "serve/serve_log.h"

namespace vornaxel::serve {

Q_LOGGING_CATEGORY(serveLog, "vornaxel.serve", QtInfoMsg)

void logRequest(const std::string& method, const std::string& route, int status, std::size_t bytes,
                double milliseconds) {
  qCInfo(serveLog, "%s %s %d %zu %.1fms", method.c_str(), route.c_str(), status, bytes,
         milliseconds);
}

}  // namespace vornaxel::serve
