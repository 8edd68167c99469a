#include "skin/skin_loader.h"

#include <QImage>

#include <cstdlib>

#include "common/image_of_format.h"
#include "skin/byte_reader.h"
#include "skin/mask_region.h"
#include "skin/skin_container.h"
#include "skin/skin_descriptions.h"

namespace vornaxel {

namespace {

std::uint16_t uint16At(QByteArrayView data, qsizetype offset) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.data() + offset);
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::int32_t int32At(QByteArrayView data, qsizetype offset) {
  ByteReader in(data.sliced(offset));
  return in.int32("a picture header");
}

QImage decodeOptional(QByteArrayView bmp) { return bmp.isEmpty() ? QImage() : decodeSkinBmp(bmp); }

}  // namespace

QImage decodeSkinBmp(QByteArrayView bmpFile) {
  const qsizetype size = bmpFileLength(bmpFile);
  const QByteArrayView file = bmpFile.first(size);
  if (file[0] != 'B' || file[1] != 'M') throw SkinError("picture is not a BMP file");

  const std::int32_t pixelOffset = int32At(file, 10);
  const std::int32_t infoSize = int32At(file, 14);
  if (infoSize < 40 || infoSize > size - 14)
    throw SkinError("picture has a bad information header");
  const std::int64_t width = int32At(file, 18);
  const std::int64_t height = std::llabs(static_cast<std::int64_t>(int32At(file, 22)));
  const int bitsPerPixel = uint16At(file, 28);
  const std::int32_t compression = int32At(file, 30);
  if (width <= 0 || height <= 0) throw SkinError("picture has no pixels");
  if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16 &&
      bitsPerPixel != 24 && bitsPerPixel != 32) {
    throw SkinError("picture has an unsupported pixel depth");
  }
  // Only uncompressed rows (or bit-field masks over them) let us check the pixels against the
  // file size before anything is allocated.
  if (compression != 0 && compression != 3) throw SkinError("picture is compressed");
  if (pixelOffset < 14 + infoSize || pixelOffset > size) {
    throw SkinError("picture pixel offset lies outside its file");
  }
  const std::int64_t pixelBytes = size - pixelOffset;
  const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
  // Row first, so that the product below stays far from overflowing.
  if (rowBytes > pixelBytes || rowBytes * height > pixelBytes) {
    throw SkinError("picture pixels run past its file");
  }

  QImage image = readImageOfFormat(file, "bmp");
  if (image.isNull()) throw SkinError("picture cannot be decoded");
  return image;
}

SkinData buildSkinData(const SkinImageParts& image) {
  SkinData data;
  data.mainPicture = decodeOptional(image.mainBmp);
  data.inactivePicture = decodeOptional(image.inactiveBmp);
  data.maskPicture = decodeOptional(image.maskBmp);
  data.activePictures.reserve(image.activeBmps.size());
  for (QByteArrayView bmp : image.activeBmps) data.activePictures.push_back(decodeSkinBmp(bmp));

  data.text = SkinText::parse(image.text);
  const SkinText& text = data.text;
  data.version = readVersionInfo(text.sectionOrEmpty("VERSION"));
  data.formInfo = readFormInfo(text.sectionOrEmpty("FORMINFO"));
  if (!data.maskPicture.isNull()) {
    data.maskRegion = regionOfMask(data.maskPicture);
    if (!data.maskRegion.isEmpty()) {
      data.maskRepeatArea = cornerSafeRepeatArea(data.maskPicture, data.formInfo.maskRectArea);
    }
  }
  data.colors = readSkinColors(text.sectionOrEmpty("SKINCOLORS"));
  data.popupWindow = text.sectionOrEmpty("POPUPWINDOW");
  data.hintWindow = text.sectionOrEmpty("HINTWINDOW");
  for (const ObjectListEntry& entry : text.sectionOrEmpty("SKINOBJECTS").objectList()) {
    data.objects.push_back(readObject(entry, text.sectionOrEmpty(entry.name)));
  }
  for (const ObjectListEntry& entry : text.sectionOrEmpty("SKINCONTROLS").objectList()) {
    data.controls.push_back(readControl(entry, text.sectionOrEmpty(entry.name)));
  }
  return data;
}

SkinData buildSkinData(const SkinImage& image) {
  SkinImageParts parts;
  parts.version = image.version;
  parts.mainBmp = image.mainBmp;
  parts.inactiveBmp = image.inactiveBmp;
  parts.maskBmp = image.maskBmp;
  parts.activeBmps.assign(image.activeBmps.begin(), image.activeBmps.end());
  parts.text = image.text;
  // `image` outlives the build, so views into its pieces are enough.
  return buildSkinData(parts);
}

SkinData loadSkinData(QByteArrayView compressedImage, qsizetype imageSize) {
  return buildSkinData(readSkinImage(inflateSkinImage(compressedImage, imageSize)));
}

}  // namespace vornaxel
