#include "app/open_folder.h"

#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QUrl>

namespace vornaxel {

void openFolderInFileManager(const std::string& folder) {
  const QString path = QString::fromLocal8Bit(folder.data(), static_cast<qsizetype>(folder.size()));
#ifdef Q_OS_WIN
  QProcess::startDetached(QStringLiteral("explorer.exe"), {path});
#else
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

}  // namespace vornaxel
