#pragma once

// The page for phones and desktops (`/`, `/page/...`) and the API's description
// (`/openapi.json`), embedded in the program: nothing is read from disk or fetched elsewhere.

#include <QStringList>
#include <optional>

#include "serve/rant_api.h"

namespace vornaxel::serve {

// The embedded file at `path` (decoded segments), or none when there is no such file.
std::optional<ApiResponse> embeddedFile(const QStringList& path);

}  // namespace vornaxel::serve
