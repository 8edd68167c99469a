#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>
#include <optional>

#include "app/after_frame.h"
#include "app/command_line.h"
#include "app/error_guard.h"
#include "app/main_window.h"
#include "app/platform_start_guard.h"
#include "app/qt_translations.h"
#include "app/start_up_stamps.h"
#include "common/data_folder.h"
#include "common/image_of_format.h"
#include "promo/banner_picture.h"
#include "skin/embedded_skin.h"
#include "skin/installed_fonts.h"
#include "skin/widgets/control_font.h"
#include "vornaxel/config.h"

namespace {

QIcon programIcon() {
  QIcon icon;
  for (const char* size : {"16", "32", "48", "64", "128", "256"}) {
    const QString file = QStringLiteral(":/icon/vornaxel-%1.png").arg(QLatin1String(size));
    icon.addPixmap(QPixmap::fromImage(vornaxel::readImageOfFormat(file, "png")));
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  // Before any picture is read, the command line's and the skin loader's thread's included.
  vornaxel::promo::limitImageAllocation();
  if (const std::optional<int> exitCode = vornaxel::runCommandLine(argc, argv)) {
    return *exitCode;
  }
  // The window's own font names, in the order it asks for them, then the skin's are mapped to
  // the machine's families on a thread of their own, started once Qt's font list is read.
  vornaxel::settleFamiliesSoon(vornaxel::storedControlFamilies());
  // The machine's font configuration is read, then the skin loaded, while Qt starts and
  // connects to the display; the window takes the loaded skin.
  vornaxel::startReadingFontConfiguration();
  vornaxel::startLoadingEmbeddedSkin();
  // Shaped, self-positioned windows need X11; a Wayland desktop that also offers it runs us there.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  // A portable copy keeps its rant styles in styles/ beside the program, where Qt would also
  // look for widget style plugins as the application starts, opening every file there. Listed
  // now, before the program's folder counts as a plugin folder, Qt's styles come from its own
  // plugin folders only.
  QStyleFactory::keys();
  std::optional<vornaxel::PlatformStartGuard> platformGuard(std::in_place);
  vornaxel::GuardedApplication app(argc, argv);
  platformGuard.reset();
  app.setApplicationName(QStringLiteral("vornaxel"));
  app.setDesktopFileName(QString::fromUtf8(vornaxel::config::kApplicationId.data(),
                                           vornaxel::config::kApplicationId.size()));
  vornaxel::waitForFontConfiguration();
  QFontDatabase::families();
  vornaxel::startSettlingFamilies();
  vornaxel::loadQtChineseTexts(app);

  auto* window = new vornaxel::RantWindow;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->keepStylesIn(vornaxel::dataFolder());
  vornaxel::stampStartUp(window);
  window->show();
  // Six sizes to decode and hand to the window system: after the first frame, which shows none.
  vornaxel::runAfterNextFrame(window, [] { QApplication::setWindowIcon(programIcon()); });
  return app.exec();
}
