// Sharing the rant from the pane's menu: as a picture on the clipboard or in a PNG file.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "image_compare.h"
#include "rant/rant_card.h"
#include "skin/embedded_skin.h"
#include "skin/skin_store.h"
#include "skin/widgets/skin_edit.h"
#include "skin/widgets/skin_memo.h"

using namespace vornaxel;

namespace {

class ShareRantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<RantWindow>();
    window->setPromoPlace({"http://127.0.0.1:9/", promoFolder.path() + "/"});
    memo = window->findChild<SkinMemo*>(QStringLiteral("rantPane"));
    ASSERT_NE(memo, nullptr);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClicks(window->findChild<SkinEdit*>(QStringLiteral("answerEdit_profession")),
                     QStringLiteral("IT"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("composeButton")),
                      Qt::LeftButton);
  }

  void trigger(const char* action) {
    window->rantMenu()->findChild<QAction*>(QString::fromLatin1(action))->trigger();
  }

  // The card the window should draw for `text`: its own skin, twice its screen's ratio.
  QImage expectedPicture(const QString& text) {
    QObject owner;
    const WindowSkin skin = createWindowSkin(&owner);
    RantCardStyle card = rantCardStyle(skin.store->skin().get());
    card.title = rantCardTitle(window->currentStyle().name);
    return renderRantCard(text, card, 2 * window->devicePixelRatioF());
  }

  // Answers the save dialog from inside its own event loop with `path`, and reports what it
  // offered first.
  void answerSaveDialog(const QString& path, QString* offered) {
    QTimer::singleShot(0, [path, offered] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      *offered = dialog->selectedFiles().value(0);
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    });
  }

  QTemporaryDir promoFolder;
  std::unique_ptr<RantWindow> window;
  SkinMemo* memo = nullptr;
};

TEST_F(ShareRantTest, CopyAsPictureOffersAPngOfThePanesText) {
  const QString rant = memo->toPlainText();
  trigger("copyPictureAction");
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasImage());
  ASSERT_TRUE(data->formats().contains(QStringLiteral("image/png")));
  const QImage png = QImage::fromData(data->data(QStringLiteral("image/png")), "png");
  const QImage expected = expectedPicture(rant);
  EXPECT_EQ(png.size(), expected.size());
  // Two drawings of anti-aliased text: within a unit or two of rounding, on a few pixels.
  EXPECT_TRUE(
      test::imagesNearlyEqual(png, expected, 2, expected.width() * expected.height() / 100));
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), expected.size());
  EXPECT_EQ(memo->toPlainText(), rant);
  EXPECT_EQ(rantCardTitle(window->currentStyle().name), QStringLiteral("Vornaxel——经典咆哮体"))
      << "the card names the program and the style";

  // The person's own edits are what gets shared.
  memo->setPlainText(QStringLiteral("改过的\n第二行\n"));
  trigger("copyPictureAction");
  const QImage edited = QImage::fromData(
      QApplication::clipboard()->mimeData()->data(QStringLiteral("image/png")), "png");
  EXPECT_EQ(edited.size(), expectedPicture(QStringLiteral("改过的\n第二行\n")).size());
  EXPECT_LT(edited.height(), png.height());
}

TEST_F(ShareRantTest, SaveAsPictureWritesAPngWhereThePersonChooses) {
  QTemporaryDir folder;
  // The desktop's own word for the Pictures folder, which does not exist yet.
  const QString pictures = folder.filePath(QStringLiteral("Bilder"));
  QFile dirs(folder.filePath(QStringLiteral("user-dirs.dirs")));
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  dirs.write("XDG_PICTURES_DIR=\"" + pictures.toUtf8() + "\"\n");
  dirs.close();
  const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  QString offered;
  // Without a suffix the name still becomes a PNG file.
  answerSaveDialog(folder.filePath(QStringLiteral("shared")), &offered);
  trigger("savePictureAction");
  qputenv("XDG_CONFIG_HOME", configHome);

  const QString written = folder.filePath(QStringLiteral("shared.png"));
  QImageReader reader(written);
  EXPECT_EQ(reader.format(), "png");
  const QImage picture = reader.read();
  EXPECT_EQ(picture.size(), expectedPicture(memo->toPlainText()).size());

  // Offered in the Pictures folder under a name with the date and time.
  const QFileInfo offeredFile(offered);
  EXPECT_EQ(offeredFile.absolutePath(), pictures);
  EXPECT_TRUE(QFileInfo(pictures).isDir());
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^vornaxel-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.png$"))
                  .match(offeredFile.fileName())
                  .hasMatch())
      << offered.toStdString();
}

TEST_F(ShareRantTest, APictureThatCannotBeSavedShowsAnErrorBox) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("missing/rant.png"));
  QString offered;
  QString message;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  answerSaveDialog(path, &offered);
  // The box comes once the dialog has closed: watch for it from inside its event loop.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      watch.stop();
      message = box->text();
      icon = box->icon();
      box->button(QMessageBox::Ok)->click();
    }
  });
  watch.start(10);
  trigger("savePictureAction");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_TRUE(message.contains(QStringLiteral("rant.png"))) << message.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(ShareRantTest, OnAnEmptyPaneNeitherDoesAnything) {
  trigger("clearAction");
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  bool dialogShown = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      dialogShown = true;
      modal->close();
    }
  });
  trigger("copyPictureAction");
  trigger("savePictureAction");
  QTest::qWait(20);
  EXPECT_FALSE(dialogShown);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
  EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasImage());
}

}  // namespace
