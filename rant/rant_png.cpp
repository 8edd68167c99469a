#include "rant/rant_png.h"

#include <QBuffer>
#include <QImageWriter>

#include "common/checked_save_file.h"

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
  const QByteArray bytes = pngBytes(image);
  if (bytes.isEmpty()) {
    *why = QStringLiteral("cannot encode the picture as PNG");
    return false;
  }
  // Beside the target and renamed over it, every write checked: a full disk leaves no half
  // picture and is reported, not taken for success.
  return replaceFileContents(path, bytes, why);
}

}  // namespace vornaxel
