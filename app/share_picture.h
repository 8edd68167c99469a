#pragma once

// The window's side of sharing the rant as a picture: drawn in the window's skin at twice the
// screen's pixel ratio, offered on the clipboard, or kept in a file the person names. Failures
// are thrown as errors with a message for the person, for the window's error box.

#include <QImage>
#include <QString>

class QMimeData;
class QWidget;

namespace vornaxel {

class SkinStore;

// Sharp when a chat app scales it: twice the pixel ratio of the screen `window` is on. `title`
// heads the card.
QImage rantPictureFor(const QString& text, const QString& title, const QWidget* window,
                      const SkinStore* skin);

// The picture as an image and as `image/png`, for any program that pastes pictures.
QMimeData* pictureMimeData(const QImage& picture);

// A PNG file name the person chooses, offered in their Pictures folder with the date and time
// in its name; empty when they cancel.
QString askPicturePath(QWidget* parent);

void savePicture(const QImage& picture, const QString& path);

}  // namespace vornaxel
