/*
 * Settles which folder the program writes its data to. dataFolder gathers two facts about the
 * folder the program runs from, chooseDataPlace turns them into a place, and folderFor turns the
 * place into a path. styleFolderIn joins by plain concatenation, so it relies on the path ending
 * with a separator.
 */
#include "common/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "common/program_folder.h"
#include "vornaxel/config.h"

namespace vornaxel {

namespace {

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString withSeparator(const QString& folder) {
  QString native = QDir::toNativeSeparators(folder);
  // Added only when missing, so a root folder such as "/" stays a single separator.
  if (!native.endsWith(QDir::separator())) {
    native += QDir::separator();
  }
  return native;
}

}  // namespace

DataPlace chooseDataPlace(const ProgramSite& site) {
  if (site.installedLayout || !site.folderWritable) {
    return DataPlace::PerUser;
  }
  return DataPlace::BesideProgram;
}

bool isInstalledLayout(const QString& programDir, std::string_view binDir, std::string_view dataDir,
                       std::string_view applicationId) {
  const QString program = QDir::cleanPath(QDir(programDir).absolutePath());
  const QString bin = QDir::cleanPath(fromView(binDir));
  // The slash before the bin folder makes the match begin at a whole folder name: with "bin",
  // /opt/x/bin matches and /opt/x/sbin does not.
  if (bin.isEmpty() || QDir::isAbsolutePath(bin) || !program.endsWith(QLatin1Char('/') + bin)) {
    return false;
  }
  // The extra 1 drops the slash between the two: /usr/bin with "bin" keeps 8 - 3 - 1 = 4
  // characters, /usr.
  const QString prefix = program.left(program.size() - bin.size() - 1);
  const QString desktopFile = fromView(applicationId) + QStringLiteral(".desktop");
  return QFileInfo(QDir(prefix).filePath(fromView(dataDir) + QStringLiteral("/applications/") +
                                         desktopFile))
      .isFile();
}

QString folderFor(DataPlace place) {
  if (place == DataPlace::BesideProgram) {
    return programFolder();
  }
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  if (folder.isEmpty()) {
    return {};
  }
  // A folder that cannot be made is still returned; whyFileCannotBeKept then reports it as not
  // existing.
  QDir().mkpath(folder);
  return withSeparator(folder);
}

QString whyFileCannotBeKept(const QString& folderPath, QAnyStringView fileName) {
  // Without the final separator, which would make a file named like the folder look missing.
  const QFileInfo place(QDir::cleanPath(folderPath));
  if (folderPath.isEmpty() || !place.exists()) {
    return QStringLiteral("the folder %1 does not exist").arg(folderPath);
  }
  if (!place.isDir()) {
    return QStringLiteral("%1 is not a folder").arg(folderPath);
  }
  // Tested the way the system would decide, read-only mounts and a root user included.
  if (!place.isWritable()) {
    return QStringLiteral("the folder %1 cannot be written").arg(folderPath);
  }
  const QFileInfo file(QDir(folderPath).filePath(fileName.toString()));
  // exists() follows links and is false for a link whose target is gone. Asking isSymLink() too
  // keeps such a name from passing as free; isFile() is then false and the name is refused.
  if (file.exists() || file.isSymLink()) {
    if (!file.isFile()) {
      return QStringLiteral("%1 is not a file").arg(file.filePath());
    }
    if (!file.isWritable()) {
      return QStringLiteral("%1 cannot be written").arg(file.filePath());
    }
  }
  return {};
}

QString dataFolder() {
  const QString programDir = QCoreApplication::applicationDirPath();
  ProgramSite site;
  site.installedLayout = isInstalledLayout(programDir, config::kInstallBinDir,
                                           config::kInstallDataDir, config::kApplicationId);
  site.folderWritable = QFileInfo(programDir).isWritable();
  return folderFor(chooseDataPlace(site));
}

QString styleFolderIn(const QString& dataFolder) { return dataFolder + QStringLiteral("styles/"); }

QString styleFolder() { return styleFolderIn(dataFolder()); }

}  // namespace vornaxel
