#include "rant/rant_png.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

namespace vornaxel {

QByteArray pngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.write(image);
  return bytes;
}

bool writePngFile(const QImage& image, const QString& path, QString* why) {
  // Written beside the target and renamed over it, so a full disk leaves no half picture.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    *why = file.errorString();
    return false;
  }
  QImageWriter writer(&file, "png");
  if (!writer.write(image)) {
    *why = writer.errorString();
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    *why = file.errorString();
    return false;
  }
  return true;
}

}  // namespace vornaxel
