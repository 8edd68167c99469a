#pragma once

// Packs a skin folder ("skin.ini" and the pictures it names) into a skin container.

#include <QByteArray>
#include <QString>

namespace vornaxel {

// The container bytes. Throws SkinError when "skin.ini" or a picture cannot be read, when the
// text lacks one of "VERSION", "PICTURES", "FORMINFO", "SKINOBJECTS", "SKINCONTROLS", or when
// a picture is not a whole BMP file.
QByteArray packSkinFolder(const QString& folder);

// The text with every line ending in CR LF, whatever it ended in before.
QByteArray withCrLfLines(const QByteArray& text);

}  // namespace vornaxel
