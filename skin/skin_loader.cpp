/*
 * Carries a skin from compressed bytes to a complete SkinData. loadSkinData inflates,
 * readSkinImage splits the result into views, and buildSkinData decodes the pictures, parses the
 * text and builds the descriptions from its sections. Errors leave as exceptions, so no half-built
 * model is returned.
 */
#include "skin/skin_loader.h"

#include <QImage>

#include <iterator>
#include <optional>

#include "common/large_block.h"
#include "skin/mask_region.h"
#include "skin/skin_container.h"
#include "skin/skin_descriptions.h"
#include "skin/skin_pictures.h"

namespace vornaxel {

SkinData buildSkinData(const SkinImageParts& image) {
  SkinData data;
  // The three optional pictures go first, even when empty, so that results 0 to 2 have fixed
  // meanings and the active pictures start at 3. Decoding them in one call lets them share a
  // memory block.
  std::vector<QByteArrayView> bmps{image.mainBmp, image.inactiveBmp, image.maskBmp};
  bmps.insert(bmps.end(), image.activeBmps.begin(), image.activeBmps.end());
  std::vector<QImage> pictures = decodeSkinBmps(bmps);
  data.mainPicture = std::move(pictures[0]);
  data.inactivePicture = std::move(pictures[1]);
  data.maskPicture = std::move(pictures[2]);
  data.activePictures.assign(std::make_move_iterator(pictures.begin() + 3),
                             std::make_move_iterator(pictures.end()));

  data.text = SkinText::parse(image.text);
  const SkinText& text = data.text;
  data.version = readVersionInfo(text.sectionOrEmpty("VERSION"));
  data.formInfo = readFormInfo(text.sectionOrEmpty("FORMINFO"));
  // Depends on both the decoded mask and formInfo, so it follows them. Without a mask, region and
  // repeat area stay empty.
  if (!data.maskPicture.isNull()) {
    data.maskRegion = regionOfMask(data.maskPicture);
    if (!data.maskRegion.isEmpty()) {
      data.maskRepeatArea = cornerSafeRepeatArea(data.maskPicture, data.formInfo.maskRectArea);
    }
  }
  data.colors = readSkinColors(text.sectionOrEmpty("SKINCOLORS"));
  data.popupWindow = text.sectionOrEmpty("POPUPWINDOW");
  data.hintWindow = text.sectionOrEmpty("HINTWINDOW");
  // The list gives names and kinds; each name is also the section holding that entry's keys. A
  // name without a section still gives an entry, filled with defaults.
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
  // A known size allows inflating straight into one block. The strict upper bound keeps imageSize
  // + 1 within kMaxSkinImageSize.
  if (imageSize > 0 && imageSize < kMaxSkinImageSize) {
    // A megabyte written once and read once: in a block of its own it costs a page fault or
    // two rather than hundreds. The model keeps nothing of it.
    const LargeBlock block(static_cast<std::size_t>(imageSize) + 1);
    if (const std::optional<qsizetype> size =
            inflateSkinImageInto(compressedImage, block.data(), imageSize + 1)) {
      // fromRawData wraps the block without copying, so the block must outlive the build; it does,
      // as the model is complete before the block's scope ends.
      return buildSkinData(readSkinImage(QByteArray::fromRawData(block.data(), *size)));
    }
  }
  // Reached when no usable size was given or the direct inflation returned nothing.
  return buildSkinData(readSkinImage(inflateSkinImage(compressedImage, imageSize)));
}

}  // namespace vornaxel
