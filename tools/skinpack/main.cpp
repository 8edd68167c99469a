// vornaxel-skinpack FOLDER OUT [IMAGE_SIZE_OUT]: packs FOLDER/skin.ini and its pictures into the
// skin container that the program embeds; IMAGE_SIZE_OUT gets the size of the inflated image as
// decimal text, so that the program can inflate the embedded skin into a buffer of that size.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

#include "skin/skin_container.h"
#include "skin/skin_error.h"
#include "skin_packer.h"

namespace {

bool writeWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile out(path);
  if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit()) {
    return true;
  }
  std::fprintf(stderr, "vornaxel-skinpack: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3 && args.size() != 4) {
    std::fprintf(stderr, "usage: vornaxel-skinpack FOLDER OUT [IMAGE_SIZE_OUT]\n");
    return 2;
  }
  try {
    const QByteArray container = vornaxel::packSkinFolder(args[1]);
    QSaveFile out(args[2]);
    if (!writeWhole(args[2], container)) return 1;
    if (args.size() == 4) {
      const qsizetype imageSize =
          vornaxel::inflateSkinImage(vornaxel::readSkinContainer(container)).size();
      if (!writeWhole(args[3], QByteArray::number(imageSize))) return 1;
    }
  } catch (const vornaxel::SkinError& e) {
    std::fprintf(stderr, "vornaxel-skinpack: %s\n", e.what());
    return 1;
  }
  return 0;
}
