/*
 * Derives the folder from Qt's application path.
 */
#include "common/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace vornaxel {

QString programFolder() {
  QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
  // Adding a separator to an empty path would name the root.
  if (folder.isEmpty()) {
    return {};
  }
  if (!folder.endsWith(QDir::separator())) {
    folder += QDir::separator();
  }
  return folder;
}

}  // namespace vornaxel
