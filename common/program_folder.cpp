#include "common/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace vornaxel {

std::string programFolder() {
  QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
  if (folder.isEmpty()) {
    return {};
  }
  if (!folder.endsWith(QDir::separator())) {
    folder += QDir::separator();
  }
  return folder.toLocal8Bit().toStdString();
}

}  // namespace vornaxel
