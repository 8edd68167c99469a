#include <gtest/gtest.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app/main_window.h"
#include "app/status_pane.h"
#include "common/gbk_text.h"
#include "common/program_folder.h"
#include "promo/link_image.h"
#include "rant/rant_composer.h"
#include "skin/widgets/skin_button.h"
#include "skin/widgets/skin_edit.h"
#include "skin/widgets/skin_memo.h"
#include "skin/widgets/skin_panel.h"
#include "skin/widgets/skin_radio_group.h"
#include "vornaxel/config.h"

using namespace vornaxel;

namespace {

std::string withCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line + "\r\n";
  }
  return text;
}

// Receives what the window hands to the desktop to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.push_back(url); }
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<TfrmAd>();
    // Nothing listens there, so every showing falls back at once and writes only here.
    window->setPromoPlace({"http://127.0.0.1:9/", promoFolder.path().toStdString() + "/"});
    memo = child<SkinMemo>("mmo1");
    gender = child<SkinRadioGroup>("rg1");
  }

  template <typename T>
  T* child(const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  void showActive() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // Chinese arrives the way an input method delivers it: as committed text.
  void type(const char* edit, const char* utf8) {
    SkinEdit* box = child<SkinEdit>(edit);
    box->setFocus();
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(utf8));
    QApplication::sendEvent(box, &event);
  }

  void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }

  std::string usageText() { return UsageLine() + "\r\n"; }

  QTemporaryDir promoFolder;
  std::unique_ptr<TfrmAd> window;
  SkinMemo* memo = nullptr;
  SkinRadioGroup* gender = nullptr;
};

TEST_F(MainWindowTest, StartsResetWithTitleAndDockedBanner) {
  EXPECT_EQ(frmAd, window.get());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Vornaxel——开始咆哮吧！"));
  EXPECT_EQ(QApplication::applicationDisplayName(), window->windowTitle());
  EXPECT_EQ(memo->gbkText(), usageText());
  for (const char* name : {"edtzy", "edtksrq", "edtzypj", "edtzufs", "edtyyah"}) {
    EXPECT_TRUE(child<SkinEdit>(name)->text().isEmpty()) << name;
  }
  EXPECT_EQ(gender->itemIndex(), 0);
  EXPECT_TRUE(gender->itemButton(0)->isChecked());
  EXPECT_EQ(window->clientArea()->size(), QSize(593, 531));

  auto* banner = child<LinkImage>("img2");
  EXPECT_EQ(banner->parentWidget(), memo);
  EXPECT_EQ(banner->geometry(), QRect(0, 240, 361, 113));
  EXPECT_EQ(banner->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(MainWindowTest, ComposesTheRantFromWhatWasTyped) {
  showActive();
  type("edtzy", "程序员");
  type("edtksrq", "2008");
  type("edtzypj", "苦逼");
  type("edtzufs", "加班");
  type("edtyyah", "睡觉");
  QTest::mouseClick(gender->itemButton(1), Qt::LeftButton);
  memo->setPlainText(QStringLiteral("typed by hand"));

  click("bsSkinButton1");
  const RantAnswers answers{1,
                            gbkFromUtf8("程序员"),
                            "2008",
                            gbkFromUtf8("苦逼"),
                            gbkFromUtf8("加班"),
                            gbkFromUtf8("睡觉")};
  const std::string expected = withCrLf(ComposeRant(answers));
  EXPECT_EQ(memo->gbkText(), expected);

  click("bsSkinButton1");
  EXPECT_EQ(memo->gbkText(), expected) << "a second click must not add to the first";
  EXPECT_EQ(gender->itemIndex(), 1);
  EXPECT_FALSE(gender->itemButton(0)->isChecked());
}

TEST_F(MainWindowTest, CopyPutsThePaneOnTheClipboardAndLeavesThePaneAlone) {
  showActive();
  click("bsSkinButton1");
  const std::string rant = memo->gbkText();

  window->popupMenu()->actions().at(0)->trigger();  // 复制
  EXPECT_EQ(toGbk(QApplication::clipboard()->text()), rant);
  EXPECT_EQ(memo->gbkText(), rant);
  EXPECT_FALSE(memo->textCursor().hasSelection());
  EXPECT_TRUE(memo->textCursor().atEnd());
  EXPECT_TRUE(QApplication::clipboard()->text().endsWith(QStringLiteral(" \r\n")));

  // The person's own edits are what gets copied.
  memo->setPlainText(QStringLiteral("改过的\n"));
  window->popupMenu()->actions().at(0)->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("改过的\r\n"));
}

TEST_F(MainWindowTest, CopyOnAnEmptyPaneChangesNothing) {
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  window->popupMenu()->actions().at(1)->trigger();  // 清空
  EXPECT_EQ(memo->gbkText(), "");
  window->popupMenu()->actions().at(0)->trigger();  // 复制
  EXPECT_EQ(memo->gbkText(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(MainWindowTest, ClearAndResetKeepWhatTheyShould) {
  showActive();
  QTest::keyClicks(child<SkinEdit>("edtzy"), QStringLiteral("IT"));
  QTest::mouseClick(gender->itemButton(1), Qt::LeftButton);
  click("bsSkinButton1");
  const std::string rant = memo->gbkText();

  window->popupMenu()->actions().at(1)->trigger();  // 清空
  EXPECT_EQ(memo->gbkText(), "");
  EXPECT_EQ(child<SkinEdit>("edtzy")->text(), QStringLiteral("IT"));
  click("bsSkinButton1");
  EXPECT_EQ(memo->gbkText(), rant);

  click("btn2");  // 重新咆哮
  EXPECT_EQ(memo->gbkText(), usageText());
  EXPECT_TRUE(child<SkinEdit>("edtzy")->text().isEmpty());
  EXPECT_EQ(gender->itemIndex(), 1);
}

TEST_F(MainWindowTest, RightClickOpensOurMenuOnThePane) {
  showActive();
  QMenu* menu = window->popupMenu();
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("复制"));
  EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("清空"));
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                          memo->viewport()->mapToGlobal(QPoint(20, 20)));
  QApplication::sendEvent(memo->viewport(), &event);
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
}

TEST_F(MainWindowTest, TabVisitsTheHiddenFolderButtonFirstAndThePaneBeforeTheInputs) {
  showActive();
  const std::vector<QWidget*> expected = {
      child<QWidget>("btn1"),    gender->itemButton(0),
      gender->itemButton(1),     memo,
      child<QWidget>("edtzy"),   child<QWidget>("edtksrq"),
      child<QWidget>("edtzypj"), child<QWidget>("edtzufs"),
      child<QWidget>("edtyyah"), child<QWidget>("bsSkinButton1"),
      child<QWidget>("btn2"),    child<QWidget>("btn1")};
  EXPECT_EQ(QApplication::focusWidget(), expected.front());
  for (std::size_t i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected[i])
        << "step " << i << " reached " << QApplication::focusWidget()->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, FolderButtonIsHiddenFromTheMouseButAnswersSpace) {
  showActive();
  QWidget* client = window->clientArea();
  EXPECT_EQ(client->childAt(350, 28), child<QWidget>("TopPnl"));
  EXPECT_EQ(client->childAt(400, 28), child<QWidget>("img1"));

  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
  QTest::keyClick(child<QWidget>("btn1"), Qt::Key_Space);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls.front(), QUrl::fromLocalFile(QString::fromStdString(ProgramFolder())));
}

TEST_F(MainWindowTest, WideningMovesTheRightHandPartsOnly) {
  showActive();
  auto* email = child<StatusPane>("RzStatusPane1");
  EXPECT_EQ(email->text(), QStringLiteral("官方Email:") +
                               QString::fromUtf8(vornaxel::config::kContactEmail.data()));
  EXPECT_TRUE(child<StatusPane>("RzVersionInfoStatus1")->text().isEmpty());
  const QRect memoBefore = memo->geometry();

  window->resize(window->width() + 100, window->height());
  EXPECT_EQ(email->geometry(), QRect(500, 0, 193, 19));
  EXPECT_EQ(child<QWidget>("RzClockStatus1")->geometry(), QRect(350, 0, 150, 19));
  EXPECT_EQ(child<QWidget>("RzVersionInfoStatus1")->geometry(), QRect(250, 0, 100, 19));
  EXPECT_EQ(child<QWidget>("RzStatusPane2")->geometry(), QRect(0, 0, 169, 19));
  // Showing loaded the banner, which made it 48 high.
  EXPECT_EQ(child<QWidget>("img1")->geometry(), QRect(465, 1, 227, 48));
  EXPECT_EQ(child<QWidget>("TopPnl")->width(), 693);
  EXPECT_EQ(memo->geometry(), memoBefore);
}

}  // namespace

#include "main_window_test.moc"
