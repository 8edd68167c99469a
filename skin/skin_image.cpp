/*
 * Splits an inflated skin image into its pieces and writes one back. Reading goes strictly front
 * to back through one ByteReader, since a piece is found only by consuming those before it;
 * pictures carry their own length in their BMP header, and the text is whatever follows them.
 * Writing mirrors that order and checks each picture's length field, on which a later read
 * depends.
 */
#include "skin/skin_image.h"

#include <limits>

#include "skin/byte_reader.h"

namespace vornaxel {

namespace {

constexpr qsizetype kBmpHeadersSize = 14 + 40;

// Peeks at the size field without moving on, then takes that many bytes, header included.
QByteArrayView readBmp(ByteReader& in, const char* what) {
  const qsizetype length = bmpFileLength(in.peek());
  return in.take(length, what);
}

// The presence byte runs against intuition: 0 means a picture follows, 1 means none does.
QByteArrayView readOptionalBmp(ByteReader& in, const char* what) {
  const unsigned char presence = in.byte(what);
  if (presence == 1) {
    return {};
  }
  if (presence != 0) {
    throw SkinError(std::string("presence byte of ") + what + " is neither 0 nor 1");
  }
  return readBmp(in, what);
}

// A file whose size field disagrees with its length would make the whole image unreadable.
void checkBmpLength(const QByteArray& bmp) {
  if (bmpFileLength(bmp) != bmp.size()) {
    throw SkinError("picture size field does not match its file length");
  }
}

void writeOptionalBmp(QByteArray& out, const QByteArray& bmp) {
  if (bmp.isEmpty()) {
    out.append('\1');
  } else {
    checkBmpLength(bmp);
    out.append('\0');
    out.append(bmp);
  }
}

}  // namespace

// Skips the two signature bytes without checking them; checkedHeader does that when the picture is
// decoded. The signed comparison below also turns away a negative size.
qsizetype bmpFileLength(QByteArrayView data) {
  ByteReader in(data);
  in.take(2, "a picture header");
  const std::int32_t size = in.int32("a picture header");
  if (size < kBmpHeadersSize) {
    throw SkinError("picture size field is below its headers");
  }
  if (size > data.size()) {
    throw SkinError("picture size field runs past the skin data");
  }
  return size;
}

SkinImageParts readSkinImage(QByteArray data) {
  SkinImageParts image;
  // Has to come before the reader is made: the views handed out below point into bytes_, so they
  // last as long as the returned object.
  image.bytes_ = std::move(data);
  ByteReader in(image.bytes_);
  image.version = in.int32("the image version");
  if (image.version > kSkinImageVersion) {
    throw SkinError("skin image version " + std::to_string(image.version) + " is not supported");
  }
  image.mainBmp = readOptionalBmp(in, "the main picture");
  image.inactiveBmp = readOptionalBmp(in, "the inactive picture");
  image.maskBmp = readOptionalBmp(in, "the mask picture");
  // The results are dropped, but the bytes must be consumed, or the count below would be read from
  // the middle of a picture.
  if (image.version == 2) {
    readOptionalBmp(in, "an extra picture");
    readOptionalBmp(in, "an extra picture");
  }
  const std::int32_t count = in.int32("the active picture count");
  if (count < 0) {
    throw SkinError("active picture count is negative");
  }
  // Each picture needs at least its headers, which bounds what the count can ask for.
  if (count > in.remaining() / kBmpHeadersSize) {
    throw SkinError("active picture count is more than the skin data holds");
  }
  image.activeBmps.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    image.activeBmps.push_back(readBmp(in, "an active picture"));
  }
  image.text = in.rest();
  return image;
}

QByteArray writeSkinImage(const SkinImage& image) {
  if (image.activeBmps.size() >
      static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw SkinError("too many active pictures");
  }
  QByteArray out;
  // Version, three presence bytes and picture count, then the contents; it only sizes the
  // reservation.
  qsizetype total = 4 + 3 + 4 + image.mainBmp.size() + image.inactiveBmp.size() +
                    image.maskBmp.size() + image.text.size();
  for (const QByteArray& bmp : image.activeBmps) {
    total += bmp.size();
  }
  out.reserve(total);
  appendInt32(out, kSkinImageVersion);
  writeOptionalBmp(out, image.mainBmp);
  writeOptionalBmp(out, image.inactiveBmp);
  writeOptionalBmp(out, image.maskBmp);
  appendInt32(out, static_cast<std::int32_t>(image.activeBmps.size()));
  for (const QByteArray& bmp : image.activeBmps) {
    checkBmpLength(bmp);
    out.append(bmp);
  }
  out.append(image.text);
  return out;
}

}  // namespace vornaxel
