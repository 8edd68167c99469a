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

// An image to write, each piece holding its own bytes.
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

// An image as read: every piece is a view into the image's bytes, which it holds on to, so
// reading copies none of the pictures (about a megabyte for a whole skin, touched page by page
// at start-up) and the pieces stay valid for as long as this object or a copy of it lives.
struct SkinImageParts {
  std::int32_t version = kSkinImageVersion;
  // Complete BMP files; empty means the picture is absent.
  QByteArrayView mainBmp;
  QByteArrayView inactiveBmp;
  QByteArrayView maskBmp;
  std::vector<QByteArrayView> activeBmps;
  QByteArrayView text;

 private:
  friend SkinImageParts readSkinImage(QByteArray image);
  // Shared with the caller's array, not copied; never written, so its bytes never move.
  QByteArray bytes_;
};

// Splits an image. Throws SkinError for a version of 4 or above, a presence byte other than
// 0 or 1, a BMP whose size field is below its headers or past the data, a negative picture
// count or one the remaining data cannot hold, and data that ends inside a field. The two
// extra pictures of a version 2 image are read and dropped.
SkinImageParts readSkinImage(QByteArray image);

// Writes `image` as read above; always writes version 3 whatever `image.version` says.
QByteArray writeSkinImage(const SkinImage& image);

// The length of the BMP file at the start of `data`, from its file header. Throws SkinError
// when the size is below the 54 bytes of its headers or past the end of `data`.
qsizetype bmpFileLength(QByteArrayView data);

}  // namespace vornaxel
