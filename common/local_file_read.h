#pragma once

// Reading a small file the program keeps in its data folder without trusting what is there: a
// folder, FIFO, device or socket under the file's name is never opened or waited on (opening a
// FIFO for reading waits for a writer), and a file larger than its cap is never read at all.

#include <QByteArray>
#include <QString>

namespace vornaxel {

enum class LocalFileRead {
  Read,       // the whole file is in `bytes`
  Missing,    // nothing by that name
  NotAFile,   // a folder, FIFO, device or socket, or a link to one: not opened
  TooLarge,   // more than the cap: not read
  Unreadable  // a dangling link, no permission, a read error
};

// The whole of the regular file at `path` into `bytes` when it holds at most `maxBytes`.
LocalFileRead readLocalFile(const QString& path, qint64 maxBytes, QByteArray& bytes);

}  // namespace vornaxel
