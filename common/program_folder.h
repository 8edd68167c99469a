#pragma once

#include <string>

namespace vornaxel {

// The folder of the running executable, ending with the path separator. Everything the
// program writes (the settings file, cached banner pictures) lies there. Local 8-bit path.
std::string programFolder();

}  // namespace vornaxel
