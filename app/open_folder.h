#pragma once

#include <QString>

namespace vornaxel {

// Shows a folder in the desktop's file manager. The folder goes to the file manager as one
// argument, never through a command string. Failure is silent.
void openFolderInFileManager(const QString& folder);

}  // namespace vornaxel
