/*
 * Hands the folder to Explorer as a detached process on Windows, and as a file URL elsewhere.
 */
#include "app/open_folder.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace vornaxel {

void openFolderInFileManager(const QString& folder) {
#ifdef Q_OS_WIN
  QProcess::startDetached(QStringLiteral("explorer.exe"), {folder});
#else
  QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
#endif
}

}  // namespace vornaxel
