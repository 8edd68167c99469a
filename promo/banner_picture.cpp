#include "promo/banner_picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "common/local_path.h"
#include "promo/settings_file.h"

namespace vornaxel::promo {

namespace {

// Extension (lower case, no dot) to the reader's format name.
QByteArray readerFormatFor(const QByteArray& extension) {
  if (extension == "jpg" || extension == "jpeg") {
    return "jpeg";
  }
  if (extension == "bmp" || extension == "ico" || extension == "gif" || extension == "emf" ||
      extension == "wmf") {
    return extension;
  }
  return {};
}

[[noreturn]] void fail(const QString& path, const QString& reason) {
  throw BannerLoadError(
      QStringLiteral("无法加载横幅图片“%1”：%2").arg(path, reason).toUtf8().toStdString());
}

// A GIF's frames are drawn onto its logical screen, whatever size the frames themselves have,
// so the screen is what a showing costs. The GIF reader takes bytes 6 to 9 for the screen
// whatever the signature before them says. Empty when the bytes are too short to hold one.
QSize gifLogicalScreen(const QByteArray& data) {
  if (data.size() < 10) {
    return {};
  }
  const auto byteAt = [&](int i) { return static_cast<unsigned char>(data[i]); };
  return {byteAt(6) | (byteAt(7) << 8), byteAt(8) | (byteAt(9) << 8)};
}

bool withinCaps(const QSize& size) {
  if (size.width() > kBannerPictureMaxSide || size.height() > kBannerPictureMaxSide) {
    return false;
  }
  // Every frame is decoded into 32-bit pixels.
  const qint64 bytes = qint64(size.width()) * size.height() * 4;
  return bytes <= qint64(kBannerPictureMaxDecodeMb) * 1024 * 1024;
}

[[noreturn]] void failTooLarge(const QString& path, const QSize& size) {
  fail(path, QStringLiteral("图片过大（%1 × %2 像素，上限为边长 %3 像素、解码 %4 MB）")
                 .arg(size.width())
                 .arg(size.height())
                 .arg(kBannerPictureMaxSide)
                 .arg(kBannerPictureMaxDecodeMb));
}

}  // namespace

BannerPicture loadBannerPicture(const std::string& file) {
  const QString path = fromLocalPath(file);
  const QByteArray extension = QByteArray::fromStdString(fileNameExtension(file)).toLower();
  const QByteArray format = readerFormatFor(extension.mid(1));
  if (format.isEmpty()) {
    fail(path, QStringLiteral("不支持的图片类型“%1”").arg(QString::fromLocal8Bit(extension)));
  }
  if (!QImageReader::supportedImageFormats().contains(format)) {
    fail(path, QStringLiteral("本平台无法读取 %1 图片").arg(QString::fromLatin1(format)));
  }

  QFile source(path);
  if (!source.open(QIODevice::ReadOnly)) {
    fail(path, source.errorString());
  }
  const QByteArray data = source.readAll();

  QBuffer probeData;
  probeData.setData(data);
  // Also holds for the animation's own reader, which decodes every frame again.
  QImageReader::setAllocationLimit(kBannerPictureMaxDecodeMb);
  QImageReader reader(&probeData, format);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  // A banner is 48 px high: a picture larger than the caps is refused from its header, before
  // anything is decoded.
  if (const QSize size = reader.size(); size.isValid() && !withinCaps(size)) {
    failTooLarge(path, size);
  }
  if (format == "gif") {
    if (const QSize screen = gifLogicalScreen(data); !withinCaps(screen)) {
      failTooLarge(path, screen);
    }
  }
  const int frames = reader.imageCount();
  QImage first = reader.read();
  if (first.isNull()) {
    fail(path, QStringLiteral("图片内容无法按 %1 格式读取（%2）")
                   .arg(QString::fromLatin1(format), reader.errorString()));
  }
  // A header the reader could not size beforehand still decodes under the allocation limit.
  if (!withinCaps(first.size())) {
    failTooLarge(path, first.size());
  }

  BannerPicture picture;
  if (format == "gif" && frames > 1) {
    auto* buffer = new QBuffer;
    buffer->setData(data);
    picture.movie = std::make_unique<QMovie>(buffer, format);
    buffer->setParent(picture.movie.get());
    picture.movie->setCacheMode(QMovie::CacheNone);
  } else {
    picture.still = std::move(first);
  }
  return picture;
}

bool bannerPictureIsUsable(const std::string& file) {
  try {
    loadBannerPicture(file);
    return true;
  } catch (const BannerLoadError&) {
    return false;
  }
}

}  // namespace vornaxel::promo
