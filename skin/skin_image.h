#pragma once

// The skin image (the inflated container): version, optional main, inactive and mask
// pictures, the active pictures and the skin text. Pictures stay BMP files here; decoding
// them is the loader's job.

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <vector>

namespace vornaxel {

inline constexpr std::int32_t kSkinImageVersion = 3;

struct SkinImage {
  std::int32_t version = kSkinImageVersion;
  // Complete BMP files; empty means the picture is absent (presence byte 1).
  QByteArray mainBmp;
  QByteArray inactiveBmp;
  QByteArray maskBmp;
  std::vector<QByteArray> activeBmps;
  // The INI skin text, 8-bit, lines ending in CR LF.
  QByteArray text;
};

// Splits an image. Throws SkinError for a version of 4 or above, a presence byte other than
// 0 or 1, a BMP whose size field is below its headers or past the data, a negative picture
// count or one the remaining data cannot hold, and data that ends inside a field. The two
// extra pictures of a version 2 image are read and dropped.
SkinImage readSkinImage(QByteArrayView image);

// Writes `image` as read above; always writes version 3 whatever `image.version` says.
QByteArray writeSkinImage(const SkinImage& image);

// The length of the BMP file at the start of `data`, from its file header. Throws SkinError
// when the size is below the 54 bytes of its headers or past the end of `data`.
qsizetype bmpFileLength(QByteArrayView data);

}  // namespace vornaxel
