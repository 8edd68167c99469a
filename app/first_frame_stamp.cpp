#include "app/first_frame_stamp.h"

#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace vornaxel {

namespace {

// A window's paint event opens the painting of its whole frame: the children are painted and
// the frame is flushed before the event loop takes its next event. A call queued from that
// first paint event therefore runs just after the frame is complete.
class FirstFrameWatcher : public QObject {
 public:
  explicit FirstFrameWatcher(QWidget* window) : QObject(window) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == parent()) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(this, &FirstFrameWatcher::stamp, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void stamp() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf(
        "first-frame %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    deleteLater();
  }
};

}  // namespace

void stampFirstFrame(QWidget* window) {
  if (qEnvironmentVariableIsSet("VORNAXEL_PRINT_FIRST_PAINT")) {
    new FirstFrameWatcher(window);
  }
}

}  // namespace vornaxel
