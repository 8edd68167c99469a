// vornaxel-skinpack FOLDER OUT: packs FOLDER/skin.ini and its pictures into the skin container
// that the program embeds.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

#include "skin/skin_error.h"
#include "skin_packer.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: vornaxel-skinpack FOLDER OUT\n");
    return 2;
  }
  try {
    const QByteArray container = vornaxel::packSkinFolder(args[1]);
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(container) != container.size() ||
        !out.commit()) {
      std::fprintf(stderr, "vornaxel-skinpack: cannot write %s\n", qPrintable(args[2]));
      return 1;
    }
  } catch (const vornaxel::SkinError& e) {
    std::fprintf(stderr, "vornaxel-skinpack: %s\n", e.what());
    return 1;
  }
  return 0;
}
