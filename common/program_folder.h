#pragma once

#include <QString>

namespace vornaxel {

// The folder of the running executable, ending with the path separator.
// A portable copy keeps its files there; common/data_folder decides.
QString programFolder();

}  // namespace vornaxel
