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
    latest_.setSingleShot(true);
    latest_.setInterval(latest);
    connect(&latest_, &QTimer::timeout, this, &AfterFrame::run);
    latest_.start();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Asked for before the window shows, the step waits for the frame that showing brings: the
    // limit counts from the showing, not from the window's making.
    if (event->type() == QEvent::Show && watched == parent() && latest_.isActive()) {
      latest_.start();
    }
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
  QTimer latest_;
};

}  // namespace

void runAfterNextFrame(QWidget* window, std::function<void()> step,
                       std::chrono::milliseconds latest) {
  new AfterFrame(window, std::move(step), latest);
}

}  // namespace vornaxel
