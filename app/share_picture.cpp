/*
 * Draws the rant as a card, wraps the picture for the clipboard, asks for a file name and writes
 * the file. The functions share no state: the image from the first goes to the clipboard or, with
 * the chosen path, to the writer. A picture that cannot be drawn or written is thrown as a
 * translated runtime_error, while a cancelled dialog is just an empty path.
 */
#include "app/share_picture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QWidget>
#include <stdexcept>

#include "rant/rant_card.h"
#include "rant/rant_png.h"
#include "skin/skin_store.h"

namespace vornaxel {

QImage rantPictureFor(const QString& text, const QString& title, const QWidget* window,
                      const SkinStore* skin) {
  // Without a store the card style is asked for with a null skin.
  const std::shared_ptr<const SkinData> skinData =
      skin != nullptr ? skin->skin() : std::shared_ptr<const SkinData>();
  RantCardStyle card = rantCardStyle(skinData.get());
  card.title = title;
  // On a screen with ratio 1.25 the card is drawn at 2.5.
  QImage picture = renderRantCard(text, card, 2 * window->devicePixelRatioF());
  if (picture.isNull()) {
    throw std::runtime_error(QCoreApplication::translate("vornaxel::SharePicture",
                                                         "Too much text to draw as one picture.")
                                 .toStdString());
  }
  return picture;
}

// The caller owns the returned object until it hands it on, as to the clipboard, which takes
// ownership.
QMimeData* pictureMimeData(const QImage& picture) {
  auto* data = new QMimeData;
  data->setImageData(picture);
  // Offered by name as well, so it is there whatever the platform makes of the image.
  data->setData(QStringLiteral("image/png"), pngBytes(picture));
  return data;
}

QString askPicturePath(QWidget* parent) {
  // A fresh account may not have its Pictures folder yet; the dialog would open elsewhere.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  // mkpath also succeeds when the folder already exists, so home is used only if there is no such
  // location or it cannot be made.
  if (folder.isEmpty() || !QDir().mkpath(folder)) {
    folder = QDir::homePath();
  }
  // The time has no colons, which Windows does not allow in file names.
  const QString name =
      QStringLiteral("vornaxel-%1.png")
          .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
  QString path = QFileDialog::getSaveFileName(
      parent, QCoreApplication::translate("vornaxel::SharePicture", "Save as picture"),
      QDir(folder).filePath(name),
      QCoreApplication::translate("vornaxel::SharePicture", "PNG pictures (*.png)"));
  // "rant" becomes "rant.png", while a name that already has a suffix is kept as typed.
  if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
    path += QLatin1String(".png");
  }
  return path;
}

void savePicture(const QImage& picture, const QString& path) {
  QString why;
  if (!writePngFile(picture, path, &why)) {
    throw std::runtime_error(QCoreApplication::translate("vornaxel::SharePicture",
                                                         "The picture could not be saved to %1: %2")
                                 .arg(QDir::toNativeSeparators(path), why)
                                 .toStdString());
  }
}

}  // namespace vornaxel
