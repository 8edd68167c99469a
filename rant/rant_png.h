#pragma once

// The rant's picture as PNG: the bytes a clipboard offers and the file a person keeps.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vornaxel {

QByteArray pngBytes(const QImage& image);

// Writes the whole file or leaves what was there untouched. False with the reason in `why`
// when the file cannot be written.
bool writePngFile(const QImage& image, const QString& path, QString* why);

}  // namespace vornaxel
