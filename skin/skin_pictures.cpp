/*
 * Decodes BMP files into QImages, placing the common kinds side by side in one shared memory
 * block. decodeSkinBmps makes two passes: the first checks the headers and adds up the space, the
 * second decodes in the same order. Plain 24-bit and 8-bit pictures are unpacked here, and other
 * accepted ones go to Qt. Each image unpacked here holds a share of the block, which is freed with
 * the last of them.
 */
#include "skin/skin_pictures.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/image_of_format.h"
#include "common/large_block.h"
#include "skin/byte_reader.h"
#include "skin/skin_error.h"
#include "skin/skin_image.h"

namespace vornaxel {

namespace {

constexpr std::int32_t kFileHeaderSize = 14;
constexpr std::int32_t kCommonInfoSize = 40;
// Each picture starts on a cache line of its own in the shared block.
constexpr qsizetype kPictureAlignment = 64;

// Builds the value from bytes, low byte first, so neither alignment nor the machine's byte order
// matters.
std::uint16_t uint16At(QByteArrayView data, qsizetype offset) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.data() + offset);
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::int32_t int32At(QByteArrayView data, qsizetype offset) {
  ByteReader in(data.sliced(offset));
  return in.int32("a picture header");
}

// What the headers of a checked BMP file say.
struct BmpHeader {
  // Cut to the length in its own size field; a default header with an empty file stands for an
  // absent picture.
  QByteArrayView file;
  std::int32_t infoSize = 0;
  std::int32_t pixelOffset = 0;
  int width = 0;
  int height = 0;
  bool topDown = false;
  int bitsPerPixel = 0;
  std::int32_t compression = 0;
  std::int32_t colorsUsed = 0;
  std::int32_t dotsPerMeterX = 0;
  std::int32_t dotsPerMeterY = 0;
  qsizetype rowBytes = 0;
};

// Checks everything the decoding steps rely on before pixel memory is allocated. bmpFileLength
// guarantees at least 54 bytes, so the fixed offsets read here, the last ending at 50, lie inside
// the file.
BmpHeader checkedHeader(QByteArrayView bmpFile) {
  BmpHeader header;
  const qsizetype size = bmpFileLength(bmpFile);
  header.file = bmpFile.first(size);
  const QByteArrayView file = header.file;
  if (file[0] != 'B' || file[1] != 'M') throw SkinError("picture is not a BMP file");

  header.pixelOffset = int32At(file, 10);
  header.infoSize = int32At(file, 14);
  if (header.infoSize < kCommonInfoSize || header.infoSize > size - kFileHeaderSize)
    throw SkinError("picture has a bad information header");
  const std::int64_t width = int32At(file, 18);
  // Held in 64 bits so that the absolute value of the lowest 32-bit number still fits. A negative
  // height marks rows stored from the top down.
  const std::int64_t signedHeight = int32At(file, 22);
  const std::int64_t height = std::llabs(signedHeight);
  header.bitsPerPixel = uint16At(file, 28);
  header.compression = int32At(file, 30);
  if (width <= 0 || height <= 0) throw SkinError("picture has no pixels");
  const int bpp = header.bitsPerPixel;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
    throw SkinError("picture has an unsupported pixel depth");
  }
  // Only uncompressed rows (or bit-field masks over them) let us check the pixels against the
  // file size before anything is allocated.
  if (header.compression != 0 && header.compression != 3) {
    throw SkinError("picture is compressed");
  }
  if (header.pixelOffset < kFileHeaderSize + header.infoSize || header.pixelOffset > size) {
    throw SkinError("picture pixel offset lies outside its file");
  }
  const std::int64_t pixelBytes = size - header.pixelOffset;
  // BMP rows are padded to a multiple of four bytes. Five pixels at 24 bits are 120 bits: (120 +
  // 31) / 32 * 4 = 16 bytes, one of them padding.
  const std::int64_t rowBytes = (width * bpp + 31) / 32 * 4;
  // Row first, so that the product below stays far from overflowing.
  if (rowBytes > pixelBytes || rowBytes * height > pixelBytes) {
    throw SkinError("picture pixels run past its file");
  }
  // Both now fit the file, so an int.
  header.width = static_cast<int>(width);
  header.height = static_cast<int>(height);
  header.topDown = signedHeight < 0;
  header.rowBytes = static_cast<qsizetype>(rowBytes);
  header.dotsPerMeterX = int32At(file, 38);
  header.dotsPerMeterY = int32At(file, 42);
  header.colorsUsed = int32At(file, 46);
  return header;
}

QImage decodedByQt(const BmpHeader& header) {
  QImage image = readImageOfFormat(header.file, "bmp");
  if (image.isNull()) throw SkinError("picture cannot be decoded");
  return image;
}

// The palette entries an 8-bit picture declares, or -1 when it declares more than 256 or
// its palette does not lie wholly between the headers and the pixels.
int paletteSize(const BmpHeader& header) {
  // Zero stands for the full 256 entries of an 8-bit picture. With a 40-byte information header
  // these end at 14 + 40 + 1024 = 1078, so the pixels may not start earlier.
  const std::int64_t colors = header.colorsUsed != 0 ? header.colorsUsed : 256;
  if (colors < 0 || colors > 256) return -1;
  const std::int64_t paletteEnd = kFileHeaderSize + header.infoSize + colors * 4;
  return paletteEnd <= header.pixelOffset ? static_cast<int>(colors) : -1;
}

// Both passes of decodeSkinBmps ask this, and their answers must agree for the offsets to stay
// within the block. An 8-bit picture with a bad palette is left to Qt.
bool decodedHere(const BmpHeader& header) {
  if (header.infoSize != kCommonInfoSize || header.compression != 0) return false;
  return header.bitsPerPixel == 24 || (header.bitsPerPixel == 8 && paletteSize(header) > 0);
}

QImage::Format formatOf(const BmpHeader& header) {
  return header.bitsPerPixel == 24 ? QImage::Format_RGB32 : QImage::Format_Indexed8;
}

// Width of a decoded row: 24-bit pixels grow to four bytes, 8-bit ones keep one and are padded to
// four. An 8-bit row of 5 pixels takes 8 bytes, the same as in the file.
qsizetype bytesPerLine(const BmpHeader& header) {
  const qsizetype pixelBytes = header.bitsPerPixel == 24 ? 4 : 1;
  return (header.width * pixelBytes + 3) / 4 * 4;
}

// Rounds up to whole cache lines: 100 becomes 128, while 128 stays 128.
qsizetype alignedUp(qsizetype size) {
  return (size + kPictureAlignment - 1) / kPictureAlignment * kPictureAlignment;
}

void decodeRows(const BmpHeader& header, uchar* pixels, qsizetype lineBytes) {
  const auto* rows = reinterpret_cast<const uchar*>(header.file.data() + header.pixelOffset);
  for (int fileRow = 0; fileRow < header.height; ++fileRow) {
    const uchar* in = rows + fileRow * header.rowBytes;
    const int y = header.topDown ? fileRow : header.height - 1 - fileRow;
    uchar* line = pixels + y * lineBytes;
    if (header.bitsPerPixel == 8) {
      // Copies the padding too, which works because file and image rows have equal length at 8
      // bits.
      std::memcpy(line, in, static_cast<std::size_t>(lineBytes));
      continue;
    }
    auto* out = reinterpret_cast<QRgb*>(line);
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
      // Blue, green, red: four bytes read at a pixel hold it as 0x..RRGGBB, and setting the top
      // byte makes the opaque QRgb. The row's last pixel is read byte by byte, since its fourth
      // byte may lie past the file.
      for (; x < header.width - 1; ++x, in += 3) {
        std::uint32_t word = 0;
        std::memcpy(&word, in, sizeof word);
        out[x] = word | 0xff000000U;
      }
    }
    // Handles the last pixel on little-endian machines and the whole row on others.
    for (; x < header.width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
  }
}

// Entries are stored as blue, green, red and a fourth byte that is ignored. Called only where
// decodedHere has accepted the palette, so the size is between 1 and 256.
void setPalette(const BmpHeader& header, QImage& image) {
  const auto* entry =
      reinterpret_cast<const uchar*>(header.file.data() + kFileHeaderSize + header.infoSize);
  QList<QRgb> table;
  table.reserve(256);
  for (int i = paletteSize(header); i > 0; --i, entry += 4) {
    table.append(qRgb(entry[2], entry[1], entry[0]));
  }
  image.setColorTable(table);
}

// QImage calls this when the last copy of an image goes; deleting the heap-held shared_ptr gives
// up that image's share of the block.
void releaseShare(void* share) { delete static_cast<std::shared_ptr<LargeBlock>*>(share); }

}  // namespace

QImage decodeSkinBmp(QByteArrayView bmpFile) {
  std::vector<QImage> images = decodeSkinBmps({bmpFile});
  return std::move(images.front());
}

// Results keep the order and number of the input, with a null image for an empty view, so callers
// can rely on positions. One bad picture throws for the whole batch.
std::vector<QImage> decodeSkinBmps(const std::vector<QByteArrayView>& bmpFiles) {
  std::vector<BmpHeader> headers;
  headers.reserve(bmpFiles.size());
  qsizetype blockSize = 0;
  for (QByteArrayView file : bmpFiles) {
    headers.push_back(file.isEmpty() ? BmpHeader{} : checkedHeader(file));
    const BmpHeader& header = headers.back();
    if (!file.isEmpty() && decodedHere(header)) {
      blockSize += alignedUp(bytesPerLine(header) * header.height);
    }
  }
  const auto block = std::make_shared<LargeBlock>(static_cast<std::size_t>(blockSize));

  std::vector<QImage> images;
  images.reserve(bmpFiles.size());
  qsizetype offset = 0;
  for (const BmpHeader& header : headers) {
    if (header.file.isEmpty()) {
      images.emplace_back();
    } else if (!decodedHere(header)) {
      images.push_back(decodedByQt(header));
    } else {
      auto* pixels = reinterpret_cast<uchar*>(block->data() + offset);
      const qsizetype lineBytes = bytesPerLine(header);
      // Must advance by the same rounded size that the first pass added.
      offset += alignedUp(lineBytes * header.height);
      decodeRows(header, pixels, lineBytes);
      // The image uses the block's memory directly. It gets its own shared_ptr, so the pixels
      // remain after the local one is gone, and keeping a single picture keeps the whole block.
      QImage image(pixels, header.width, header.height, lineBytes, formatOf(header), releaseShare,
                   new std::shared_ptr<LargeBlock>(block));
      if (header.bitsPerPixel == 8) setPalette(header, image);
      image.setDotsPerMeterX(header.dotsPerMeterX);
      image.setDotsPerMeterY(header.dotsPerMeterY);
      images.push_back(std::move(image));
    }
  }
  return images;
}

}  // namespace vornaxel
