#pragma once

// Reading an image whose format is already known. Told only the format, Qt still loads every
// image plugin it finds to ask whether that plugin reads the format too, before it falls back
// to its own reader; for the formats it reads itself (PNG, BMP) that is start-up time spent for
// nothing. Here the format is taken as given: only a plugin named for it, or Qt's own reader.

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace vornaxel {

// A null image when the data is not an image of `format` (a lower-case name such as "png").
QImage readImageOfFormat(QByteArrayView data, const char* format);
QImage readImageOfFormat(const QString& fileName, const char* format);

}  // namespace vornaxel
