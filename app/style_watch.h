#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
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
  // Reads the built-in styles and the folder, and watches the folder from then on; once only.
  // Without a folder the shelf holds the built-in styles.
  void readAndWatch();
  bool hasRead() const { return read_; }
  // setFolder and readAndWatch.
  void watch(const QString& folder);
  QString folder() const { return folder_; }
  // Empty until read.
  const StyleShelf& shelf() const { return shelf_; }

  // The style `id` alone, as the shelf will hold it once read, without reading the others:
  // empty when no usable style has that id.
  std::optional<RantStyle> readAlone(const QString& id) const;

 signals:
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

  void fileChanged(const QString& path);
  QHash<QString, FileStamp> stampFiles() const;
  void readChanges();
  void watchFiles(const QSet<QString>& named);

  QFileSystemWatcher watcher_;
  QTimer settle_;
  QString folder_;
  StyleShelf shelf_;
  bool read_ = false;
  QHash<QString, FileStamp> stamps_;  // by path, every style file of the folder as last read
  QSet<QString> changedFiles_;        // named by the system since the last reading
};

}  // namespace vornaxel
