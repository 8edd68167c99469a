#pragma once

// A file replaced as a whole or not at all. The bytes go to a temporary file beside the target,
// written without a buffer so that every write reports a full disk or a file-size limit at
// once (a buffered file would only meet the error in its last flush, inside the commit, where
// it can go unnoticed), and the temporary file is renamed over the target only when every
// byte arrived. Anything short of that leaves the old file byte for byte as it was and no
// temporary file behind.

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

namespace vornaxel {

class CheckedSaveFile {
 public:
  explicit CheckedSaveFile(const QString& path);
  ~CheckedSaveFile();  // drops the temporary file unless committed
  CheckedSaveFile(const CheckedSaveFile&) = delete;
  CheckedSaveFile& operator=(const CheckedSaveFile&) = delete;

  bool open();
  // False when not every byte was written; later writes and the commit then fail too.
  bool write(QByteArrayView bytes);
  // Renames the temporary file over the target; false (old file kept) after any failure.
  bool commit();
  // Gives up: the temporary file goes, the target stays.
  void cancel();
  qint64 size() const { return written_; }
  QString errorString() const { return file_.errorString(); }

 private:
  QSaveFile file_;
  qint64 written_ = 0;
  bool failed_ = false;
};

// The whole of `bytes` as the new content of `path`, through CheckedSaveFile. When it fails,
// `why` (if given) receives the reason.
bool replaceFileContents(const QString& path, QByteArrayView bytes, QString* why = nullptr);

}  // namespace vornaxel
