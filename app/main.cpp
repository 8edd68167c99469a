#include <QIcon>
#include <QPixmap>

#include "app/error_guard.h"
#include "app/first_frame_stamp.h"
#include "app/main_window.h"
#include "common/image_of_format.h"

int main(int argc, char** argv) {
  // Shaped, self-positioned windows need X11; a Wayland desktop that also offers it runs us there.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  vornaxel::GuardedApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("vornaxel"));
  app.setDesktopFileName(QStringLiteral("vornaxel"));
  QIcon icon;
  for (const char* size : {"16", "32", "48"}) {
    const QString file = QStringLiteral(":/icon/vornaxel-%1.png").arg(QLatin1String(size));
    icon.addPixmap(QPixmap::fromImage(vornaxel::readImageOfFormat(file, "png")));
  }
  app.setWindowIcon(icon);

  auto* window = new vornaxel::RantWindow;
  window->setAttribute(Qt::WA_DeleteOnClose);
  vornaxel::stampFirstFrame(window);
  window->show();
  return app.exec();
}
