/*
 * Both directions use QFile's file-name encoding, the one Qt applies when it opens a path.
 */
#include "common/local_path.h"

#include <QFile>

namespace vornaxel {

QString fromLocalPath(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string toLocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace vornaxel
