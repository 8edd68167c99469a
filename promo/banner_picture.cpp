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
  QImageReader reader(&probeData, format);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  const int frames = reader.imageCount();
  QImage first = reader.read();
  if (first.isNull()) {
    fail(path, QStringLiteral("图片内容无法按 %1 格式读取（%2）")
                   .arg(QString::fromLatin1(format), reader.errorString()));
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
