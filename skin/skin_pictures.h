#pragma once

// A skin's BMP pictures as images. Skins are drawn in uncompressed 24-bit colour and 8-bit
// palette pictures with the common 40-byte header: those are decoded here, all of a skin's
// into one block of memory (see LargeBlock), at a few instructions a pixel. Any other kind
// of BMP is decoded by Qt. Either way the result is what Qt's BMP reader gives: RGB32 for
// colour, Indexed8 with the file's palette for 8 bits, Mono for 1 bit.

#include <QByteArrayView>
#include <QImage>
#include <vector>

namespace vornaxel {

// Decodes one BMP file after checking that its headers are sane and that its pixel rows fit
// in the file, so a small file cannot make us allocate a huge picture. Throws SkinError.
QImage decodeSkinBmp(QByteArrayView bmpFile);

// Decodes every file of `bmpFiles` as decodeSkinBmp does, in order; an empty view gives a
// null image. The images share one block of memory, freed with the last of them.
std::vector<QImage> decodeSkinBmps(const std::vector<QByteArrayView>& bmpFiles);

}  // namespace vornaxel
