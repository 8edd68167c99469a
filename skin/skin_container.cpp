#include "skin/skin_container.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <utility>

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

namespace {

// One inflation, fed output space by `grow` whenever the space given so far is full: `grow`
// returns the new output start and the space after it, or no space to stop. Returns
// whether the stream ended; the bytes written are zs.total_out.
template <typename Grow>
bool inflateWhole(QByteArrayView compressed, z_stream& zs, Grow grow) {
  zs.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(compressed.data()));
  zs.avail_in = static_cast<uInt>(compressed.size());
  while (true) {
    if (zs.avail_out == 0) {
      const auto [start, space] = grow();
      if (space == 0) return false;
      zs.next_out = reinterpret_cast<Bytef*>(start) + zs.total_out;
      zs.avail_out = static_cast<uInt>(space);
    }
    const int rc = inflate(&zs, Z_NO_FLUSH);
    if (rc == Z_STREAM_END) return true;
    // Z_BUF_ERROR with input left means the output is full; with no input left the stream
    // was cut short.
    if (rc != Z_OK && !(rc == Z_BUF_ERROR && zs.avail_out == 0)) {
      throw SkinError("compression error");
    }
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
      throw SkinError("compression error");
    }
  }
}

// Ends the stream however the inflation leaves.
struct InflateStream {
  z_stream zs{};
  InflateStream() {
    if (inflateInit(&zs) != Z_OK) throw SkinError("compression error");
  }
  ~InflateStream() { inflateEnd(&zs); }
  InflateStream(const InflateStream&) = delete;
  InflateStream& operator=(const InflateStream&) = delete;
};

}  // namespace

QByteArray inflateSkinImage(QByteArrayView compressed, qsizetype expectedSize) {
  InflateStream stream;
  // Without a known size: a skin stream inflates to roughly thirty times its size; start there
  // and grow. One byte over a known size lets zlib see the stream's end without a second buffer.
  QByteArray out;
  const qsizetype guess = expectedSize > 0 ? expectedSize + 1 : compressed.size() * 32 + 4096;
  const auto grow = [&]() -> std::pair<char*, qsizetype> {
    const qsizetype written = static_cast<qsizetype>(stream.zs.total_out);
    if (out.isEmpty()) {
      out.resize(std::min<qsizetype>(kMaxSkinImageSize, guess));
    } else if (out.size() >= kMaxSkinImageSize) {
      throw SkinError("skin image too large");
    } else {
      out.resize(std::min<qsizetype>(kMaxSkinImageSize, out.size() * 2));
    }
    return {out.data(), out.size() - written};
  };
  inflateWhole(compressed, stream.zs, grow);
  out.truncate(static_cast<qsizetype>(stream.zs.total_out));
  return out;
}

std::optional<qsizetype> inflateSkinImageInto(QByteArrayView compressed, char* out,
                                              qsizetype capacity) {
  InflateStream stream;
  bool given = false;
  const auto grow = [&]() -> std::pair<char*, qsizetype> {
    if (given) return {out, 0};
    given = true;
    return {out, capacity};
  };
  if (!inflateWhole(compressed, stream.zs, grow)) return std::nullopt;
  return static_cast<qsizetype>(stream.zs.total_out);
}

}  // namespace vornaxel
