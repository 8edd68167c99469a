/*
 * Wraps QSaveFile so that a replacement runs as open, then write as often as needed, then commit.
 * The first failure sets failed_, after which write refuses more bytes and commit cancels instead
 * of renaming.
 */
#include "common/checked_save_file.h"

namespace vornaxel {

CheckedSaveFile::CheckedSaveFile(const QString& path) : file_(path) {}

CheckedSaveFile::~CheckedSaveFile() { cancel(); }

bool CheckedSaveFile::open() {
  failed_ = !file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  return !failed_;
}

bool CheckedSaveFile::write(QByteArrayView bytes) {
  if (failed_ || !file_.isOpen()) {
    failed_ = true;
    return false;
  }
  qsizetype done = 0;
  // One write may take only part of the bytes: if 4 of 10 go through, the next starts at offset 4.
  // Zero counts as failure, since the loop would otherwise never end.
  while (done < bytes.size()) {
    const qint64 n = file_.write(bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      failed_ = true;
      return false;
    }
    done += n;
    written_ += n;
  }
  return true;
}

bool CheckedSaveFile::commit() {
  if (failed_ || !file_.isOpen()) {
    cancel();
    return false;
  }
  return file_.commit();
}

void CheckedSaveFile::cancel() {
  if (file_.isOpen()) {
    file_.cancelWriting();
    file_.commit();  // after cancelWriting this only removes the temporary file
  }
}

bool replaceFileContents(const QString& path, QByteArrayView bytes, QString* why) {
  CheckedSaveFile file(path);
  if (file.open() && file.write(bytes) && file.commit()) return true;
  if (why != nullptr) *why = file.errorString();
  return false;
}

}  // namespace vornaxel
