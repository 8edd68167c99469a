#include "app/style_watch.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <utility>

#include "rant/builtin_styles.h"

namespace vornaxel {

namespace {

// An editor's save is often several steps (write a copy, rename it over, touch it): read once
// when the folder has been quiet this long.
constexpr int kSettleMilliseconds = 150;

}  // namespace

StyleFolderWatch::StyleFolderWatch(QObject* parent) : QObject(parent) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMilliseconds);
  connect(&settle_, &QTimer::timeout, this, &StyleFolderWatch::readChanges);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &StyleFolderWatch::fileChanged);
  connect(&readingDone_, &QFutureWatcherBase::finished, this, &StyleFolderWatch::takeUpReading);
}

void StyleFolderWatch::setFolder(const QString& folder) {
  if (folder == folder_) return;
  folder_ = folder;
  if (!folder_.isEmpty()) QDir().mkpath(folder_);
  if (!read_ && !reading_.isValid()) return;
  // A reading of the folder before is of no use now.
  reading_.waitForFinished();
  reading_ = {};
  read_ = false;
  const QStringList watched = watcher_.files() + watcher_.directories();
  if (!watched.isEmpty()) watcher_.removePaths(watched);
  changedFiles_.clear();
  readAndWatch();
}

void StyleFolderWatch::watch(const QString& folder) {
  setFolder(folder);
  waitForRead();
}

void StyleFolderWatch::readAndWatch() {
  if (read_ || reading_.isValid()) return;
  // The folder is watched before it is read, so that a file added or removed meanwhile is read
  // again; a file changed in place is caught by its stamp, taken before its reading.
  watchFiles({});
  reading_ = QtConcurrent::run(&StyleFolderWatch::readFolder, folder_);
  readingDone_.setFuture(reading_);
}

void StyleFolderWatch::waitForRead() {
  readAndWatch();
  takeUpReading();
}

StyleFolderWatch::FolderReading StyleFolderWatch::readFolder(const QString& folder) {
  FolderReading reading;
  reading.stamps = stampFiles(folder);
  reading.shelf = readStyleShelf(folder);
  return reading;
}

void StyleFolderWatch::takeUpReading() {
  // Once only: when waited for, the reading's end signal still comes after.
  if (read_ || !reading_.isValid()) return;
  FolderReading reading = reading_.result();
  reading_ = {};
  read_ = true;
  stamps_ = std::move(reading.stamps);
  shelf_ = std::move(reading.shelf);
  watchFiles({});
  QStringList paths = stamps_.keys();
  std::sort(paths.begin(), paths.end());
  if (!paths.isEmpty()) emit filesRead(paths);
  emit shelfRead();
  // Whatever changed while the folder was read and its files were not yet watched.
  if (stamps_ != stampFiles(folder_)) settle_.start();
}

std::optional<RantStyle> StyleFolderWatch::readAlone(const QString& id) const {
  if (const RantStyle* builtin = builtinStyle(id)) return *builtin;
  // Only a file the folder's reading would take, directly in the folder.
  const QString name = id + QStringLiteral(".toml");
  if (folder_.isEmpty() || id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\')) ||
      !isStyleFileName(name)) {
    return std::nullopt;
  }
  // Not a built-in style's id, so the folder's reading reads it as any style file.
  return readStyleFile(QDir(folder_).filePath(name)).style;
}

void StyleFolderWatch::fileChanged(const QString& path) {
  changedFiles_.insert(path);
  settle_.start();
}

StyleFolderWatch::FileStamps StyleFolderWatch::stampFiles(const QString& folder) {
  FileStamps stamps;
  if (folder.isEmpty()) return stamps;
  const QDir dir(folder);
  // The entries readStyleShelf reads, under the paths it names them by.
  const QFileInfoList entries =
      dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
  for (const QFileInfo& entry : entries) {
    if (!isStyleFileName(entry.fileName())) continue;
    stamps.insert(dir.filePath(entry.fileName()),
                  {entry.size(), entry.lastModified(), entry.metadataChangeTime(), entry.isFile()});
  }
  return stamps;
}

void StyleFolderWatch::readChanges() {
  if (!read_) return;
  const FileStamps before = std::exchange(stamps_, stampFiles(folder_));
  const QSet<QString> named = std::exchange(changedFiles_, {});
  watchFiles(named);
  StyleShelf shelf = shelf_;
  QStringList read;
  for (auto it = stamps_.cbegin(); it != stamps_.cend(); ++it) {
    const auto old = before.constFind(it.key());
    if (old == before.cend() || *old != it.value() || named.contains(it.key())) {
      readStyleFileInto(shelf, it.key());
      read.append(it.key());
    }
  }
  for (auto it = before.cbegin(); it != before.cend(); ++it) {
    if (!stamps_.contains(it.key())) readStyleFileInto(shelf, it.key());
  }
  std::sort(read.begin(), read.end());
  if (!read.isEmpty()) emit filesRead(read);
  if (shelf == shelf_) return;
  shelf_ = std::move(shelf);
  emit shelfChanged();
}

// A file saved in place changes no folder entry, so each style file is watched as well; a file
// replaced by a rename is a new file to the system, and so is a folder made again. Only what
// came, went or was named changed is watched anew: a large folder keeps its watches.
void StyleFolderWatch::watchFiles(const QSet<QString>& named) {
  const QStringList watchedFiles = watcher_.files();
  const QStringList watchedFolders = watcher_.directories();
  const QSet<QString> watched(watchedFiles.begin(), watchedFiles.end());
  if (folder_.isEmpty()) return;
  if (!QDir(folder_).exists()) {
    // Until the folder is back, its parent tells when it is.
    if (!watchedFiles.isEmpty()) watcher_.removePaths(watchedFiles);
    if (!watchedFolders.isEmpty()) watcher_.removePaths(watchedFolders);
    watcher_.addPath(QFileInfo(QDir::cleanPath(folder_)).absolutePath());
    return;
  }
  if (watchedFolders != QStringList{folder_}) {
    if (!watchedFolders.isEmpty()) watcher_.removePaths(watchedFolders);
    watcher_.addPath(folder_);
  }
  QStringList gone;
  for (const QString& path : watchedFiles) {
    if (!stamps_.contains(path) || named.contains(path)) gone.append(path);
  }
  if (!gone.isEmpty()) watcher_.removePaths(gone);
  QStringList added;
  for (auto it = stamps_.cbegin(); it != stamps_.cend(); ++it) {
    if (it->watchable && (!watched.contains(it.key()) || named.contains(it.key()))) {
      added.append(it.key());
    }
  }
  if (!added.isEmpty()) watcher_.addPaths(added);
}

}  // namespace vornaxel
