#include "common/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace vornaxel {

std::string ProgramFolder() {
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
