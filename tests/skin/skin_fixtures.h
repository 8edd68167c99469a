#pragma once

// Small skins built in memory: BMP files of any depth, a skin text, images and containers.

#include <QByteArray>
#include <QColor>
#include <string>

#include "skin/skin_image.h"

namespace vornaxel::test {

// An uncompressed bottom-up BMP file; pixel (x, y) is grey level (x * 16 + y) for palettes,
// or the colour `fill` for 24 bits.
QByteArray makeBmp(int width, int height, int bitsPerPixel, QColor fill = QColor(0x12, 0x34, 0x56));

// Rewrites the little-endian 32-bit field at `offset`.
void setInt32(QByteArray& data, qsizetype offset, std::int32_t value);

// A skin text with every section the loader reads, lines ending in CR LF.
QByteArray smallSkinText();

// Main and mask pictures, two active pictures and smallSkinText().
SkinImage smallSkinImage();

// The container of smallSkinImage().
QByteArray smallSkinContainer();

}  // namespace vornaxel::test
