#include "promo/link_image.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "promo/web_address.h"
#include "test_site.h"

namespace vornaxel {
namespace {

// Stands in for the desktop: records every address it is asked to open.
class OpenedAddresses : public QObject {
  Q_OBJECT

 public:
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
  void open(const QUrl& url) { opened << url.toString(QUrl::FullyEncoded); }

 private:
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
  QTest::mousePress(&banner, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(&banner, Qt::LeftButton, {}, QPoint(150, 10));
  EXPECT_TRUE(desktop.opened.isEmpty());

  QTest::mouseClick(&banner, Qt::LeftButton, {}, QPoint(99, 47));
  EXPECT_EQ(desktop.opened, QStringList{"http://maker.example/"});
}

TEST(LinkImage, AnimationKeepsLoopingAndPaintsItsFrames) {
  LinkImage banner;
  banner.resize(227, 48);
  banner.show();
  // Built from the fixture with its loop count made "play once": the banner still loops.
  QByteArray once = testing::fixture("animated.gif");
  const int loop = once.indexOf("NETSCAPE2.0");
  ASSERT_GT(loop, 0);
  once[loop + 13] = 1;  // loop count, little-endian
  once[loop + 14] = 0;
  auto* data = new QBuffer;
  data->setData(once);
  auto movie = std::make_unique<QMovie>(data, "gif");
  data->setParent(movie.get());
  banner.setAnimation(std::move(movie));

  QSet<QRgb> seen;
  int frames = 0;
  QObject::connect(banner.animation(), &QMovie::frameChanged, [&] {
    ++frames;
    seen.insert(banner.grab().toImage().pixel(5, 5));
  });
  // Two frames; well past a single play of them, both colours have been painted.
  EXPECT_TRUE(QTest::qWaitFor([&] { return frames > 8; }, 20000)) << frames;
  EXPECT_TRUE(seen.contains(qRgb(255, 0, 0)));
  EXPECT_TRUE(seen.contains(qRgb(0, 0, 255)));
  EXPECT_EQ(banner.animation()->state(), QMovie::Running);
}

}  // namespace
}  // namespace vornaxel

#include "link_image_test.moc"
