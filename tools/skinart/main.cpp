// vornaxel-skinart: draws the skin's pictures as BMP files of the exact sizes and depths the
// skin text expects, and the program icon as PNG files.
//
//   vornaxel-skinart OUTDIR            the ten pictures of the skin
//   vornaxel-skinart --icon OUTDIR     vornaxel-SIZE.png at 16, 32, 48, 64, 128, 256
//   vornaxel-skinart --layout          the faces of controls.bmp, one "name l,t,r,b" a line
//   vornaxel-skinart --mockup FILE     the window at 601 x 562 as a PNG picture

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <memory>

#include "bmp_writer.h"
#include "control_art.h"
#include "icon_art.h"
#include "mockup.h"
#include "skin_pictures.h"

namespace {

using namespace vornaxel::skinart;

bool writeFile(const QString& path, const QByteArray& data) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
    std::fprintf(stderr, "vornaxel-skinart: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

bool makeFolder(const QString& folder) {
  if (QDir().mkpath(folder)) return true;
  std::fprintf(stderr, "vornaxel-skinart: cannot create %s\n", qPrintable(folder));
  return false;
}

int writeSkinPictures(const QString& folder) {
  const QStringList problems = layoutProblems(controlFaces(), {kControlsWidth, kControlsHeight});
  for (const QString& problem : problems)
    std::fprintf(stderr, "vornaxel-skinart: controls.bmp: %s\n", qPrintable(problem));
  if (!problems.isEmpty() || !makeFolder(folder)) return 1;

  for (const SkinPicture& picture : skinPictures()) {
    const QImage image = picture.draw();
    const QByteArray bmp = encodeBmp(image, picture.bitsPerPixel);
    if (image.width() != picture.width || image.height() != picture.height ||
        bmp.size() != picture.bytes ||
        bmpFileSize(image.width(), image.height(), picture.bitsPerPixel) != picture.bytes) {
      std::fprintf(stderr, "vornaxel-skinart: %s came out as %dx%d, %lld bytes\n", picture.file,
                   image.width(), image.height(), static_cast<long long>(bmp.size()));
      return 1;
    }
    if (!writeFile(QDir(folder).filePath(picture.file), bmp)) return 1;
  }
  return 0;
}

int writeIcons(const QString& folder) {
  if (!makeFolder(folder)) return 1;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString path = QDir(folder).filePath(QString("vornaxel-%1.png").arg(size));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !drawChimpIcon(size).save(&file, "PNG") ||
        !file.commit()) {
      std::fprintf(stderr, "vornaxel-skinart: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}

int printLayout() {
  for (const NamedRect& face : controlFaces()) {
    const QRect& r = face.rect;
    std::printf("%s %d,%d,%d,%d\n", qPrintable(face.name), r.left(), r.top(), r.right() + 1,
                r.bottom() + 1);
  }
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: vornaxel-skinart OUTDIR\n"
               "       vornaxel-skinart --icon OUTDIR\n"
               "       vornaxel-skinart --layout\n"
               "       vornaxel-skinart --mockup FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Text needs fonts, which need a GUI application; pictures alone do not.
  const bool mockup = argc == 3 && std::strcmp(argv[1], "--mockup") == 0;
  if (mockup && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  const std::unique_ptr<QCoreApplication> app =
      mockup ? std::make_unique<QGuiApplication>(argc, argv)
             : std::make_unique<QCoreApplication>(argc, argv);
  // The arguments, folder names among them, as the system passed them, whatever the code page.
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.size() == 1 && args[0] == "--layout") return printLayout();
  if (args.size() == 2 && args[0] == "--icon") return writeIcons(args[1]);
  if (mockup) {
    return composeMockup().save(args[1], "PNG") ? 0 : 1;
  }
  if (args.size() == 1 && !args[0].startsWith("--")) return writeSkinPictures(args[0]);
  return usage();
}
