#include "common/local_file_read.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace vornaxel {

namespace {

// Reads at most one byte past the cap, so that a file that grew after its size was taken is
// still refused without being read whole.
LocalFileRead readOpened(QFile& file, qint64 maxBytes, QByteArray& bytes) {
  QByteArray read = file.read(maxBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    return LocalFileRead::Unreadable;
  }
  if (read.size() > maxBytes) {
    return LocalFileRead::TooLarge;
  }
  bytes = std::move(read);
  return LocalFileRead::Read;
}

}  // namespace

LocalFileRead readLocalFile(const QString& path, qint64 maxBytes, QByteArray& bytes) {
#if defined(Q_OS_UNIX)
  const QByteArray local = QFile::encodeName(path);
  struct stat status {};
  if (::stat(local.constData(), &status) != 0) {
    const bool absent = errno == ENOENT;
    // A link whose target is gone is not a missing file: writing through it would go elsewhere.
    const bool link = ::lstat(local.constData(), &status) == 0;
    return absent && !link ? LocalFileRead::Missing : LocalFileRead::Unreadable;
  }
  const auto judge = [&]() -> std::optional<LocalFileRead> {
    if (!S_ISREG(status.st_mode)) {
      return LocalFileRead::NotAFile;
    }
    if (status.st_size > maxBytes) {
      return LocalFileRead::TooLarge;
    }
    return std::nullopt;
  };
  if (auto verdict = judge()) {
    return *verdict;
  }
  // Non-blocking, in case a FIFO took the name since: it then opens without waiting and is
  // refused below. A regular file reads as usual.
  const int fd = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return LocalFileRead::Unreadable;
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return LocalFileRead::Unreadable;
  }
  if (::fstat(fd, &status) != 0) {
    return LocalFileRead::Unreadable;
  }
  if (auto verdict = judge()) {
    return *verdict;
  }
  return readOpened(file, maxBytes, bytes);
#else
  const QFileInfo info(path);
  if (!info.exists()) {
    return info.isSymLink() ? LocalFileRead::Unreadable : LocalFileRead::Missing;
  }
  if (!info.isFile()) {
    return LocalFileRead::NotAFile;
  }
  if (info.size() > maxBytes) {
    return LocalFileRead::TooLarge;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return LocalFileRead::Unreadable;
  }
  return readOpened(file, maxBytes, bytes);
#endif
}

}  // namespace vornaxel
