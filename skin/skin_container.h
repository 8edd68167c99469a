#pragma once

// The skin container: a version, a length N and N bytes of zlib stream holding the skin
// image. Integers are little-endian, signed 32-bit.

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>

namespace vornaxel {

inline constexpr std::int32_t kSkinContainerVersion = 3;

// Never inflate more than this: a zlib stream can expand a thousandfold, and no skin needs
// more than a few megabytes.
inline constexpr qsizetype kMaxSkinImageSize = 64 * 1024 * 1024;

// The compressed image held by `container`. A container version above 3 holds no skin and
// gives an empty result. Throws SkinError when the container is shorter than its header,
// N is negative, or N runs past the data. Bytes after the N bytes are ignored.
QByteArray readSkinContainer(QByteArrayView container);
// The same as a view into `container`, for a container that outlives its use.
QByteArrayView skinContainerImage(QByteArrayView container);

// A version 3 container around an already compressed image.
QByteArray writeSkinContainer(QByteArrayView compressedImage);

// zlib stream at level 9 (starts with 78 DA).
QByteArray deflateSkinImage(QByteArrayView image);

// Inflates a whole zlib stream. Throws SkinError("compression error") for a damaged or
// truncated stream, and SkinError for an image above kMaxSkinImageSize. `expectedSize`, when
// known (the embedded skin's is counted at build time), sizes the buffer once; a stream that
// turns out larger still inflates whole.
QByteArray inflateSkinImage(QByteArrayView compressed, qsizetype expectedSize = 0);

// Inflates a whole zlib stream into `out`, which holds `capacity` bytes, and returns the
// image's size; nullopt when the image does not fit (nothing else is wrong then). zlib sees
// a stream's end only with space left over: give a byte more than the image needs. Throws as
// inflateSkinImage does for a damaged or truncated stream.
std::optional<qsizetype> inflateSkinImageInto(QByteArrayView compressed, char* out,
                                              qsizetype capacity);

}  // namespace vornaxel
