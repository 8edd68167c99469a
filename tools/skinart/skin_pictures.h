#pragma once

#include <QImage>
#include <functional>
#include <vector>

namespace vornaxel::skinart {

// One picture of the skin as the skin's picture table gives it, with the code that draws it.
struct SkinPicture {
  const char* file;
  std::function<QImage()> draw;
  int width;
  int height;
  int bitsPerPixel;
  qint64 bytes;
};

// In image order: main, mask, then the eight active pictures.
const std::vector<SkinPicture>& skinPictures();

}  // namespace vornaxel::skinart
