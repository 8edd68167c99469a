#include "app/start_up_stamps.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace vornaxel {

namespace {

void print(const char* what) {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf(
      "%s %lld\n", what,
      static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
  std::fflush(stdout);
}

class StartUpStamps : public QObject {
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
    print("first-paint");
    // The children are painted and the frame flushed before the event loop takes its next
    // event, so a call queued now runs just after the whole frame is out.
    QMetaObject::invokeMethod(
        this,
        [this] {
          print("first-frame");
          // Counting instructions up to what a person sees: nothing after it is counted.
          if (qEnvironmentVariableIsSet("VORNAXEL_EXIT_AFTER_FIRST_FRAME")) std::_Exit(0);
          deleteLater();
        },
        Qt::QueuedConnection);
    return true;
  }
};

}  // namespace

void stampStartUp(QWidget* window) {
  if (qEnvironmentVariableIsSet("VORNAXEL_PRINT_FIRST_PAINT")) {
    window->installEventFilter(new StartUpStamps(window));
  }
}

}  // namespace vornaxel
