#include "app/style_watch.h"

#include <QDir>
#include <QFileInfo>

namespace vornaxel {

namespace {

// An editor's save is often several steps (write a copy, rename it over, touch it): read once
// when the folder has been quiet this long.
constexpr int kSettleMilliseconds = 150;

}  // namespace

StyleFolderWatch::StyleFolderWatch(QObject* parent) : QObject(parent), shelf_(readStyleShelf({})) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMilliseconds);
  connect(&settle_, &QTimer::timeout, this, &StyleFolderWatch::readAgain);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &StyleFolderWatch::readAgainSoon);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &StyleFolderWatch::readAgainSoon);
}

void StyleFolderWatch::watch(const QString& folder) {
  folder_ = folder;
  QDir().mkpath(folder);
  readAgain();
}

void StyleFolderWatch::readAgainSoon() { settle_.start(); }

void StyleFolderWatch::readAgain() {
  StyleShelf shelf = readStyleShelf(folder_);
  watchFiles();
  if (shelf == shelf_) return;
  shelf_ = std::move(shelf);
  emit shelfChanged();
}

// A file saved in place changes no folder entry, so each style file is watched as well; a file
// replaced by a rename is a new file to the system, and so is a folder made again.
void StyleFolderWatch::watchFiles() {
  const QStringList watched = watcher_.files() + watcher_.directories();
  if (!watched.isEmpty()) watcher_.removePaths(watched);
  const QDir dir(folder_);
  if (!dir.exists()) {
    // Until the folder is back, its parent tells when it is.
    watcher_.addPath(QFileInfo(QDir::cleanPath(folder_)).absolutePath());
    return;
  }
  QStringList paths{folder_};
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
    if (isStyleFileName(name)) paths.append(dir.filePath(name));
  }
  watcher_.addPaths(paths);
}

}  // namespace vornaxel
