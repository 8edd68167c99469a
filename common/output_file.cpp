#include "common/output_file.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "common/checked_save_file.h"

namespace vornaxel {

namespace {

bool writeAll(QFile& file, QByteArrayView bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const qint64 n = file.write(bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      return false;
    }
    done += n;
  }
  return file.flush();
}

}  // namespace

bool writeStandardOutput(QByteArrayView bytes) {
#ifdef _WIN32
  // CR LF comes from the text itself; a text-mode stream would double the CR.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::fflush(stdout);
  QFile out;
  return out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(out, bytes);
}

bool writeOutputFile(const QString& path, QByteArrayView bytes, QString* why) {
  if (path == QLatin1String("-")) {
    if (!writeStandardOutput(bytes)) {
      *why = QStringLiteral("standard output cannot take it");
      return false;
    }
    return true;
  }
  const QFileInfo target(path);
  if (target.isDir()) {
    *why = QStringLiteral("it is a folder");
    return false;
  }
  if (target.exists() && !target.isFile()) {
    // A pipe or a device has no folder to hold a temporary file and cannot be renamed over.
    QFile special(path);
    if (!special.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      *why = special.errorString();
      return false;
    }
    if (!writeAll(special, bytes)) {
      *why = special.errorString();
      return false;
    }
    return true;
  }
  return replaceFileContents(path, bytes, why);
}

}  // namespace vornaxel
