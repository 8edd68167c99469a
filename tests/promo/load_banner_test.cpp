#include "promo/load_banner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

#include "common/gbk_text.h"
#include "download_now.h"
#include "encoded_picture.h"
#include "promo/setting_access.h"
#include "promo/settings_file.h"
#include "test_site.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {
namespace {

using testing::fixture;
using testing::TestSite;

bool fetchSettingsFile(const std::string& productCode, const PromoPlace& place) {
  return testing::downloadNow(fromGbk(settingsFileAddress(productCode, place)),
                              settingsFilePath(place),
                              DownloadLimits::fromBuild(config::kMaxSettingsBytes))
      .ok;
}

// One banner's two steps around the download of its picture, as a showing runs them.
void loadBanner(LinkImage& banner, const std::string& keyName, const std::string& productCode,
                const PromoPlace& place) {
  const BannerAddresses addresses =
      beginBanner(banner, SettingsFile::load(settingsFilePath(place)), keyName, productCode, place);
  testing::downloadNow(fromGbk(addresses.picture), addresses.cacheFile,
                       DownloadLimits::fromBuild(config::kMaxPictureBytes), &bannerPictureRefusal);
  finishBanner(banner, addresses, place);
}

QImage solid(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// A program folder, a site serving qzv.rar and pictures, and the two banners as the window
// holds them.
class LoadBannerTest : public ::testing::Test {
 protected:
  LoadBannerTest() {
    EXPECT_TRUE(folder_.mkpath("."));
    place_ = {site_.address(), folder_.path() + "/"};
    headerBanner_.resize(227, 47);
    paneBanner_.resize(300, 113);
  }

  struct Banner {
    std::string key, picture, link;
  };
  // Publishes a settings file naming these banners, written in the stored form.
  void publish(const std::vector<Banner>& banners) {
    QTemporaryDir scratch;
    const QString file = scratch.filePath("qzv.ini");
    for (const Banner& b : banners) {
      writeSetting(file, "qzvpath", b.key, b.picture);
      writeSetting(file, "qzvlink", b.key, b.link);
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    site_.put("qzv.rar", written.readAll());
  }
  void putLocal(const QString& name, const QByteArray& bytes) {
    QFile file(folder_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray local(const QString& name) const {
    QFile file(folder_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
  }
  QStringList folderFiles() const {
    return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
  }
  static bool showsFallback(const LinkImage& banner) {
    const QImage picture = banner.currentPicture();
    if (picture.deviceIndependentSize().toSize() != banner.size()) {
      return false;
    }
    // Dark text in the top-left corner on white, and white far to the right.
    int dark = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 100; ++x) {
        dark += qGray(picture.pixel(x, y)) < 100;
      }
    }
    return dark > 20 &&
           picture.pixel(picture.width() - 1, picture.height() - 1) == qRgb(255, 255, 255);
  }

  TestSite site_;
  QTemporaryDir root_;
  // Named in characters no ANSI code page holds, as a user's folder may be: every download,
  // cached picture and settings read goes through such a name.
  QDir folder_{root_.filePath(QString::fromUtf8("数据😀"))};
  PromoPlace place_;
  LinkImage headerBanner_;
  LinkImage paneBanner_;
};

TEST_F(LoadBannerTest, NetworkPicturesAreCachedShownAndLinked) {
  site_.put("top.gif", fixture("animated.gif"));
  // Larger than the banner, with marks at the banner's top-left and bottom-right corners.
  QImage memo = solid({400, 60}, Qt::blue);
  for (const QPoint corner : {QPoint(0, 0), QPoint(290, 38)}) {
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        memo.setPixel(corner + QPoint(x, y), qRgb(255, 0, 0));
      }
    }
  }
  site_.put("pics/memo.bmp", encoded(memo, "bmp"));
  publish({{"fname1", site_.address("top.gif"), "https://maker.example/top"},
           {"fname2", site_.address("pics/memo.bmp"), "http://maker.example/memo"}});
  ASSERT_TRUE(fetchSettingsFile("qzv", place_));

  loadBanner(headerBanner_, "fname1", "qzv", place_);
  loadBanner(paneBanner_, "fname2", "qzv", place_);

  EXPECT_EQ(headerBanner_.size(), QSize(227, 48));
  EXPECT_EQ(paneBanner_.size(), QSize(300, 48));
  EXPECT_EQ(headerBanner_.url(), "https://maker.example/top");
  EXPECT_EQ(paneBanner_.url(), "http://maker.example/memo");
  EXPECT_EQ(local("fname1.gif"), fixture("animated.gif"));
  EXPECT_EQ(folderFiles(), (QStringList{"SetConfig.ini", "fname1.gif", "fname2.bmp"}));

  ASSERT_NE(headerBanner_.animation(), nullptr);
  EXPECT_TRUE(headerBanner_.animation()->isRunning());
  EXPECT_EQ(headerBanner_.animation()->frameCount(), 2);

  // Drawn at its own size from the top-left corner, clipped: neither stretched nor centred.
  const QImage shown = paneBanner_.grab().toImage();
  EXPECT_EQ(paneBanner_.currentPicture().size(), QSize(400, 60));
  ASSERT_EQ(shown.size(), QSize(300, 48));
  EXPECT_EQ(shown.pixel(2, 2), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(12, 12), qRgb(0, 0, 255));
  EXPECT_EQ(shown.pixel(295, 43), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(285, 43), qRgb(0, 0, 255));
}

TEST_F(LoadBannerTest, FailedDownloadShowsTheCachedCopyWithTheCurrentLink) {
  putLocal("fname1.bmp", encoded(solid({50, 20}, Qt::green), "bmp"));
  publish({{"fname1", site_.address("gone.bmp"), "http://maker.example/new-link"}});
  ASSERT_TRUE(fetchSettingsFile("qzv", place_));

  loadBanner(headerBanner_, "fname1", "qzv", place_);

  EXPECT_EQ(headerBanner_.currentPicture().size(), QSize(50, 20));
  EXPECT_EQ(headerBanner_.currentPicture().pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(headerBanner_.url(), "http://maker.example/new-link");
}

TEST_F(LoadBannerTest, NothingAtAllPaintsTheFallbackLinkedToTheSite) {
  site_.stop();
  EXPECT_FALSE(fetchSettingsFile("qzv", place_));

  loadBanner(headerBanner_, "fname1", "qzv", place_);
  loadBanner(paneBanner_, "fname2", "qzv", place_);

  for (const LinkImage* banner : {&headerBanner_, &paneBanner_}) {
    EXPECT_TRUE(showsFallback(*banner));
    EXPECT_EQ(banner->url().toStdString(), place_.siteBaseAddress);
  }
  EXPECT_TRUE(folderFiles().isEmpty()) << folderFiles().join(",").toStdString();
}

TEST_F(LoadBannerTest, SettingsWithoutAPictureFallBackUnlessAKeyNamedFileExists) {
  publish({{"fname1", "", "http://maker.example/1"}});
  ASSERT_TRUE(fetchSettingsFile("qzv", place_));
  // No extension: the cache name is the key name alone, which no picture class reads.
  putLocal("fname2", encoded(solid({5, 5}, Qt::red), "bmp"));

  loadBanner(headerBanner_, "fname1", "qzv", place_);
  EXPECT_TRUE(showsFallback(headerBanner_));
  EXPECT_THROW(loadBanner(paneBanner_, "fname2", "qzv", place_), BannerLoadError);
}

TEST_F(LoadBannerTest, AddressWhoseLastDotIsFollowedBySlashFallsBack) {
  site_.put("dir.d/pic", encoded(solid({5, 5}, Qt::red), "bmp"));
  publish({{"fname1", site_.address("dir.d/pic"), "http://maker.example/1"}});
  ASSERT_TRUE(fetchSettingsFile("qzv", place_));

  loadBanner(headerBanner_, "fname1", "qzv", place_);

  EXPECT_TRUE(showsFallback(headerBanner_));
  EXPECT_EQ(headerBanner_.url().toStdString(), place_.siteBaseAddress);
  EXPECT_EQ(folderFiles(), QStringList{"SetConfig.ini"});
}

// Only a cached copy can be broken: a download that is no usable picture never replaces it.
TEST_F(LoadBannerTest, CachedPictureThatCannotBeLoadedRaisesAnErrorNamingTheFile) {
  const QByteArray png = encoded(solid({20, 20}, Qt::red), "png");
  putLocal("fname1.png", png);
  site_.put("top.png", png);
  publish({{"fname1", site_.address("top.png"), "http://maker.example/1"}});
  ASSERT_TRUE(fetchSettingsFile("qzv", place_));

  try {
    loadBanner(headerBanner_, "fname1", "qzv", place_);
    FAIL() << "no error";
  } catch (const BannerLoadError& error) {
    const QString expectedFile = place_.dataFolder + "fname1.png";
    EXPECT_TRUE(QString::fromUtf8(error.what()).contains(expectedFile)) << error.what();
    EXPECT_NE(std::string(error.what()).find(".png"), std::string::npos);
  }
  // The banner is left as it was apart from its height.
  EXPECT_FALSE(headerBanner_.hasPicture());
  EXPECT_TRUE(headerBanner_.url().isEmpty());
  EXPECT_EQ(headerBanner_.height(), 48);
}

// A 2xx answer that is no picture (a web page, nothing, junk) is a failed download: the
// cached copy stays and shows; without one the fallback shows, without an error.
TEST_F(LoadBannerTest, AnswersThatAreNoPictureKeepTheCachedCopy) {
  site_.put("page.gif", "<html><body>Sorry, moved</body></html>");
  site_.put("junk.gif", QByteArray(3000, '\x7f'));
  for (const std::string path : {"page.gif", "_/status/204", "junk.gif"}) {
    SCOPED_TRACE(path);
    publish({{"fname1", site_.address(path) + (path.ends_with(".gif") ? "" : "?.gif"),
              "http://maker.example/1"}});
    ASSERT_TRUE(fetchSettingsFile("qzv", place_));

    QFile::remove(folder_.filePath("fname1.gif"));
    LinkImage fresh;
    EXPECT_NO_THROW(loadBanner(fresh, "fname1", "qzv", place_));
    EXPECT_TRUE(showsFallback(fresh));
    EXPECT_EQ(folderFiles(), QStringList{"SetConfig.ini"});

    putLocal("fname1.gif", fixture("still.gif"));
    LinkImage cached;
    EXPECT_NO_THROW(loadBanner(cached, "fname1", "qzv", place_));
    EXPECT_EQ(local("fname1.gif"), fixture("still.gif"));
    EXPECT_FALSE(cached.currentPicture().isNull());
    EXPECT_FALSE(showsFallback(cached));
    EXPECT_EQ(cached.url(), "http://maker.example/1");
  }
}

// Extension to picture class, without regard to case, and content that must match it.
TEST_F(LoadBannerTest, PictureClassComesFromTheExtension) {
  const QImage red = solid({16, 16}, Qt::red);
  const struct {
    const char* name;
    QByteArray bytes;
    bool loads;
    bool animated;
  } cases[] = {
      {"a.bmp", encoded(red, "bmp"), true, false},
      {"a.BMP", encoded(red, "bmp"), true, false},
      {"a.ico", encoded(red, "ico"), true, false},
      {"a.jpg", encoded(red, "jpeg"), true, false},
      {"a.JPEG", encoded(red, "jpeg"), true, false},
      {"a.gif", fixture("still.gif"), true, false},
      {"a.GIF", fixture("animated.gif"), true, true},
      {"a.png", encoded(red, "png"), false, false},
      {"a.emf", QByteArray(64, '\x01'), false, false},
      {"a.wmf", QByteArray(64, '\x01'), false, false},
      {"a.tif", encoded(red, "bmp"), false, false},
      {"png-inside.jpg", encoded(red, "png"), false, false},
      {"png-inside.gif", encoded(red, "png"), false, false},
      {"broken.gif", QByteArray("GIF89a\x10\x00"), false, false},
      {"empty.bmp", QByteArray(), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    site_.put(c.name, c.bytes);
    const QString extension = QString(c.name).mid(QString(c.name).lastIndexOf('.'));
    QFile::remove(folder_.filePath("fname1" + extension));  // an earlier case's picture
    publish({{"fname1", site_.address(c.name), "http://maker.example/1"}});
    ASSERT_TRUE(fetchSettingsFile("qzv", place_));
    LinkImage banner;
    banner.resize(227, 47);
    if (c.loads) {
      EXPECT_NO_THROW(loadBanner(banner, "fname1", "qzv", place_));
      EXPECT_TRUE(banner.hasPicture());
      EXPECT_EQ(banner.animation() != nullptr, c.animated);
      EXPECT_EQ(local("fname1" + extension), c.bytes);
    } else {
      // Never stored from the site; as an earlier run's copy it cannot be loaded.
      EXPECT_NO_THROW(loadBanner(banner, "fname1", "qzv", place_));
      EXPECT_TRUE(showsFallback(banner));
      EXPECT_EQ(local("fname1" + extension), "<none>");
      putLocal("fname1" + extension, c.bytes);
      LinkImage cached;
      EXPECT_THROW(loadBanner(cached, "fname1", "qzv", place_), BannerLoadError);
      EXPECT_FALSE(cached.hasPicture());
      QFile::remove(folder_.filePath("fname1" + extension));
    }
  }
}

// What an earlier run left in the banner's place, with the site out of reach.
TEST_F(LoadBannerTest, CachedEntriesAreReadWithinTheCaps) {
  publish({{"fname1", site_.address("top.gif"), "http://maker.example/1"}});
  ASSERT_TRUE(fetchSettingsFile("qzv", place_));
  site_.stop();
  const QString cache = folder_.filePath("fname1.gif");
  const auto sparse = [&](qint64 size) {
    putLocal("fname1.gif", fixture("still.gif"));
    ASSERT_TRUE(QFile::resize(cache, size));
  };

  // Not a file at all: never opened, so a FIFO does not hold the window; no picture is there.
  ASSERT_EQ(::mkfifo(QFile::encodeName(cache).constData(), 0600), 0);
  EXPECT_NO_THROW(loadBanner(headerBanner_, "fname1", "qzv", place_));
  EXPECT_TRUE(showsFallback(headerBanner_));
  ASSERT_TRUE(QFile::remove(cache));
  ASSERT_TRUE(QDir(folder_.path()).mkdir("fname1.gif"));
  EXPECT_NO_THROW(loadBanner(paneBanner_, "fname1", "qzv", place_));
  EXPECT_TRUE(showsFallback(paneBanner_));
  ASSERT_TRUE(QDir(folder_.path()).rmdir("fname1.gif"));

  // Larger than a download may be: a broken picture, refused from its size.
  sparse(qint64(1) << 30);
  LinkImage huge;
  EXPECT_THROW(loadBanner(huge, "fname1", "qzv", place_), BannerLoadError);
  EXPECT_FALSE(huge.hasPicture());

  sparse(config::kMaxPictureBytes);
  LinkImage atCap;
  EXPECT_NO_THROW(loadBanner(atCap, "fname1", "qzv", place_));
  EXPECT_FALSE(showsFallback(atCap));
  EXPECT_TRUE(atCap.hasPicture());
}

TEST_F(LoadBannerTest, CachedAnimationPlaysWithinItsBudgetElseStandsStill) {
  publish({{"fname1", site_.address("top.gif"), "http://maker.example/1"}});
  ASSERT_TRUE(fetchSettingsFile("qzv", place_));
  site_.stop();

  // Two frames of 4096 x 4096 in 23 KB: 128 MB decoded, twice the budget.
  putLocal("fname1.gif", animatedGif({4096, 4096}, {{1, 0}, {0, 0}}));
  loadBanner(headerBanner_, "fname1", "qzv", place_);
  EXPECT_EQ(headerBanner_.animation(), nullptr);
  ASSERT_EQ(headerBanner_.currentPicture().size(), QSize(4096, 4096));
  EXPECT_EQ(headerBanner_.grab().toImage().pixel(200, 40), qRgb(0, 0, 255));

  putLocal("fname1.gif", animatedGif({400, 60}, {{1, 0}, {0, 1}, {2, 3}}));
  loadBanner(paneBanner_, "fname1", "qzv", place_);
  ASSERT_NE(paneBanner_.animation(), nullptr);
  EXPECT_EQ(paneBanner_.animation()->frameCount(), 3);
  EXPECT_TRUE(paneBanner_.animation()->isRunning());
  EXPECT_EQ(paneBanner_.animation()->frameDelay(2), 30);
}

// Runs at the screen's own ratio and again under QT_SCALE_FACTOR=2 (see CMakeLists.txt).
TEST_F(LoadBannerTest, FallbackIsPaintedAtTheScreensPixelRatio) {
  headerBanner_.resize(227, 47);
  paintFallbackBanner(headerBanner_);
  const qreal ratio = headerBanner_.devicePixelRatioF();
  const QImage painted = headerBanner_.currentPicture();
  EXPECT_EQ(painted.devicePixelRatio(), ratio);
  EXPECT_EQ(painted.size(), QSize(227, 47) * ratio);
  EXPECT_TRUE(showsFallback(headerBanner_));
}

TEST_F(LoadBannerTest, FallbackDrawsOnThePictureTheBannerAlreadyHolds) {
  headerBanner_.setPicture(solid({30, 30}, Qt::blue));
  paintFallbackBanner(headerBanner_);
  const QImage painted = headerBanner_.currentPicture();
  EXPECT_EQ(painted.size(), QSize(30, 30));
  EXPECT_EQ(QColor(painted.pixel(29, 29)), QColor(Qt::blue));
}

}  // namespace
}  // namespace vornaxel::promo
