#include "app/first_paint_stamp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace vornaxel {

namespace {

class FirstPaintStamp : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) {
      return false;
    }
    // The newest filter runs first, so this one sees the paint before the window's frame has
    // drawn anything: it passes the paint on to the others and the window, then stamps.
    watched->removeEventFilter(this);
    QCoreApplication::sendEvent(watched, event);
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf(
        "first-paint %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    deleteLater();
    return true;
  }
};

}  // namespace

void stampFirstPaint(QWidget* window) {
  if (qEnvironmentVariableIsSet("VORNAXEL_PRINT_FIRST_PAINT")) {
    window->installEventFilter(new FirstPaintStamp(window));
  }
}

}  // namespace vornaxel
