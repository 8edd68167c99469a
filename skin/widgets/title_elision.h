#pragma once

#include <QString>
#include <functional>

namespace vornaxel {

// The title as the title bar shows it: whole when it fits in `maxWidth`, otherwise with
// characters taken from its end, one at a time, until what is left with "..." added fits.
// A surrogate pair counts as one character.
QString elideTitle(const QString& title, int maxWidth,
                   const std::function<int(const QString&)>& textWidth);

}  // namespace vornaxel
