#pragma once

#include <QLoggingCategory>
#include <string>

namespace vornaxel::serve {

Q_DECLARE_LOGGING_CATEGORY(serveLog)

// One line per request on standard error: method, route pattern, status, bytes and time; never
// what was asked, since that is what people typed.
void logRequest(const std::string& method, const std::string& route, int status, std::size_t bytes,
                double milliseconds);

}  // namespace vornaxel::serve
