#include <QIcon>

#include "app/error_guard.h"
#include "app/first_paint_stamp.h"
#include "app/main_window.h"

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
    icon.addFile(QStringLiteral(":/icon/vornaxel-%1.png").arg(QLatin1String(size)));
  }
  app.setWindowIcon(icon);

  auto* window = new vornaxel::RantWindow;
  window->setAttribute(Qt::WA_DeleteOnClose);
  vornaxel::stampFirstPaint(window);
  window->show();
  return app.exec();
}
