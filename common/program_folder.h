#pragma once

#include <string>

namespace vornaxel {

// The folder of the running executable, ending with the path separator. Local 8-bit path.
// A portable copy keeps its files there; common/data_folder decides.
std::string programFolder();

}  // namespace vornaxel
