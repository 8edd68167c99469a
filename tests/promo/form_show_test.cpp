// The banner steps as the window's show handler drives them: a real window, a real site.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "promo/link_image.h"
#include "promo/setting_access.h"
#include "test_site.h"

namespace vornaxel {
namespace {

using testing::fixture;
using testing::TestSite;

// Answers every error box that opens while it lives, keeping its text.
class ErrorBoxes {
 public:
  ErrorBoxes() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        box->button(QMessageBox::Ok)->click();
      }
    });
    timer_.start();
  }
  QStringList texts;

 private:
  QTimer timer_;
};

class FormShowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<TfrmAd>();
    window_->setPromoPlace(
        {site_.address(), QFile::encodeName(folder_.path() + "/").toStdString()});
    img1_ = window_->findChild<LinkImage*>("img1");
    img2_ = window_->findChild<LinkImage*>("img2");
    ASSERT_NE(img1_, nullptr);
    ASSERT_NE(img2_, nullptr);
  }

  void publish(const std::string& picture1, const std::string& picture2) {
    QTemporaryDir scratch;
    const std::string file = QFile::encodeName(scratch.filePath("qzv.ini")).toStdString();
    Communal::AccessSettingValue(file, 1, "qzvpath", "fname1", picture1);
    Communal::AccessSettingValue(file, 1, "qzvpath", "fname2", picture2);
    Communal::AccessSettingValue(file, 1, "qzvlink", "fname1", "http://maker.example/1");
    Communal::AccessSettingValue(file, 1, "qzvlink", "fname2", "http://maker.example/2");
    QFile written(QString::fromStdString(file));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    site_.put("qzv.rar", written.readAll());
  }

  // One more showing of the window; returns the error boxes it raised.
  QStringList showAgain() {
    ErrorBoxes boxes;
    window_->hide();
    window_->show();
    QTest::qWait(50);
    return boxes.texts;
  }

  TestSite site_;
  QTemporaryDir folder_;
  std::unique_ptr<TfrmAd> window_;
  LinkImage* img1_ = nullptr;
  LinkImage* img2_ = nullptr;
};

// One run of the program: one window, shown several times.
TEST_F(FormShowTest, ShowingsOfOneRun) {
  site_.put("top.png", QByteArray("\x89PNG\r\n\x1a\n not really"));
  site_.put("memo.gif", fixture("animated.gif"));
  publish(site_.address("top.png"), site_.address("memo.gif"));

  // A header picture that cannot be loaded: the error box at every showing, the memo banner
  // never reached, the window shown all the same.
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    const QStringList boxes = showAgain();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().contains("fname1.png")) << boxes.front().toStdString();
    EXPECT_FALSE(img1_->hasPicture());
    EXPECT_FALSE(img2_->hasPicture());
    EXPECT_TRUE(img2_->url().isEmpty());
    EXPECT_TRUE(window_->isVisible());
  }
  EXPECT_EQ(site_.requests(), (QStringList{"/qzv.rar", "/top.png", "/qzv.rar", "/top.png"}));

  // Once the site names a picture that loads, the next showing fills both banners.
  site_.put("top.gif", fixture("still.gif"));
  publish(site_.address("top.gif"), site_.address("memo.gif"));
  EXPECT_TRUE(showAgain().isEmpty());
  const QImage header = img1_->currentPicture();
  EXPECT_FALSE(header.isNull());
  ASSERT_NE(img2_->animation(), nullptr);
  EXPECT_EQ(img1_->url(), "http://maker.example/1");
  EXPECT_EQ(img2_->url(), "http://maker.example/2");
  EXPECT_EQ(img2_->height(), 48);

  // Later showings fetch the settings again, even when they name other pictures or the site
  // is gone, and leave the banners as they are.
  site_.put("other.bmp", QByteArray("BM broken"));
  publish(site_.address("other.bmp"), site_.address("other.bmp"));
  EXPECT_TRUE(showAgain().isEmpty());
  site_.stop();
  EXPECT_TRUE(showAgain().isEmpty());

  EXPECT_EQ(img1_->currentPicture(), header);
  EXPECT_NE(img2_->animation(), nullptr);
  EXPECT_EQ(img1_->url(), "http://maker.example/1");
  EXPECT_EQ(site_.requests().mid(4),
            (QStringList{"/qzv.rar", "/top.gif", "/memo.gif", "/qzv.rar"}));
  const std::string settings = QFile::encodeName(folder_.filePath("SetConfig.ini")).toStdString();
  EXPECT_EQ(Communal::AccessSettingValue(settings, 0, "qzvpath", "fname1", {}),
            site_.address("other.bmp"));
}

}  // namespace
}  // namespace vornaxel
