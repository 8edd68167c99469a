#pragma once

#include <QByteArray>
#include <QImage>

namespace vornaxel::skinart {

// The exact length of a Windows BMP file: 14-byte file header, 40-byte information header,
// a full palette for 8 bits per pixel and fewer, rows padded to 4 bytes.
qint64 bmpFileSize(int width, int height, int bitsPerPixel);

// Encodes `image` as an uncompressed bottom-up BMP of 1, 4, 8 or 24 bits per pixel. For 24 bits
// any format is accepted; for the palette depths the image must be Format_Indexed8 with no more
// colours than the depth holds, and its colour table becomes the palette (padded with black).
// Returns an empty array when the image does not fit the depth.
QByteArray encodeBmp(const QImage& image, int bitsPerPixel);

}  // namespace vornaxel::skinart
