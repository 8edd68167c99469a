#pragma once

// Banner pictures are loaded by their file name's extension, from a short list of formats,
// the way the design's picture class did: no guessing from the content, so a PNG stays a PNG
// that does not load, whatever its name says.

#include <QImage>
#include <QImageReader>
#include <QString>
#include <stdexcept>
#include <vector>

#include "promo/frame_animation.h"

namespace vornaxel::promo {

// A picture that cannot be loaded; what() is UTF-8 and names the file and the reason.
class BannerLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Caps on a picture's canvas (each side) and on the memory one decoded frame needs; a picture
// beyond either is a broken picture. A GIF is measured by its logical screen. All the frames
// of an animation together get the same memory: one beyond it shows its first frame, still.
inline constexpr int kBannerPictureMaxSide = 4096;
inline constexpr int kBannerPictureMaxDecodeMb = 64;

// Qt's image readers refuse, process-wide, any picture whose decoding would need more memory
// than one banner frame may take, so that a picture whose size its header does not tell is
// still bounded. Called once at start, before any picture is read.
inline void limitImageAllocation() { QImageReader::setAllocationLimit(kBannerPictureMaxDecodeMb); }

struct BannerPicture {
  QImage still;                        // set when the picture shows still
  std::vector<AnimationFrame> frames;  // set instead for a GIF of several frames, all decoded
};

// Extensions, without regard to case: bmp, ico, emf, wmf, gif,
// jpg, jpeg. Throws BannerLoadError for any other extension, for a format this platform has no
// reader for (emf, wmf here), for a file that is not a regular file or is larger than a
// picture download may be (refused before it is read), for a picture beyond the caps above, for
// content that does not decode as the extension says and for a GIF or JPEG cut short.
BannerPicture loadBannerPicture(const QString& path);

// Why loadBannerPicture would not load `path`, or empty when it would: the check a downloaded
// picture passes before it replaces the cached copy.
QString bannerPictureRefusal(const QString& path);
inline bool bannerPictureIsUsable(const QString& path) {
  return bannerPictureRefusal(path).isEmpty();
}

}  // namespace vornaxel::promo
