#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <optional>

#include "rant/style_shelf.h"

namespace vornaxel {

// The styles a person can choose, kept up to date with the style folder: a file saved, added,
// renamed or removed there is read again shortly after, without a restart. Only the files that
// changed are read again, so a large folder costs little once read.
class StyleFolderWatch : public QObject {
  Q_OBJECT
 public:
  explicit StyleFolderWatch(QObject* parent = nullptr);

  // Takes `folder` as the style folder without reading anything yet (see readAndWatch); once
  // read, reads the new folder at once. The folder is made when missing, so that a person
  // finds it beside the program's other files.
  void setFolder(const QString& folder);
  // Starts reading the built-in styles and the folder on a thread of its own, and watches the
  // folder from then on; once only. A folder of thousands of files takes a while to read, and
  // the window stays in use meanwhile. shelfRead tells when the shelf is in. Without a folder
  // the shelf holds the built-in styles.
  void readAndWatch();
  // Starts reading when not yet started and waits for the shelf: for a person who chose a style
  // before the folder was read, who must not find it missing.
  void waitForRead();
  bool hasRead() const { return read_; }
  // setFolder, then reads the folder at once.
  void watch(const QString& folder);
  QString folder() const { return folder_; }
  // Empty until read.
  const StyleShelf& shelf() const { return shelf_; }

  // The style `id` alone, as the shelf will hold it once read, without reading the others:
  // empty when no usable style has that id.
  std::optional<RantStyle> readAlone(const QString& id) const;

 signals:
  // The first reading of the folder is in the shelf.
  void shelfRead();
  // The shelf differs from what it was: a style came, went or changed, or a file was refused.
  void shelfChanged();
  // The style files just read from the folder: every one at first, then those that changed.
  void filesRead(const QStringList& paths);

 private:
  // What tells a file changed without reading it.
  struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    QDateTime metadataChanged;
    bool watchable = false;  // a file, or a link to one: the system can watch it
    bool operator==(const FileStamp&) const = default;
  };

  using FileStamps = QHash<QString, FileStamp>;
  struct FolderReading {
    FileStamps stamps;
    StyleShelf shelf;
  };

  void fileChanged(const QString& path);
  static FileStamps stampFiles(const QString& folder);
  static FolderReading readFolder(const QString& folder);
  void takeUpReading();
  void readChanges();
  void watchFiles(const QSet<QString>& named);

  QFileSystemWatcher watcher_;
  QTimer settle_;
  QString folder_;
  StyleShelf shelf_;
  QFuture<FolderReading> reading_;
  QFutureWatcher<FolderReading> readingDone_;
  bool read_ = false;
  FileStamps stamps_;           // by path, every style file of the folder as last read
  QSet<QString> changedFiles_;  // named by the system since the last reading
};

}  // namespace vornaxel
