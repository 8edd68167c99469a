// libFuzzer target over the banner pictures, through the loading path the window uses, caps
// included. The input is a picture file; its name's extension follows its first bytes, so each
// reader gets inputs shaped for it. A BannerLoadError is the expected answer to a bad picture;
// a picture that loads must lie within the caps, and an animation's frames within its budget.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "promo/banner_picture.h"

using namespace vornaxel;
using namespace vornaxel::promo;

namespace {

QTemporaryDir* folder = nullptr;

const char* extensionFor(const QByteArray& bytes) {
  if (bytes.startsWith("GIF")) return "gif";
  if (bytes.startsWith("\xFF\xD8")) return "jpg";
  if (bytes.startsWith("BM")) return "bmp";
  return "ico";
}

bool withinCaps(QSize size) {
  return size.width() <= kBannerPictureMaxSide && size.height() <= kBannerPictureMaxSide;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The image reader plugins and the animation's pixmaps need the application (offscreen).
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  limitImageAllocation();
  folder = new QTemporaryDir;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString path = folder->filePath(QStringLiteral("fname1.") + extensionFor(bytes));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
      std::abort();
    }
  }
  try {
    BannerPicture picture = loadBannerPicture(path);
    if (!withinCaps(picture.still.size())) std::abort();
    qint64 animationBytes = 0;
    for (const AnimationFrame& frame : picture.frames) {
      if (frame.image.isNull() || !withinCaps(frame.image.size())) std::abort();
      animationBytes += frame.image.sizeInBytes();
    }
    if (animationBytes > qint64(kBannerPictureMaxDecodeMb) * 1024 * 1024) std::abort();
    if (picture.frames.size() == 1 || (picture.frames.empty() == picture.still.isNull())) {
      std::abort();
    }
  } catch (const BannerLoadError&) {
  }
  QFile::remove(path);
  return 0;
}
