#include "skin/skin_container.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "skin/byte_reader.h"

namespace vornaxel {

QByteArray readSkinContainer(QByteArrayView container) {
  return skinContainerImage(container).toByteArray();
}

QByteArrayView skinContainerImage(QByteArrayView container) {
  ByteReader in(container);
  const std::int32_t version = in.int32("the container version");
  const std::int32_t length = in.int32("the container length");
  if (version > kSkinContainerVersion) {
    return {};
  }
  if (length < 0) {
    throw SkinError("skin container length is negative");
  }
  if (length > in.remaining()) {
    throw SkinError("skin container length runs past its data");
  }
  return in.take(length, "the compressed skin");
}

QByteArray writeSkinContainer(QByteArrayView compressedImage) {
  if (compressedImage.size() > std::numeric_limits<std::int32_t>::max()) {
    throw SkinError("compressed skin too large for its container");
  }
  QByteArray out;
  out.reserve(8 + compressedImage.size());
  appendInt32(out, kSkinContainerVersion);
  appendInt32(out, static_cast<std::int32_t>(compressedImage.size()));
  out.append(compressedImage.data(), compressedImage.size());
  return out;
}

QByteArray deflateSkinImage(QByteArrayView image) {
  uLongf bound = compressBound(static_cast<uLong>(image.size()));
  QByteArray out(static_cast<qsizetype>(bound), Qt::Uninitialized);
  const int rc =
      compress2(reinterpret_cast<Bytef*>(out.data()), &bound,
                reinterpret_cast<const Bytef*>(image.data()), static_cast<uLong>(image.size()), 9);
  if (rc != Z_OK) {
    throw SkinError("compression error");
  }
  out.truncate(static_cast<qsizetype>(bound));
  return out;
}

QByteArray inflateSkinImage(QByteArrayView compressed, qsizetype expectedSize) {
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) {
    throw SkinError("compression error");
  }
  zs.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(compressed.data()));
  zs.avail_in = static_cast<uInt>(compressed.size());

  // Without a known size: a skin stream inflates to roughly thirty times its size; start there
  // and grow. One byte over a known size lets zlib see the stream's end without a second buffer.
  QByteArray out;
  const qsizetype guess = expectedSize > 0 ? expectedSize + 1 : compressed.size() * 32 + 4096;
  const qsizetype capacity = std::min<qsizetype>(kMaxSkinImageSize, guess);
  out.resize(capacity);
  int rc = Z_OK;
  while (true) {
    if (zs.total_out == static_cast<uLong>(out.size())) {
      if (out.size() >= kMaxSkinImageSize) {
        inflateEnd(&zs);
        throw SkinError("skin image too large");
      }
      out.resize(std::min<qsizetype>(kMaxSkinImageSize, out.size() * 2));
    }
    zs.next_out = reinterpret_cast<Bytef*>(out.data()) + zs.total_out;
    zs.avail_out = static_cast<uInt>(out.size() - static_cast<qsizetype>(zs.total_out));
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc == Z_STREAM_END) {
      break;
    }
    // Z_BUF_ERROR with input left means the output is full; with no input left the stream
    // was cut short.
    if (rc != Z_OK && !(rc == Z_BUF_ERROR && zs.avail_out == 0)) {
      inflateEnd(&zs);
      throw SkinError("compression error");
    }
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
      inflateEnd(&zs);
      throw SkinError("compression error");
    }
  }
  out.truncate(static_cast<qsizetype>(zs.total_out));
  inflateEnd(&zs);
  return out;
}

}  // namespace vornaxel
