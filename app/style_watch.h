#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include "rant/style_shelf.h"

namespace vornaxel {

// The styles a person can choose, kept up to date with the style folder: a file saved, added,
// renamed or removed there is read again shortly after, without a restart.
class StyleFolderWatch : public QObject {
  Q_OBJECT
 public:
  explicit StyleFolderWatch(QObject* parent = nullptr);

  // Reads `folder` and watches it from now on. The folder is made when missing, so that a
  // person finds it beside the program's other files.
  void watch(const QString& folder);
  QString folder() const { return folder_; }
  const StyleShelf& shelf() const { return shelf_; }

 signals:
  // The shelf differs from what it was: a style came, went or changed, or a file was refused.
  void shelfChanged();

 private:
  void readAgainSoon();
  void readAgain();
  void watchFiles();

  QFileSystemWatcher watcher_;
  QTimer settle_;
  QString folder_;
  StyleShelf shelf_;
};

}  // namespace vornaxel
