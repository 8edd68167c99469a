// A bare Qt window with one label: the yardstick of bench/startup_time.sh. With
// VORNAXEL_PRINT_FIRST_PAINT set it prints "first-paint <ns>" and "first-frame <ns>" as the
// program does. The label shows its first argument, or "Vornaxel" without one; a Chinese text
// makes the window load a CJK font as the program must.
#include <QApplication>
#include <QLabel>

#include "app/start_up_stamps.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  QLabel label(arguments.size() > 1 ? arguments[1] : QStringLiteral("Vornaxel"));
  label.resize(601, 562);
  vornaxel::stampStartUp(&label);
  label.show();
  return app.exec();
}
