/*
 * Looks a request path up in a fixed table and answers with the matching Qt resource, read whole
 * into memory, plus headers that keep the page to its own content.
 */
#include "serve/page_files.h"

#include <QFile>

namespace vornaxel::serve {

namespace {

struct EmbeddedFile {
  const char* path;  // as asked, without the leading "/"
  const char* resource;
  const char* contentType;
};

constexpr EmbeddedFile kFiles[] = {
    {"", ":/serve/page/index.html", "text/html; charset=utf-8"},
    {"page/page.css", ":/serve/page/page.css", "text/css; charset=utf-8"},
    {"page/page.js", ":/serve/page/page.js", "text/javascript; charset=utf-8"},
    {"openapi.json", ":/serve/openapi.json", "application/json; charset=utf-8"},
};

// The page runs only its own script and talks only to this server.
constexpr char kPagePolicy[] =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' blob:; "
    "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

}  // namespace

std::optional<ApiResponse> embeddedFile(const QStringList& path) {
  // The root path has no segments and joins to "", the table's first entry.
  const QString asked = path.join(QLatin1Char('/'));
  for (const EmbeddedFile& file : kFiles) {
    if (asked != QLatin1String(file.path)) continue;
    QFile resource(QString::fromLatin1(file.resource));
    if (!resource.open(QIODevice::ReadOnly)) return std::nullopt;
    // The route comes from the table, not from the request, so it is fit for a log or a metric
    // label.
    ApiResponse response{
        200, file.contentType, resource.readAll().toStdString(), {}, "/" + std::string(file.path)};
    // With no-cache a stored copy must be checked with the server before it is used again; nosniff
    // holds a browser to the declared type.
    response.headers = {{"Cache-Control", "no-cache"},
                        {"X-Content-Type-Options", "nosniff"},
                        {"Content-Security-Policy", kPagePolicy}};
    return response;
  }
  return std::nullopt;
}

}  // namespace vornaxel::serve
