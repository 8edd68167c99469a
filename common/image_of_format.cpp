/*
 * Decodes an image from memory or from a named file, both through one helper that holds the reader
 * to the given format.
 */
#include "common/image_of_format.h"

#include <QBuffer>
#include <QImageReader>

namespace vornaxel {

namespace {

QImage readWith(QImageReader& reader) {
  // This has to precede read(), which chooses its decoder by it.
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace

QImage readImageOfFormat(QByteArrayView data, const char* format) {
  // A read-only buffer over the caller's bytes: nothing is copied.
  QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
  // QBuffer keeps a pointer to `bytes`, so the array must outlive it.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  return readWith(reader);
}

QImage readImageOfFormat(const QString& fileName, const char* format) {
  QImageReader reader(fileName, format);
  return readWith(reader);
}

}  // namespace vornaxel
