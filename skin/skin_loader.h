#pragma once

// From bytes to a loaded skin: inflate, split, decode the pictures, parse the text, build
// the descriptions.

#include <QByteArrayView>
#include <memory>

#include "skin/skin_image.h"
#include "skin/skin_model.h"

namespace vornaxel {

// Builds the whole model from the pieces of an image. Throws SkinError for a BMP that
// cannot be decoded or whose pixels its file does not hold. The model holds decoded copies
// of the pictures and nothing of `image`'s bytes.
SkinData buildSkinData(const SkinImageParts& image);
SkinData buildSkinData(const SkinImage& image);

// Inflates `compressedImage` (the N bytes of a container) and builds the model. Throws
// SkinError with a clear message for any fault. `imageSize`: see inflateSkinImage.
SkinData loadSkinData(QByteArrayView compressedImage, qsizetype imageSize = 0);

}  // namespace vornaxel
