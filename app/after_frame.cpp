#include "app/after_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace vornaxel {

namespace {

// A window's paint event opens the painting of its whole frame: the children are painted and
// the frame is flushed before the event loop takes its next event, so a call queued from that
// paint event runs once the frame is out.
class AfterFrame : public QObject {
 public:
  AfterFrame(QWidget* window, std::function<void()> step, std::chrono::milliseconds latest)
      : QObject(window), step_(std::move(step)) {
    window->installEventFilter(this);
    QTimer::singleShot(latest, this, &AfterFrame::run);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == parent()) {
      watched->removeEventFilter(this);
      // Queued twice, so that whatever else waits for this frame goes first.
      QMetaObject::invokeMethod(
          this, [this] { QMetaObject::invokeMethod(this, &AfterFrame::run, Qt::QueuedConnection); },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void run() {
    if (!step_) {
      return;
    }
    parent()->removeEventFilter(this);
    const std::function<void()> step = std::exchange(step_, nullptr);
    deleteLater();
    step();
  }

  std::function<void()> step_;
};

}  // namespace

void runAfterNextFrame(QWidget* window, std::function<void()> step,
                       std::chrono::milliseconds latest) {
  new AfterFrame(window, std::move(step), latest);
}

}  // namespace vornaxel
