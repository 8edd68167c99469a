// Writes the fuzzer's seed corpus into the folder given: small hand-made skins and the
// embedded one, each as container, inflated image and text.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

#include "skin/embedded_skin.h"
#include "skin/skin_container.h"
#include "skin/skin_image.h"
#include "skin_fixtures.h"

using namespace vornaxel;

namespace {

void write(const QDir& dir, const QString& name, const QByteArray& bytes) {
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    std::exit(1);
  }
}

void writeSkin(const QDir& dir, const QString& prefix, const QByteArray& container) {
  write(dir, prefix + "-container", container);
  const QByteArray image = inflateSkinImage(readSkinContainer(container));
  write(dir, prefix + "-image", image);
  write(dir, prefix + "-text", readSkinImage(image).text.toByteArray());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_seeds FOLDER\n");
    return 2;
  }
  // The folder as the system passed it, whatever the code page.
  const QCoreApplication app(argc, argv);
  QDir dir(QCoreApplication::arguments().at(1));
  if (!dir.mkpath(".")) return 1;
  writeSkin(dir, "small", test::smallSkinContainer());

  SkinImage bare;
  bare.text = "[VERSION]\r\nver=1\r\n";
  write(dir, "bare-image", writeSkinImage(bare));

  if (!embeddedSkinContainer().isEmpty()) {
    writeSkin(dir, "embedded", embeddedSkinContainer().toByteArray());
  }
  return 0;
}
