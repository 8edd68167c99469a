/*
 * Turns a skin folder into container bytes. The text is brought to CR LF and parsed, the pictures
 * it names are read and checked, and the filled SkinImage is then written, deflated and wrapped.
 * Failed checks throw SkinError, so no partial container is returned.
 */
#include "skin_packer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "skin/skin_container.h"
#include "skin/skin_error.h"
#include "skin/skin_image.h"
#include "skin/skin_text.h"

namespace vornaxel {

namespace {

// Only a regular file that lies inside the skin folder, links resolved: a FIFO would block the
// build for ever, and a name such as "../x.bmp" would pack a file from elsewhere.
QByteArray readFile(const QDir& folder, const QString& name) {
  const QFileInfo info(folder.filePath(name));
  // The closing slash matters: without it a sibling such as "skin2" would pass for a folder named
  // "skin".
  const QString inside = folder.canonicalPath() + QLatin1Char('/');
  if (!info.isFile() || !info.canonicalFilePath().startsWith(inside)) {
    throw SkinError("not a regular file inside the skin folder: " + name.toStdString());
  }
  QFile file(info.canonicalFilePath());
  if (!file.open(QIODevice::ReadOnly)) {
    throw SkinError("cannot read " + info.filePath().toStdString());
  }
  return file.readAll();
}

QByteArray readPicture(const QDir& folder, const std::string& name) {
  // An unnamed picture becomes an empty array, not an error; packSkinFolder refuses empty names
  // itself for the active pictures.
  if (name.empty()) return {};
  // Skin text is UTF-8, as its other texts are read.
  QByteArray bmp = readFile(folder, QString::fromStdString(name));
  // The lengths must match exactly, so extra bytes at the end are refused as well as a cut-off
  // file.
  if (bmpFileLength(bmp) != bmp.size()) {
    throw SkinError(name + " is not a whole BMP file");
  }
  return bmp;
}

}  // namespace

// Splits at '\n' and drops one '\r' before it; a '\r' elsewhere stays. An unfinished last line
// gets an ending too, so "a\nb" becomes "a\r\nb\r\n", while empty text stays empty.
QByteArray withCrLfLines(const QByteArray& text) {
  QByteArray out;
  out.reserve(text.size() + text.count('\n') + 2);
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = text.indexOf('\n', start);
    const qsizetype next = end < 0 ? text.size() : end + 1;
    if (end < 0) end = text.size();
    qsizetype lineEnd = end;
    // The start test keeps an empty line from looking at the byte before it.
    if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
    out.append(text.constData() + start, lineEnd - start);
    out.append("\r\n");
    start = next;
  }
  return out;
}

QByteArray packSkinFolder(const QString& folderPath) {
  const QDir folder(folderPath);
  const QByteArray text = withCrLfLines(readFile(folder, QStringLiteral("skin.ini")));
  const SkinText skinText = SkinText::parse(text);
  // Checked before any picture is read, and it is what allows the unchecked dereference of
  // "PICTURES" below.
  for (const char* required : {"VERSION", "PICTURES", "FORMINFO", "SKINOBJECTS", "SKINCONTROLS"}) {
    if (!skinText.section(required)) {
      throw SkinError(std::string("skin.ini lacks the section ") + required);
    }
  }
  const SkinSection& pictures = *skinText.section("PICTURES");

  SkinImage image;
  image.mainBmp = readPicture(folder, pictures.text("picture"));
  image.inactiveBmp = readPicture(folder, pictures.text("inactivepicture"));
  image.maskBmp = readPicture(folder, pictures.text("mask"));
  for (const std::string& name : pictures.list("activepictures")) {
    if (name.empty()) throw SkinError("an active picture has no file name");
    image.activeBmps.push_back(readPicture(folder, name));
  }
  image.text = text;
  return writeSkinContainer(deflateSkinImage(writeSkinImage(image)));
}

}  // namespace vornaxel
