#pragma once

#include <QString>

namespace vornaxel {

// The system's words for the last failed C call (errno), in the user's language.
QString systemError();

}  // namespace vornaxel
