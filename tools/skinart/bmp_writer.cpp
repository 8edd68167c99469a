/*
 * Builds a BMP file in memory, piece by piece, from a QImage. encodeBmp first has fitsDepth refuse
 * what the depth cannot hold, then appends the two headers, the palette and the padded rows to one
 * array in file order. The header fields, the expected total and the row buffer all rest on
 * rowStride and paletteEntries, so a change to either moves the written sizes and the data
 * together.
 */
#include "bmp_writer.h"

#include <QtEndian>

namespace vornaxel::skinart {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr qint32 kPixelsPerMetre96Dpi = 3780;

// Rounds the bits of a row up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31)
// / 32 = 4 words, so 16 bytes.
int rowStride(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

int paletteEntries(int bitsPerPixel) { return bitsPerPixel <= 8 ? (1 << bitsPerPixel) : 0; }

void putU16(QByteArray& out, quint16 v) {
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}

void putU32(QByteArray& out, quint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}

bool fitsDepth(const QImage& image, int bitsPerPixel) {
  if (bitsPerPixel == 24) return true;
  if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8) return false;
  if (image.format() != QImage::Format_Indexed8) return false;
  if (image.colorCount() > paletteEntries(bitsPerPixel)) return false;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      // An index past the colour table is refused, which also keeps the packing in encodeBmp from
      // spilling bits into a neighbouring pixel.
      if (line[x] >= image.colorCount()) return false;
    }
  }
  return true;
}

}  // namespace

qint64 bmpFileSize(int width, int height, int bitsPerPixel) {
  return kFileHeaderSize + kInfoHeaderSize + qint64(paletteEntries(bitsPerPixel)) * 4 +
         qint64(rowStride(width, bitsPerPixel)) * height;
}

QByteArray encodeBmp(const QImage& image, int bitsPerPixel) {
  if (image.isNull() || !fitsDepth(image, bitsPerPixel)) return {};
  const int width = image.width();
  const int height = image.height();
  const int stride = rowStride(width, bitsPerPixel);
  const int entries = paletteEntries(bitsPerPixel);
  // 54 bytes of headers plus 4 for each palette entry: 118 at 4 bits, 54 at 24.
  const quint32 pixelOffset = kFileHeaderSize + kInfoHeaderSize + entries * 4;
  const qint64 total = bmpFileSize(width, height, bitsPerPixel);

  QByteArray out;
  out.reserve(int(total));
  out.append("BM", 2);
  putU32(out, quint32(total));
  putU16(out, 0);
  putU16(out, 0);
  putU32(out, pixelOffset);

  putU32(out, kInfoHeaderSize);
  putU32(out, quint32(width));
  putU32(out, quint32(height));  // positive: rows are stored bottom-up
  putU16(out, 1);
  putU16(out, quint16(bitsPerPixel));
  putU32(out, 0);  // BI_RGB
  putU32(out, quint32(stride * height));
  putU32(out, kPixelsPerMetre96Dpi);
  putU32(out, kPixelsPerMetre96Dpi);
  putU32(out, 0);  // every palette entry is used
  putU32(out, 0);

  for (int i = 0; i < entries; ++i) {
    const QRgb c = i < image.colorCount() ? image.color(i) : qRgb(0, 0, 0);
    out.append(char(qBlue(c)));
    out.append(char(qGreen(c)));
    out.append(char(qRed(c)));
    out.append(char(0));
  }

  const QImage rgb = bitsPerPixel == 24 ? image.convertToFormat(QImage::Format_RGB32) : QImage();
  QByteArray row(stride, '\0');
  for (int y = height - 1; y >= 0; --y) {
    // Must be cleared for each row: palette pixels are ORed into the bytes, and the padding has to
    // stay zero.
    row.fill('\0');
    auto* dst = reinterpret_cast<uchar*>(row.data());
    if (bitsPerPixel == 24) {
      const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      for (int x = 0; x < width; ++x) {
        dst[x * 3] = uchar(qBlue(line[x]));
        dst[x * 3 + 1] = uchar(qGreen(line[x]));
        dst[x * 3 + 2] = uchar(qRed(line[x]));
      }
    } else {
      const uchar* line = image.constScanLine(y);
      const int perByte = 8 / bitsPerPixel;
      for (int x = 0; x < width; ++x) {
        // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0;
        // at 1 bit, x = 0 shifts by 7.
        const int shift = 8 - bitsPerPixel * (x % perByte + 1);
        dst[x / perByte] |= uchar(line[x] << shift);
      }
    }
    out.append(row);
  }
  Q_ASSERT(out.size() == total);
  return out;
}

}  // namespace vornaxel::skinart
