// The banner steps as the window's show handler drives them: a real window, a real site.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "app/main_window.h"
#include "promo/link_image.h"
#include "promo/network_downloads.h"
#include "promo/network_module.h"
#include "promo/promotion_refresh.h"
#include "promo/setting_access.h"
#include "test_site.h"
#include "vornaxel/config.h"

#include <sys/stat.h>
#include <unistd.h>

namespace vornaxel {
namespace {

using testing::fixture;
using testing::TestSite;

// Answers every error box that opens while it lives, keeping its text and title.
class ErrorBoxes {
 public:
  ErrorBoxes() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        titles << box->windowTitle();
        icons << box->icon();
        box->button(QMessageBox::Ok)->click();
      }
    });
    timer_.start();
  }
  QStringList texts;
  QStringList titles;
  QList<QMessageBox::Icon> icons;

 private:
  QTimer timer_;
};

class RefreshPromotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<RantWindow>();
    window_->setPromoPlace({site_.address(), folder_.path() + "/"});
    headerBanner_ = window_->findChild<LinkImage*>("headerBanner");
    paneBanner_ = window_->findChild<LinkImage*>("paneBanner");
    ASSERT_NE(headerBanner_, nullptr);
    ASSERT_NE(paneBanner_, nullptr);
  }

  void publish(const std::string& picture1, const std::string& picture2) {
    QTemporaryDir scratch;
    const QString file = scratch.filePath("qzv.ini");
    promo::writeSetting(file, "qzvpath", "fname1", picture1);
    promo::writeSetting(file, "qzvpath", "fname2", picture2);
    promo::writeSetting(file, "qzvlink", "fname1", "http://maker.example/1");
    promo::writeSetting(file, "qzvlink", "fname2", "http://maker.example/2");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    site_.put("qzv.rar", written.readAll());
  }

  // One more showing of the window, waited out; returns the error boxes it raised.
  QStringList showAgain() {
    ErrorBoxes boxes;
    QSignalSpy settled(window_->promotion(), &promo::PromotionRefresh::settled);
    window_->hide();
    window_->show();
    EXPECT_TRUE(settled.wait(20000));
    QTest::qWait(50);
    return boxes.texts;
  }
  void putLocal(const QString& name, const QByteArray& bytes) {
    QFile file(folder_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QStringList folderFiles() const {
    return QDir(folder_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  TestSite site_;
  QTemporaryDir folder_;
  std::unique_ptr<RantWindow> window_;
  LinkImage* headerBanner_ = nullptr;
  LinkImage* paneBanner_ = nullptr;
};

// One run of the program: one window, shown several times.
TEST_F(RefreshPromotionTest, ShowingsOfOneRun) {
  site_.put("top.png", QByteArray("\x89PNG\r\n\x1a\n not really"));
  putLocal("fname1.png", QByteArray("\x89PNG\r\n\x1a\n from an earlier run"));
  site_.put("memo.gif", fixture("animated.gif"));
  publish(site_.address("top.png"), site_.address("memo.gif"));

  // A cached header picture that cannot be loaded, and a download that does not replace it:
  // the error box at every showing, the memo banner never reached, the window shown all the
  // same.
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    const QStringList boxes = showAgain();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().contains("fname1.png")) << boxes.front().toStdString();
    EXPECT_FALSE(headerBanner_->hasPicture());
    EXPECT_FALSE(paneBanner_->hasPicture());
    EXPECT_TRUE(paneBanner_->url().isEmpty());
    EXPECT_TRUE(window_->isVisible());
  }
  EXPECT_EQ(site_.requests(), (QStringList{"/qzv.rar", "/top.png", "/qzv.rar", "/top.png"}));

  // Once the site names a picture that loads, the next showing fills both banners.
  site_.put("top.gif", fixture("still.gif"));
  publish(site_.address("top.gif"), site_.address("memo.gif"));
  EXPECT_TRUE(showAgain().isEmpty());
  const QImage header = headerBanner_->currentPicture();
  EXPECT_FALSE(header.isNull());
  ASSERT_NE(paneBanner_->animation(), nullptr);
  EXPECT_EQ(headerBanner_->url(), "http://maker.example/1");
  EXPECT_EQ(paneBanner_->url(), "http://maker.example/2");
  EXPECT_EQ(paneBanner_->height(), 48);

  // Later showings fetch the settings again, even when they name other pictures or the site
  // is gone, and leave the banners as they are.
  site_.put("other.bmp", QByteArray("BM broken"));
  publish(site_.address("other.bmp"), site_.address("other.bmp"));
  EXPECT_TRUE(showAgain().isEmpty());
  site_.stop();
  EXPECT_TRUE(showAgain().isEmpty());

  EXPECT_EQ(headerBanner_->currentPicture(), header);
  EXPECT_NE(paneBanner_->animation(), nullptr);
  EXPECT_EQ(headerBanner_->url(), "http://maker.example/1");
  EXPECT_EQ(site_.requests().mid(4),
            (QStringList{"/qzv.rar", "/top.gif", "/memo.gif", "/qzv.rar"}));
  const QString settings = folder_.filePath("SetConfig.ini");
  EXPECT_EQ(promo::readSetting(settings, "qzvpath", "fname1"), site_.address("other.bmp"));
}

// The refresh reports a broken picture by its signal alone, at the moment the picture would
// have shown, and stops the turn there: the second banner is not asked for.
TEST(PromotionRefreshAlone, BrokenPictureIsReportedBySignal) {
  TestSite site;
  QTemporaryDir folder;
  site.put("top.png", QByteArray("\x89PNG\r\n\x1a\n not really"));
  site.put("memo.gif", fixture("still.gif"));
  QTemporaryDir scratch;
  const QString published = scratch.filePath("qzv.ini");
  promo::writeSetting(published, "qzvpath", "fname1", site.address("top.png"));
  promo::writeSetting(published, "qzvpath", "fname2", site.address("memo.gif"));
  QFile publishedFile(published);
  ASSERT_TRUE(publishedFile.open(QIODevice::ReadOnly));
  site.put("qzv.rar", publishedFile.readAll());
  {
    QFile cached(folder.filePath("fname1.png"));
    ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
    cached.write("\x89PNG\r\n\x1a\n from an earlier run");
  }

  LinkImage header;
  LinkImage pane;
  promo::PromotionRefresh refresh(header, pane);
  refresh.setPlace({site.address(), folder.path() + "/"});
  QSignalSpy broken(&refresh, &promo::PromotionRefresh::bannerPictureBroken);
  QSignalSpy settled(&refresh, &promo::PromotionRefresh::settled);
  refresh.refresh();
  ASSERT_TRUE(settled.wait(20000));
  ASSERT_EQ(broken.size(), 1);
  const QString message = broken.front().front().toString();
  EXPECT_TRUE(message.contains(folder.filePath("fname1.png"))) << message.toStdString();
  EXPECT_FALSE(header.hasPicture());
  EXPECT_FALSE(refresh.bannersLoaded());
  EXPECT_EQ(site.requests(), (QStringList{"/qzv.rar", "/top.png"}));
}

// The window answers the signal with the program's error box: the message as its text, the
// program's title, the error icon.
TEST_F(RefreshPromotionTest, WindowShowsABrokenPictureInTheErrorBox) {
  ErrorBoxes boxes;
  const QString message = QString::fromUtf8("无法加载横幅图片“/x/fname1.png”：不是普通文件");
  // The box is modal: the emit returns once it has been answered.
  emit window_->promotion()->bannerPictureBroken(message);
  EXPECT_EQ(boxes.texts, QStringList{message});
  EXPECT_EQ(boxes.titles, QStringList{QApplication::applicationDisplayName()});
  EXPECT_EQ(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
}

// A data folder named in characters no ANSI code page holds, as a user's folder may be: the
// settings file and both pictures are downloaded into it and shown from it.
TEST_F(RefreshPromotionTest, DataFolderNamedOutsideAnyCodePage) {
  const QString name = QString::fromUtf8("数据😀");
  ASSERT_TRUE(QDir(folder_.path()).mkdir(name));
  const QString data = folder_.filePath(name);
  window_->setPromoPlace({site_.address(), data + "/"});
  site_.put("top.gif", fixture("still.gif"));
  site_.put("memo.gif", fixture("animated.gif"));
  publish(site_.address("top.gif"), site_.address("memo.gif"));

  EXPECT_TRUE(showAgain().isEmpty());
  EXPECT_FALSE(headerBanner_->currentPicture().isNull());
  EXPECT_NE(paneBanner_->animation(), nullptr);
  EXPECT_EQ(headerBanner_->url(), "http://maker.example/1");
  EXPECT_EQ(QDir(data).entryList(QDir::Files, QDir::Name),
            (QStringList{"SetConfig.ini", "fname1.gif", "fname2.gif"}));
  EXPECT_EQ(promo::readSetting(data + "/SetConfig.ini", "qzvpath", "fname2"),
            site_.address("memo.gif"));
}

// A site that takes the connection and never answers: the window is in use at once, and
// closing it while the download waits leaves every file as it was.
TEST_F(RefreshPromotionTest, StalledSiteNeverHoldsTheWindowBack) {
  window_->setPromoPlace({site_.address("_/stall/"), folder_.path() + "/"});
  putLocal("SetConfig.ini", "[qzvpath]\r\nfname1=kept\r\n");
  QElapsedTimer clock;
  clock.start();
  window_->show();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  // The download starts once the window's first frame is out; the typing comes while it waits.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !site_.requests().isEmpty(); }, 5000));

  auto* profession = window_->findChild<QWidget*>("answerEdit_profession");
  auto* compose = window_->findChild<QWidget*>("composeButton");
  ASSERT_NE(profession, nullptr);
  ASSERT_NE(compose, nullptr);
  profession->setFocus();
  QTest::keyClicks(profession, "coder");
  compose->setFocus();
  QTest::keyClick(compose, Qt::Key_Space);
  QApplication::clipboard()->clear();
  window_->findChild<QAction*>("copyAction")->trigger();

  EXPECT_TRUE(QApplication::clipboard()->text().contains("coder"));
  EXPECT_LT(clock.elapsed(), config::kDownloadTimeoutMs);
  ASSERT_TRUE(window_->promotion()->running());
  EXPECT_EQ(site_.requests(), QStringList{"/_/stall/qzv.rar"});
  EXPECT_FALSE(headerBanner_->hasPicture());
  EXPECT_FALSE(paneBanner_->hasPicture());

  window_.reset();
  QTest::qWait(50);
  EXPECT_EQ(folderFiles(), QStringList{"SetConfig.ini"});
  QFile settings(folder_.filePath("SetConfig.ini"));
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_EQ(settings.readAll(), "[qzvpath]\r\nfname1=kept\r\n");
}

// While its own download runs, a banner shows the copy from an earlier run.
TEST_F(RefreshPromotionTest, BannerShowsItsCachedCopyUntilItsDownloadEnds) {
  site_.put("memo.gif", fixture("animated.gif"));
  publish(site_.address("_/stall?.gif"), site_.address("memo.gif"));
  putLocal("fname1.gif", fixture("still.gif"));
  window_->show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return site_.requests().size() == 2; }, 10000));
  QTest::qWait(100);
  EXPECT_TRUE(window_->promotion()->running());
  EXPECT_FALSE(headerBanner_->currentPicture().isNull());
  EXPECT_TRUE(headerBanner_->url().isEmpty());
  EXPECT_FALSE(paneBanner_->hasPicture());
}

// A program whose network module is missing or broken still shows what it has: every download
// fails as it would against an unreachable site, and nothing is asked or replaced.
TEST_F(RefreshPromotionTest, WithoutTheNetworkModuleBannersShowTheCacheElseTheFallback) {
  struct MissingModule {
    MissingModule() {
      promo::setDownloadsOpener(+[] {
        return promo::openNetworkModule(QStringLiteral("/nonexistent/vornaxel-network"));
      });
    }
    ~MissingModule() { promo::setDownloadsOpener(&promo::makeNetworkDownloads); }
  } missingModule;
  site_.put("top.gif", fixture("animated.gif"));
  site_.put("memo.gif", fixture("animated.gif"));
  publish(site_.address("top.gif"), site_.address("memo.gif"));
  const QString settings = folder_.filePath("SetConfig.ini");
  promo::writeSetting(settings, "qzvpath", "fname1", site_.address("top.gif"));
  promo::writeSetting(settings, "qzvpath", "fname2", site_.address("memo.gif"));
  promo::writeSetting(settings, "qzvlink", "fname1", "http://maker.example/1");
  promo::writeSetting(settings, "qzvlink", "fname2", "http://maker.example/2");
  putLocal("fname1.gif", fixture("still.gif"));

  EXPECT_TRUE(showAgain().isEmpty());
  EXPECT_TRUE(window_->isVisible());
  EXPECT_FALSE(headerBanner_->currentPicture().isNull());
  EXPECT_EQ(headerBanner_->animation(), nullptr);
  EXPECT_EQ(headerBanner_->url(), "http://maker.example/1");
  EXPECT_EQ(paneBanner_->url(), QString::fromStdString(site_.address()));
  EXPECT_TRUE(site_.requests().isEmpty());
  EXPECT_EQ(folderFiles(), (QStringList{"SetConfig.ini", "fname1.gif"}));
  EXPECT_EQ(promo::readSetting(settings, "qzvpath", "fname1"), site_.address("top.gif"));
}

// A data folder that cannot take the files: no download is started (each would only fail to
// store what it fetched), and the banners show the fallback at once. Ten seconds is this
// test's own generous limit for "at once", far below any download time limit.
TEST_F(RefreshPromotionTest, FolderThatCannotTakeTheFilesShowsTheFallbackAtOnce) {
  site_.put("top.gif", fixture("still.gif"));
  site_.put("memo.gif", fixture("still.gif"));
  publish(site_.address("top.gif"), site_.address("memo.gif"));
  struct Case {
    const char* what;
    std::function<QString(const QString& root)> make;  // gives the data folder
  };
  std::vector<Case> cases = {
      {"the settings file's name taken by a folder",
       [](const QString& root) {
         EXPECT_TRUE(QDir(root).mkdir("SetConfig.ini"));
         return root;
       }},
      {"the settings file's name taken by a FIFO",
       [](const QString& root) {
         EXPECT_EQ(::mkfifo(QFile::encodeName(root + "/SetConfig.ini").constData(), 0600), 0);
         return root;
       }},
      {"the data folder is a file",
       [](const QString& root) {
         QFile file(root + "/data");
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         return root + "/data";
       }},
      {"the data folder is missing", [](const QString& root) { return root + "/gone"; }},
  };
  // Permissions do not bind the superuser.
  if (::geteuid() != 0) {
    cases.push_back(
        {"a read-only data folder", [](const QString& root) {
           EXPECT_TRUE(QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
           return root;
         }});
    cases.push_back({"a read-only settings file", [](const QString& root) {
                       QFile file(root + "/SetConfig.ini");
                       EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                       file.close();
                       EXPECT_TRUE(file.setPermissions(QFileDevice::ReadOwner));
                       return root;
                     }});
  }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir root;
    const QString folder = c.make(root.path());
    const QStringList before =
        QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    auto window = std::make_unique<RantWindow>();
    window->setPromoPlace({site_.address(), folder + "/"});
    auto* header = window->findChild<LinkImage*>("headerBanner");
    auto* pane = window->findChild<LinkImage*>("paneBanner");
    ErrorBoxes boxes;
    QSignalSpy settled(window->promotion(), &promo::PromotionRefresh::settled);
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !settled.isEmpty(); }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(settled.size(), 1);
    EXPECT_FALSE(window->promotion()->running());
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    EXPECT_TRUE(header->hasPicture());
    EXPECT_EQ(header->url(), QString::fromStdString(site_.address()));
    EXPECT_EQ(pane->url(), QString::fromStdString(site_.address()));
    EXPECT_TRUE(window->isVisible());
    window.reset();
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              before);
    QFile::setPermissions(root.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  EXPECT_TRUE(site_.requests().isEmpty());
}

// Behind a proxy named as offices name it (http_proxy), the settings file and both pictures
// come through it, each asked for in absolute form: a proxy passes plain http on that way and
// refuses to tunnel it. The site goes by a name only the proxy knows. A site named in no_proxy
// is asked directly (and here, not being found, keeps the banners the proxy brought).
TEST_F(RefreshPromotionTest, BannersComeThroughTheProxyOfTheEnvironment) {
  const auto throughProxy = [&](const std::string& path) {
    std::string address = site_.address(path);
    return address.replace(address.find("127.0.0.1"), 9, "banners.test");
  };
  window_->setPromoPlace({throughProxy(""), folder_.path() + "/"});
  site_.put("top.gif", fixture("still.gif"));
  site_.put("memo.gif", fixture("animated.gif"));
  publish(throughProxy("top.gif"), throughProxy("memo.gif"));
  testing::TestProxy proxy;
  qputenv("http_proxy", proxy.url().toUtf8());

  EXPECT_TRUE(showAgain().isEmpty());
  EXPECT_TRUE(headerBanner_->hasPicture());
  EXPECT_NE(paneBanner_->animation(), nullptr);
  QStringList asked;
  for (const char* name : {"qzv.rar", "top.gif", "memo.gif"}) {
    asked << QString::fromStdString("GET " + throughProxy(name) + " HTTP/1.1");
  }
  EXPECT_EQ(proxy.requestLines(), asked);
  EXPECT_EQ(site_.requests(), (QStringList{"/qzv.rar", "/top.gif", "/memo.gif"}));

  qputenv("no_proxy", "banners.test");
  EXPECT_TRUE(showAgain().isEmpty());
  EXPECT_EQ(proxy.requestLines(), asked);
  EXPECT_EQ(site_.requests().size(), 3);
  EXPECT_TRUE(headerBanner_->hasPicture());
  qunsetenv("http_proxy");
  qunsetenv("no_proxy");
}

// A site that answers the settings file with nothing, or with something else, does not take the
// banners away: the settings file from before stays byte for byte, and the next run shows both
// pictures as before.
TEST_F(RefreshPromotionTest, SettingsAnswerThatIsNoSettingsFileKeepsTheOldOne) {
  site_.put("top.gif", fixture("still.gif"));
  site_.put("memo.gif", fixture("animated.gif"));
  publish(site_.address("top.gif"), site_.address("memo.gif"));
  EXPECT_TRUE(showAgain().isEmpty());
  QFile settingsFile(folder_.filePath("SetConfig.ini"));
  ASSERT_TRUE(settingsFile.open(QIODevice::ReadOnly));
  const QByteArray settings = settingsFile.readAll();
  settingsFile.close();
  ASSERT_FALSE(settings.isEmpty());

  const struct {
    const char* what;
    std::string siteBase;                             // where the settings file is asked for
    std::optional<QByteArray> served = std::nullopt;  // there, when the site serves a file
  } cases[] = {
      {"204 No Content", site_.address("_/status/204/")},
      {"an empty 200", site_.address("empty/"), QByteArray()},
      {"a web page", site_.address("page/"), "<!DOCTYPE html><html><body>Moved</body></html>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.served) {
      site_.put(QString::fromStdString(c.siteBase.substr(site_.address().size())) + "qzv.rar",
                *c.served);
    }
    // The next run of the program.
    window_ = std::make_unique<RantWindow>();
    window_->setPromoPlace({c.siteBase, folder_.path() + "/"});
    headerBanner_ = window_->findChild<LinkImage*>("headerBanner");
    paneBanner_ = window_->findChild<LinkImage*>("paneBanner");
    const int asked = int(site_.requests().size());
    EXPECT_TRUE(showAgain().isEmpty());
    EXPECT_EQ(site_.requests().value(asked),
              QString::fromStdString(c.siteBase.substr(site_.address().size() - 1)) + "qzv.rar");
    ASSERT_TRUE(settingsFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(settingsFile.readAll(), settings);
    settingsFile.close();
    EXPECT_TRUE(headerBanner_->hasPicture());
    EXPECT_NE(paneBanner_->animation(), nullptr);
    EXPECT_EQ(folderFiles(), (QStringList{"SetConfig.ini", "fname1.gif", "fname2.gif"}));
  }
}

}  // namespace
}  // namespace vornaxel
