#pragma once

#include <string>

namespace vornaxel {

// Shows a folder in the desktop's file manager. The folder goes to the file manager as one
// argument, never through a command string. Failure is silent.
void openFolderInFileManager(const std::string& folder);

}  // namespace vornaxel
