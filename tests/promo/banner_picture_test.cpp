#include "promo/banner_picture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include "encoded_picture.h"
#include "promo/load_banner.h"
#include "promo/setting_access.h"
#include "promo/settings_file.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {
namespace {

QImage solid(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::blue);
  return image;
}

QByteArray fixtureBytes(const char* name) {
  QFile file(QStringLiteral(VORNAXEL_PROMO_TEST_DATA "/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// A small real JPEG whose frame header claims another size: the header says what decoding
// would cost, the data behind it is a few bytes.
QByteArray jpegClaiming(QSize size) {
  QByteArray bytes = encoded(solid({8, 8}), "jpeg");
  const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
  EXPECT_GT(frame, 0);
  qToBigEndian<quint16>(quint16(size.height()), bytes.data() + frame + 5);
  qToBigEndian<quint16>(quint16(size.width()), bytes.data() + frame + 7);
  return bytes;
}

QByteArray bmpClaiming(QSize size) {
  QByteArray bytes = encoded(solid({8, 8}), "bmp");
  qToLittleEndian<qint32>(size.width(), bytes.data() + 18);
  qToLittleEndian<qint32>(size.height(), bytes.data() + 22);
  return bytes;
}

QByteArray gifWithScreen(QSize size) {
  QByteArray bytes = fixtureBytes("still.gif");
  qToLittleEndian<quint16>(quint16(size.width()), bytes.data() + 6);
  qToLittleEndian<quint16>(quint16(size.height()), bytes.data() + 8);
  return bytes;
}

// Varied pixels, so that a JPEG has entropy-coded data worth cutting.
QImage gradient(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), (x * y) % 256));
    }
  }
  return image;
}

QByteArray progressiveJpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(true);
  EXPECT_TRUE(writer.write(image));
  return bytes;
}

// A JPEG carrying a whole small JPEG in a comment segment right after its start, the way a
// thumbnail rides along: the thumbnail's end marker comes long before the picture's own.
QByteArray jpegWithThumbnail(const QByteArray& jpeg) {
  const QByteArray thumbnail = encoded(gradient({8, 8}), "jpeg");
  QByteArray segment("\xFF\xFE\x00\x00", 4);
  qToBigEndian<quint16>(quint16(2 + thumbnail.size()), segment.data() + 2);
  return QByteArray(jpeg).insert(2, segment + thumbnail);
}

// Starts the peak below over from the memory in use now, so that an earlier test's peak does
// not hide this one's. False where the kernel does not offer it.
bool resetPeakResident() {
  QFile clearRefs("/proc/self/clear_refs");
  return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// The peak resident memory of this process so far, in KiB.
qint64 peakResidentKb() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return -1;
  }
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (line.startsWith("VmHWM:")) {
      return line.mid(6).trimmed().split(' ').front().toLongLong();
    }
  }
  return -1;
}

class BannerPictureTest : public ::testing::Test {
 protected:
  QString put(const QString& name, const QByteArray& bytes) {
    QFile file(folder_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  QTemporaryDir folder_;
};

TEST_F(BannerPictureTest, PicturesBeyondTheCapsAreBrokenPictures) {
  struct Case {
    const char* name;
    QString file;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"wide GIF canvas with small frames", "wide.gif", fixtureBytes("wide-canvas.gif")},
      {"GIF screen one pixel too wide", "screen.gif", gifWithScreen({4097, 16})},
      {"GIF screen one pixel too tall", "tall.gif", gifWithScreen({16, 4097})},
      {"wide GIF screen behind another signature", "odd.gif",
       gifWithScreen({14393, 60}).replace(0, 6, QByteArray("GIFa\x1E\x00", 6))},
      {"30000 x 30000 JPEG header", "bomb.jpg", jpegClaiming({30000, 30000})},
      {"30000 x 30000 BMP header", "bomb.bmp", bmpClaiming({30000, 30000})},
      {"decodable BMP one pixel too wide", "wide.bmp", encoded(solid({4097, 1}), "bmp")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = put(c.file, c.bytes);
    try {
      loadBannerPicture(file);
      ADD_FAILURE() << "loaded";
    } catch (const BannerLoadError& error) {
      EXPECT_TRUE(QString::fromUtf8(error.what()).contains(file)) << error.what();
    }
  }
}

TEST_F(BannerPictureTest, PictureJustInsideBothCapsLoads) {
  // 4096 x 4096 at 32 bits is exactly 64 MB.
  const BannerPicture picture =
      loadBannerPicture(put("edge.jpg", encoded(solid({4096, 4096}), "jpeg")));
  EXPECT_EQ(picture.still.size(), QSize(4096, 4096));
  EXPECT_TRUE(picture.frames.empty());
  const BannerPicture animation = loadBannerPicture(put("a.gif", fixtureBytes("animated.gif")));
  EXPECT_EQ(animation.frames.size(), 2u);
  EXPECT_TRUE(animation.still.isNull());
}

TEST_F(BannerPictureTest, BrokenCachedPictureStillRaisesTheError) {
  // No site to download from, so the cached copy is what loads.
  const PromoPlace place{"http://127.0.0.1:1/", folder_.path() + "/"};
  writeSetting(settingsFilePath(place), "qzvpath", "fname1", "http://127.0.0.1:1/top.gif");
  put("fname1.gif", fixtureBytes("wide-canvas.gif"));
  LinkImage banner;
  const BannerAddresses addresses = beginBanner(banner, SettingsFile::load(settingsFilePath(place)),
                                                "fname1", kProductCode, place);
  EXPECT_THROW(finishBanner(banner, addresses, place), BannerLoadError);
  EXPECT_FALSE(banner.hasPicture());
}

// A data folder named in characters no ANSI code page holds: the banners' pictures cached
// there load, and a broken one is named whole.
TEST_F(BannerPictureTest, CachedPicturesInAFolderNamedOutsideAnyCodePage) {
  const QString name = QString::fromUtf8("数据😀");
  ASSERT_TRUE(QDir(folder_.path()).mkdir(name));
  const PromoPlace place{"http://127.0.0.1:1/", folder_.filePath(name) + "/"};
  const QString settings = settingsFilePath(place);
  writeSetting(settings, "qzvpath", "fname1", "http://127.0.0.1:1/top.gif");
  writeSetting(settings, "qzvlink", "fname1", "http://maker.example/1");
  writeSetting(settings, "qzvpath", "fname2", "http://127.0.0.1:1/memo.jpg");
  put(name + "/fname1.gif", fixtureBytes("animated.gif"));
  const QString broken = put(name + "/fname2.jpg", fixtureBytes("still.gif"));

  const SettingsFile loaded = SettingsFile::load(settings);
  LinkImage header;
  const BannerAddresses top = beginBanner(header, loaded, "fname1", kProductCode, place);
  EXPECT_EQ(top.cacheFile, folder_.filePath(name + "/fname1.gif"));
  finishBanner(header, top, place);
  EXPECT_NE(header.animation(), nullptr);
  EXPECT_EQ(header.url(), "http://maker.example/1");

  LinkImage pane;
  const BannerAddresses memo = beginBanner(pane, loaded, "fname2", kProductCode, place);
  try {
    finishBanner(pane, memo, place);
    ADD_FAILURE() << "loaded";
  } catch (const BannerLoadError& error) {
    EXPECT_TRUE(QString::fromUtf8(error.what()).contains(broken)) << error.what();
  }
}

// Qt's readers show a cut GIF or JPEG as far as it goes; as a banner it is a broken picture.
TEST_F(BannerPictureTest, PicturesCutShortAreBroken) {
  const QByteArray animated = fixtureBytes("animated.gif");
  const QByteArray still = fixtureBytes("still.gif");
  const QByteArray jpeg = encoded(gradient({64, 48}), "jpeg");
  const QByteArray progressive = progressiveJpeg(gradient({64, 48}));
  const QByteArray withThumbnail = jpegWithThumbnail(jpeg);
  const struct {
    const char* name;
    QString file;
    QByteArray bytes;
  } cases[] = {
      {"animated GIF cut in its last frame", "a.gif", animated.left(animated.size() - 12)},
      {"animated GIF cut in half", "b.gif", animated.left(animated.size() / 2)},
      {"GIF without its trailer", "c.gif", still.chopped(1)},
      {"animated GIF without its trailer", "d.gif", animated.chopped(1)},
      {"JPEG cut in half", "a.jpg", jpeg.left(jpeg.size() / 2)},
      {"JPEG without its end marker", "b.jpg", jpeg.chopped(2)},
      {"progressive JPEG cut in a later scan", "c.jpg",
       progressive.left(progressive.size() * 3 / 4)},
      {"JPEG cut after its thumbnail's end marker", "d.jpg",
       withThumbnail.left(withThumbnail.size() - jpeg.size() / 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = put(c.file, c.bytes);
    EXPECT_FALSE(bannerPictureIsUsable(file));
    EXPECT_THROW(loadBannerPicture(file), BannerLoadError);
  }
}

TEST_F(BannerPictureTest, WholePicturesLoadWhateverFollowsTheirEnd) {
  const QByteArray jpeg = encoded(gradient({64, 48}), "jpeg");
  const QByteArray junk("\x00\x00\xFF\xD8 left over", 14);
  const struct {
    const char* name;
    QString file;
    QByteArray bytes;
    size_t frames;
  } cases[] = {
      {"JPEG", "a.jpg", jpeg, 0},
      {"JPEG with bytes after its end", "b.jpg", jpeg + junk, 0},
      {"progressive JPEG", "c.jpg", progressiveJpeg(gradient({64, 48})), 0},
      {"JPEG carrying a thumbnail", "d.jpg", jpegWithThumbnail(jpeg), 0},
      {"GIF with bytes after its trailer", "a.gif", fixtureBytes("still.gif") + junk, 0},
      {"animated GIF with bytes after its trailer", "b.gif", fixtureBytes("animated.gif") + junk,
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = put(c.file, c.bytes);
    try {
      const BannerPicture picture = loadBannerPicture(file);
      EXPECT_EQ(picture.frames.size(), c.frames);
      EXPECT_EQ(picture.still.isNull(), c.frames > 0);
    } catch (const BannerLoadError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

// A cached picture is held to the cap its download had, and is refused from its size.
TEST_F(BannerPictureTest, CachedFileOverThePictureCapIsRefusedUnread) {
  const QByteArray still = fixtureBytes("still.gif");
  const QString atCap = put("fname1.gif", still);
  ASSERT_TRUE(QFile::resize(atCap, config::kMaxPictureBytes));
  EXPECT_TRUE(bannerPictureIsUsable(atCap)) << "zeros after the trailer, up to the cap";
  const QString overCap = put("fname2.gif", still);
  ASSERT_TRUE(QFile::resize(overCap, config::kMaxPictureBytes + 1));
  EXPECT_FALSE(bannerPictureIsUsable(overCap));

  // A sparse gigabyte: reading it whole would raise the peak by as much.
  const QString huge = put("fname3.gif", still);
  ASSERT_TRUE(QFile::resize(huge, qint64(1) << 30));
  EXPECT_TRUE(resetPeakResident());
  const qint64 peakBefore = peakResidentKb();
  ASSERT_GT(peakBefore, 0);
  try {
    loadBannerPicture(huge);
    ADD_FAILURE() << "loaded";
  } catch (const BannerLoadError& error) {
    EXPECT_TRUE(QString::fromUtf8(error.what()).contains(huge)) << error.what();
  }
  EXPECT_LT(peakResidentKb() - peakBefore, 64 * 1024);
}

// Opening a FIFO for reading waits for a writer, which never comes here: a loader that opened
// one the ordinary way would hang this test.
TEST_F(BannerPictureTest, EntriesThatAreNoFilesAreRefusedWithoutBeingRead) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder_.filePath("fifo.gif")).constData(), 0600), 0);
  ASSERT_TRUE(QDir(folder_.path()).mkdir("folder.gif"));
  ASSERT_TRUE(QFile::link("/dev/zero", folder_.filePath("device.gif")));
  ASSERT_TRUE(QFile::link(folder_.filePath("fifo.gif"), folder_.filePath("to-fifo.jpg")));
  for (const char* name : {"fifo.gif", "folder.gif", "device.gif", "to-fifo.jpg"}) {
    SCOPED_TRACE(name);
    const QString file = folder_.filePath(name);
    EXPECT_FALSE(bannerPictureIsUsable(file));
    EXPECT_THROW(loadBannerPicture(file), BannerLoadError);
  }
}

// Every frame is decoded here, once, to the whole canvas; all of them together get the decode
// budget of one picture.
TEST_F(BannerPictureTest, AnimationIsDecodedWholeWithinTheBudget) {
  const struct {
    const char* name;
    QSize canvas;
    std::vector<GifFrame> frames;
    bool animated;
  } cases[] = {
      {"three small frames", {64, 32}, {{0, 0}, {1, 1}, {2, 5}}, true},
      {"two 4096 x 2048 frames: the budget exactly", {4096, 2048}, {{1, 10}, {0, 10}}, true},
      {"three 4096 x 2048 frames: over the budget",
       {4096, 2048},
       {{1, 10}, {0, 10}, {2, 10}},
       false},
      {"two 4096 x 4096 frames", {4096, 4096}, {{2, 0}, {0, 0}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray gif = animatedGif(c.canvas, c.frames);
    ASSERT_LE(gif.size(), config::kMaxPictureBytes);
    const BannerPicture picture = loadBannerPicture(put("a.gif", gif));
    if (!c.animated) {
      EXPECT_TRUE(picture.frames.empty());
      EXPECT_EQ(picture.still.size(), c.canvas);
      EXPECT_EQ(picture.still.pixel(0, 0), kGifColours[c.frames.front().colour]);
      continue;
    }
    ASSERT_EQ(picture.frames.size(), c.frames.size());
    EXPECT_TRUE(picture.still.isNull());
    for (size_t i = 0; i < c.frames.size(); ++i) {
      const QImage& frame = picture.frames[i].image;
      EXPECT_EQ(frame.size(), c.canvas) << i;
      EXPECT_EQ(frame.pixel(c.canvas.width() - 1, c.canvas.height() - 1),
                kGifColours[c.frames[i].colour])
          << i;
      const int fileDelayMs = c.frames[i].delayCs * 10;
      EXPECT_EQ(FrameAnimation(picture.frames).frameDelay(int(i)),
                fileDelayMs < kShortestFrameDelayMs ? kDefaultFrameDelayMs : fileDelayMs)
          << i;
    }
  }
}

}  // namespace
}  // namespace vornaxel::promo
