/*
 * Exercises the banner widget and the address check behind it with real mouse events, rendered
 * pixels and a running event loop. Clicks end in QDesktopServices, where OpenedAddresses takes
 * over the URL schemes, so a test sees what would have been opened while no outside program
 * starts. The animation tests hand decoded frames to the banner and then read its FrameAnimation,
 * which exists only until a still picture replaces it. The moc include at the end is needed
 * because a Q_OBJECT class is defined in this source file.
 */
#include "promo/link_image.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "promo/banner_picture.h"
#include "promo/web_address.h"
#include "test_site.h"

namespace vornaxel {
namespace {

// Stands in for the desktop: records every address it is asked to open.
class OpenedAddresses : public QObject {
  Q_OBJECT

 public:
  // Qt calls the handler by its slot name, so "open" must match the slot below. Handlers apply to
  // the whole process; the destructor gives them back so that they don't outlast the test.
  OpenedAddresses() {
    for (const char* scheme : kSchemes) {
      QDesktopServices::setUrlHandler(scheme, this, "open");
    }
  }
  ~OpenedAddresses() override {
    for (const char* scheme : kSchemes) {
      QDesktopServices::unsetUrlHandler(scheme);
    }
  }
  QStringList opened;

 public slots:
  // Fully encoded, so a space is recorded as %20 and a bar as %7C, the form in which the expected
  // addresses are written.
  void open(const QUrl& url) { opened << url.toString(QUrl::FullyEncoded); }

 private:
  // Schemes the banner must refuse are taken over too: if one got through, it would show up in
  // opened and fail the comparison instead of reaching the desktop.
  static constexpr const char* kSchemes[] = {"http",   "https",      "file", "ftp",
                                             "mailto", "javascript", "smb",  ""};
};

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHostAreOpened) {
  const struct {
    const char* address;
    bool web;
  } cases[] = {
      {"http://www.vornaxel.example/", true},
      {"https://maker.example/a?b=c#d", true},
      {"HTTP://MAKER.EXAMPLE/", true},
      {"http://127.0.0.1:8080/x", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"C:\\Windows\\System32\\calc.exe", false},
      {"javascript:alert(1)", false},
      {"mailto:a@maker.example", false},
      {"ftp://maker.example/", false},
      {"smb://server/share", false},
      {"http:///no-host", false},
      {"http:relative", false},
      {"www.vornaxel.example", false},
      // What browsers take although a strict reader refuses it.
      {"http://maker.example/a b.html", true},
      {"http://maker.example/p?q=a|b", true},
      {"http://maker.example/%zz", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(promo::isWebAddress(QString::fromUtf8(c.address)), c.web) << c.address;
  }
}

TEST(LinkImage, ShowsTheHandCursor) {
  LinkImage banner;
  EXPECT_EQ(banner.cursor().shape(), Qt::PointingHandCursor);
}

TEST(LinkImage, ClickOpensOnlyWebAddresses) {
  OpenedAddresses desktop;
  const struct {
    const char* url;
    const char* opened;  // as handed to the desktop; nullptr: not at all
  } cases[] = {
      {"http://maker.example/top", "http://maker.example/top"},
      {"https://maker.example/", "https://maker.example/"},
      {"http://maker.example/a b.html", "http://maker.example/a%20b.html"},
      {"http://maker.example/p?q=a|b", "http://maker.example/p?q=a%7Cb"},
      {"", nullptr},
      {"file:///etc/passwd", nullptr},
      {"/usr/bin/xterm", nullptr},
      {"javascript:alert(1)", nullptr},
      {"ftp://maker.example/", nullptr},
      {"file:///tmp/a b", nullptr},
  };
  for (const auto& c : cases) {
    desktop.opened.clear();
    LinkImage banner;
    banner.resize(100, 48);
    banner.show();
    banner.setUrl(QString::fromUtf8(c.url));
    // The clicked signal is expected for refused addresses as well; only the opening depends on
    // the address.
    QSignalSpy clicks(&banner, &LinkImage::clicked);
    QTest::mouseClick(&banner, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1) << c.url;
    EXPECT_EQ(desktop.opened, c.opened ? QStringList{c.opened} : QStringList{}) << c.url;
  }
}

TEST(LinkImage, OnlyALeftClickReleasedOnTheBannerCounts) {
  OpenedAddresses desktop;
  LinkImage banner;
  banner.resize(100, 48);
  banner.show();
  banner.setUrl("http://maker.example/");

  QTest::mouseClick(&banner, Qt::RightButton, {}, QPoint(10, 10));
  // Pressed inside but released at x = 150, beyond the banner's width of 100, so this is no click.
  QTest::mousePress(&banner, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(&banner, Qt::LeftButton, {}, QPoint(150, 10));
  EXPECT_TRUE(desktop.opened.isEmpty());

  // The last pixel of a 100 x 48 banner, which still belongs to it.
  QTest::mouseClick(&banner, Qt::LeftButton, {}, QPoint(99, 47));
  EXPECT_EQ(desktop.opened, QStringList{"http://maker.example/"});
}

// Smaller than the 100 x 48 banner in both directions, which the clipping check in the last test
// relies on.
QImage solid(QColor colour) {
  QImage image(40, 20, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

TEST(LinkImage, AnimationKeepsLoopingOnFramesDecodedOnce) {
  // The fixture with its loop count made "play once": the banner still loops.
  QByteArray once = testing::fixture("animated.gif");
  // The name takes 11 bytes, followed by a block size and a sub-block id, so the two bytes of the
  // loop count start at offset 13.
  const int loop = once.indexOf("NETSCAPE2.0");
  ASSERT_GT(loop, 0);
  once[loop + 13] = 1;  // loop count, little-endian
  once[loop + 14] = 0;
  QTemporaryDir folder;
  QFile file(folder.filePath("once.gif"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(once);
  // Closed before loading, so that the buffered bytes are in the file when it is read by name.
  file.close();
  promo::BannerPicture picture = promo::loadBannerPicture(file.fileName());
  ASSERT_EQ(picture.frames.size(), 2u);

  LinkImage banner;
  banner.resize(227, 48);
  banner.show();
  // The frames are moved into the banner, so from here on they are read through its animation, not
  // through picture.
  banner.setAnimation(std::move(picture.frames));
  const FrameAnimation* animation = banner.animation();
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(animation->isRunning());

  QSet<QRgb> seen;
  // A frame decoded again would be a new image: the images shown are the two decoded at load.
  QSet<qint64> images;
  int changes = 0;
  QObject::connect(animation, &FrameAnimation::frameChanged, [&] {
    ++changes;
    seen.insert(banner.grab().toImage().pixel(5, 5));
    // Copies of a QImage that share their data have the same cache key, while a fresh decode gets
    // a new one even for equal pixels.
    images.insert(banner.currentPicture().cacheKey());
  });
  // Well past a single play of the two frames, both colours have been painted.
  EXPECT_TRUE(QTest::qWaitFor([&] { return changes > 8; }, 20000)) << changes;
  EXPECT_TRUE(seen.contains(qRgb(255, 0, 0)));
  EXPECT_TRUE(seen.contains(qRgb(0, 0, 255)));
  EXPECT_EQ(images, (QSet<qint64>{animation->frameImage(0).cacheKey(),
                                  animation->frameImage(1).cacheKey()}));
  EXPECT_TRUE(animation->isRunning());
}

TEST(LinkImage, ShortFrameDelaysPlayAtTheUsualPace) {
  const struct {
    int fileDelayMs;
    int shownMs;
  } cases[] = {{-1, 100}, {0, 100}, {10, 100}, {19, 100}, {20, 20}, {70, 70}, {1500, 1500}};
  std::vector<AnimationFrame> frames;
  for (const auto& c : cases) {
    frames.push_back({solid(Qt::red), c.fileDelayMs});
  }
  LinkImage banner;
  banner.setAnimation(std::move(frames));
  ASSERT_NE(banner.animation(), nullptr);
  for (int i = 0; i < int(std::size(cases)); ++i) {
    EXPECT_EQ(banner.animation()->frameDelay(i), cases[i].shownMs) << cases[i].fileDelayMs;
  }
}

TEST(LinkImage, PictureReplacesTheAnimation) {
  LinkImage banner;
  banner.resize(100, 48);
  banner.show();
  banner.setAnimation({{solid(Qt::red), 20}, {solid(Qt::blue), 20}});
  ASSERT_NE(banner.animation(), nullptr);
  banner.setPicture(solid(Qt::green));
  EXPECT_EQ(banner.animation(), nullptr);
  // Of the two pixels read, (5, 5) lies within the 40 x 20 picture and (60, 30) outside it, though
  // still on the banner.
  const QImage shown = banner.grab().toImage();
  EXPECT_EQ(shown.pixel(5, 5), qRgb(0, 255, 0));
  // Clipped at the picture's own size, never stretched.
  EXPECT_NE(shown.pixel(60, 30), qRgb(0, 255, 0));
}

}  // namespace
}  // namespace vornaxel

#include "link_image_test.moc"
