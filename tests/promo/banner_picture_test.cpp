#include "promo/banner_picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include "common/local_path.h"
#include "encoded_picture.h"
#include "promo/load_banner.h"
#include "promo/setting_access.h"
#include "promo/settings_file.h"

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

class BannerPictureTest : public ::testing::Test {
 protected:
  std::string put(const QString& name, const QByteArray& bytes) {
    QFile file(folder_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return toLocalPath(file.fileName());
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
    const std::string file = put(c.file, c.bytes);
    try {
      loadBannerPicture(file);
      ADD_FAILURE() << "loaded";
    } catch (const BannerLoadError& error) {
      EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
    }
  }
}

TEST_F(BannerPictureTest, PictureJustInsideBothCapsLoads) {
  // 4096 x 4096 at 32 bits is exactly 64 MB.
  const BannerPicture picture =
      loadBannerPicture(put("edge.jpg", encoded(solid({4096, 4096}), "jpeg")));
  EXPECT_EQ(picture.still.size(), QSize(4096, 4096));
  EXPECT_FALSE(picture.movie);
  const BannerPicture animation = loadBannerPicture(put("a.gif", fixtureBytes("animated.gif")));
  EXPECT_TRUE(animation.movie);
}

TEST_F(BannerPictureTest, BrokenCachedPictureStillRaisesTheError) {
  // No site to download from, so the cached copy is what loads.
  const PromoPlace place{"http://127.0.0.1:1/", toLocalPath(folder_.path() + "/")};
  writeSetting(settingsFilePath(place), "qzvpath", "fname1", "http://127.0.0.1:1/top.gif");
  put("fname1.gif", fixtureBytes("wide-canvas.gif"));
  LinkImage banner;
  const BannerAddresses addresses = beginBanner(banner, SettingsFile::load(settingsFilePath(place)),
                                                "fname1", kProductCode, place);
  EXPECT_THROW(finishBanner(banner, addresses, place), BannerLoadError);
  EXPECT_FALSE(banner.hasPicture());
}

}  // namespace
}  // namespace vornaxel::promo
