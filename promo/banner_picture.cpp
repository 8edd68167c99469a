#include "promo/banner_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "promo/settings_file.h"
#include "vornaxel/config.h"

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
  throw BannerLoadError(QCoreApplication::translate("vornaxel::BannerPicture",
                                                    "Cannot load the banner picture “%1”: %2")
                            .arg(path, reason)
                            .toUtf8()
                            .toStdString());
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

constexpr qint64 kDecodeBudgetBytes = qint64(kBannerPictureMaxDecodeMb) * 1024 * 1024;

bool withinCaps(const QSize& size) {
  if (size.width() > kBannerPictureMaxSide || size.height() > kBannerPictureMaxSide) {
    return false;
  }
  // Every frame is decoded into 32-bit pixels.
  return qint64(size.width()) * size.height() * 4 <= kDecodeBudgetBytes;
}

[[noreturn]] void failTooLarge(const QString& path, const QSize& size) {
  fail(path, QCoreApplication::translate(
                 "vornaxel::BannerPicture",
                 "The picture is too large (%1 × %2 pixels; at most %3 pixels a side and %4 MB "
                 "decoded)")
                 .arg(size.width())
                 .arg(size.height())
                 .arg(kBannerPictureMaxSide)
                 .arg(kBannerPictureMaxDecodeMb));
}

[[noreturn]] void failCut(const QString& path, const QByteArray& format) {
  fail(path, QCoreApplication::translate(
                 "vornaxel::BannerPicture",
                 "The %1 picture is incomplete: the file ends before the picture does")
                 .arg(QString::fromLatin1(format)));
}

[[noreturn]] void failNotAFile(const QString& path) {
  fail(path, QCoreApplication::translate("vornaxel::BannerPicture", "not a regular file"));
}

// A cached picture is read with the cap its download had: a larger file is no picture this
// program stored, and is refused from its size. Anything but a regular file is refused before
// it is read, and opened, if at all, without waiting: opening a FIFO for reading blocks until
// a writer comes, and a device may never end.
QByteArray readPictureFile(const QString& path) {
  if (const QFileInfo info(path); info.exists() && !info.isFile()) {
    failNotAFile(path);
  }
  QFile source;
#ifdef Q_OS_UNIX
  // The entry may change between the look above and the open: the open does not wait, and the
  // descriptor is what is checked.
  const int descriptor =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    fail(path, qt_error_string(errno));
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    failNotAFile(path);
  }
  if (!source.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    fail(path, source.errorString());
  }
#else
  source.setFileName(path);
  if (!source.open(QIODevice::ReadOnly)) {
    fail(path, source.errorString());
  }
#endif
  const auto failOversized = [&](qint64 size) {
    fail(path,
         QCoreApplication::translate("vornaxel::BannerPicture",
                                     "The file is too large (%1 bytes; a picture may have %2)")
             .arg(size)
             .arg(config::kMaxPictureBytes));
  };
  if (source.size() > config::kMaxPictureBytes) {
    failOversized(source.size());
  }
  // One byte more than the cap tells a file that grew since its size was taken.
  QByteArray data = source.read(config::kMaxPictureBytes + 1);
  if (data.size() > config::kMaxPictureBytes) {
    failOversized(data.size());
  }
  if (source.error() != QFileDevice::NoError) {
    fail(path, source.errorString());
  }
  return data;
}

// Qt's decoders take a cut GIF or JPEG for a whole one: the GIF reader stops quietly where the
// data ends, and the JPEG library fills the missing part with grey and only warns, on a message
// channel shared by the whole process (a handler installed around the decode would also catch,
// and be raced by, other threads' messages). So the file's own structure is walked instead: a
// whole picture reaches its end marker. Trailing bytes after it are accepted, as browsers do.

// The number of images in a GIF whose blocks reach its trailer; -1 when the data ends first.
// A block that is none of a GIF's ends the picture like the trailer, as browsers take it.
int gifImagesBeforeTrailer(const QByteArray& data) {
  const qsizetype size = data.size();
  const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(data[i]); };
  const auto colourTableBytes = [](unsigned char flags) {
    return (flags & 0x80) != 0 ? 3 * (qsizetype(1) << ((flags & 0x07) + 1)) : 0;
  };
  if (size < 13) {
    return -1;
  }
  qsizetype at = 13 + colourTableBytes(byteAt(10));
  // Data sub-blocks: a length byte, that many bytes, up to a zero length.
  const auto skipSubBlocks = [&] {
    while (at < size) {
      const int length = byteAt(at++);
      if (length == 0) {
        return true;
      }
      at += length;
    }
    return false;
  };
  int images = 0;
  while (at < size) {
    switch (byteAt(at++)) {
      case 0x21:  // extension: a label, then sub-blocks
        ++at;
        if (!skipSubBlocks()) {
          return -1;
        }
        break;
      case 0x2C:  // image: a descriptor, its colour table, the LZW code size, then sub-blocks
        if (at + 9 > size) {
          return -1;
        }
        at += 9 + colourTableBytes(byteAt(at + 8)) + 1;
        if (!skipSubBlocks()) {
          return -1;
        }
        ++images;
        break;
      default:  // 0x3B, the trailer, or a stray byte
        return images;
    }
  }
  return -1;
}

// True when a JPEG's markers reach its end-of-image marker. Segments are skipped by their
// length, so the end marker of a thumbnail held in an Exif segment does not count; entropy-coded
// data is scanned for the next marker. Bytes before a marker are skipped, as the JPEG library
// does.
bool jpegReachesItsEnd(const QByteArray& data) {
  const qsizetype size = data.size();
  const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(data[i]); };
  if (size < 2 || byteAt(0) != 0xFF || byteAt(1) != 0xD8) {
    return false;
  }
  qsizetype at = 2;
  for (;;) {
    while (at < size && byteAt(at) != 0xFF) {
      ++at;
    }
    while (at < size && byteAt(at) == 0xFF) {  // fill bytes
      ++at;
    }
    if (at >= size) {
      return false;
    }
    const int marker = byteAt(at++);
    if (marker == 0xD9) {
      return true;
    }
    if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01 || marker == 0x00) {
      continue;  // markers without a segment
    }
    if (at + 2 > size) {
      return false;
    }
    const int length = (byteAt(at) << 8) | byteAt(at + 1);
    if (length < 2) {
      return false;
    }
    at += length;
    if (marker == 0xDA) {
      // A scan's data runs to the next marker that is neither a stuffed 0xFF nor a restart.
      for (; at + 1 < size; ++at) {
        if (byteAt(at) == 0xFF) {
          const int next = byteAt(at + 1);
          if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) {
            break;
          }
        }
      }
    }
  }
}

}  // namespace

BannerPicture loadBannerPicture(const QString& path) {
  const QString extension = pathExtension(path).toLower();
  const QByteArray format = readerFormatFor(extension.mid(1).toUtf8());
  if (format.isEmpty()) {
    fail(path,
         QCoreApplication::translate("vornaxel::BannerPicture", "Unsupported picture type “%1”")
             .arg(extension));
  }
  if (!QImageReader::supportedImageFormats().contains(format)) {
    fail(path, QCoreApplication::translate("vornaxel::BannerPicture",
                                           "This platform cannot read %1 pictures")
                   .arg(QString::fromLatin1(format)));
  }

  const QByteArray data = readPictureFile(path);

  QBuffer probeData;
  probeData.setData(data);
  probeData.open(QIODevice::ReadOnly);
  QImageReader reader(&probeData, format);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  // A banner is 48 px high: a picture larger than the caps is refused from its header, before
  // anything is decoded.
  if (const QSize size = reader.size(); size.isValid() && !withinCaps(size)) {
    failTooLarge(path, size);
  }
  int frames = 1;
  if (format == "gif") {
    if (const QSize screen = gifLogicalScreen(data); !withinCaps(screen)) {
      failTooLarge(path, screen);
    }
    frames = gifImagesBeforeTrailer(data);
  }
  QImage first = reader.read();
  if (first.isNull()) {
    fail(path, QCoreApplication::translate("vornaxel::BannerPicture",
                                           "The picture cannot be read as %1 (%2)")
                   .arg(QString::fromLatin1(format), reader.errorString()));
  }
  if (frames < 0 || (format == "jpeg" && !jpegReachesItsEnd(data))) {
    failCut(path, format);
  }
  // A header the reader could not size beforehand still decodes under the allocation limit
  // (limitImageAllocation).
  if (!withinCaps(first.size())) {
    failTooLarge(path, first.size());
  }

  BannerPicture picture;
  // Each GIF frame decodes to the whole canvas. An animation whose frames together would pass
  // the budget shows its first frame, still; its other frames' blocks were walked to the
  // trailer above, which is what tells a cut file.
  if (frames <= 1 || first.sizeInBytes() * frames > kDecodeBudgetBytes) {
    picture.still = std::move(first);
    return picture;
  }
  picture.frames.reserve(frames);
  qint64 decodedBytes = first.sizeInBytes();
  picture.frames.push_back({std::move(first), reader.nextImageDelay()});
  while (int(picture.frames.size()) < frames) {
    QImage next = reader.read();
    if (next.isNull()) {
      fail(path, QCoreApplication::translate("vornaxel::BannerPicture",
                                             "Frame %1 of the animation cannot be read (%2)")
                     .arg(picture.frames.size() + 1)
                     .arg(reader.errorString()));
    }
    if (!withinCaps(next.size())) {
      failTooLarge(path, next.size());
    }
    decodedBytes += next.sizeInBytes();
    if (decodedBytes > kDecodeBudgetBytes) {
      // A frame larger than the first: the measure above did not hold.
      QImage still = std::move(picture.frames.front().image);
      picture.frames.clear();
      picture.still = std::move(still);
      return picture;
    }
    picture.frames.push_back({std::move(next), reader.nextImageDelay()});
  }
  return picture;
}

QString bannerPictureRefusal(const QString& path) {
  try {
    loadBannerPicture(path);
    return {};
  } catch (const BannerLoadError& error) {
    return QString::fromUtf8(error.what());
  }
}

}  // namespace vornaxel::promo
