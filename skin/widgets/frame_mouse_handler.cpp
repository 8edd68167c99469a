/*
 * Turns mouse events on the window's frame into cursor changes, moves, resizes and roll-ups. A
 * left press on the title or a resize zone is recorded in press_, unless the window system takes
 * the resize over at once; later motions work from that record until a release, a double click or
 * a lost button clears it. A title drag is offered to the window system on its first motion and
 * done by hand if refused. With nothing recorded, motions only pick the cursor.
 */
#include "skin/widgets/frame_mouse_handler.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "skin/widgets/roll_up.h"

namespace vornaxel {

namespace {

Qt::Edges edgesOf(FrameZone zone) {
  switch (zone) {
    case FrameZone::Left:
      return Qt::LeftEdge;
    case FrameZone::Right:
      return Qt::RightEdge;
    case FrameZone::Top:
      return Qt::TopEdge;
    case FrameZone::Bottom:
      return Qt::BottomEdge;
    case FrameZone::TopLeft:
      return Qt::TopEdge | Qt::LeftEdge;
    case FrameZone::TopRight:
      return Qt::TopEdge | Qt::RightEdge;
    case FrameZone::BottomLeft:
      return Qt::BottomEdge | Qt::LeftEdge;
    case FrameZone::BottomRight:
      return Qt::BottomEdge | Qt::RightEdge;
    default:
      return {};
  }
}

Qt::CursorShape cursorOf(FrameZone zone) {
  switch (zone) {
    case FrameZone::Left:
    case FrameZone::Right:
      return Qt::SizeHorCursor;
    case FrameZone::Top:
    case FrameZone::Bottom:
      return Qt::SizeVerCursor;
    case FrameZone::TopLeft:
    case FrameZone::BottomRight:
      return Qt::SizeFDiagCursor;
    case FrameZone::TopRight:
    case FrameZone::BottomLeft:
      return Qt::SizeBDiagCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

FrameMouseHandler::FrameMouseHandler(QWidget* window, std::function<FrameZone(QPoint)> zoneAt,
                                     std::function<void()> toggleRollUp)
    : window_(window), zoneAt_(std::move(zoneAt)), toggleRollUp_(std::move(toggleRollUp)) {
  // Without tracking, Qt sends motions only while a button is held, and the sizing cursors would
  // not show on hover.
  window_->setMouseTracking(true);
}

void FrameMouseHandler::showCursorFor(FrameZone zone) {
  if (isResizeZone(zone)) {
    window_->setCursor(cursorOf(zone));
  } else {
    window_->unsetCursor();
  }
}

bool FrameMouseHandler::press(const QMouseEvent& event) {
  const FrameZone zone = zoneAt_(event.position().toPoint());
  if (zone == FrameZone::Client || zone == FrameZone::Outside) {
    return false;
  }
  if (event.button() != Qt::LeftButton) {
    // A right click on the title bar opens nothing.
    return true;
  }
  press_.reset();
  if (isResizeZone(zone)) {
    QWindow* handle = window_->windowHandle();
    if (handle != nullptr && handle->startSystemResize(edgesOf(zone))) {
      // The window system runs the resize; no release may come back to us.
      showCursorFor(FrameZone::Border);
      return true;
    }
    press_ = Press{zone, event.globalPosition().toPoint(), window_->geometry(), true};
    return true;
  }
  if (zone == FrameZone::Caption) {
    // The move starts on the first motion, so that a double click stays a double click.
    press_ = Press{zone, event.globalPosition().toPoint(), window_->frameGeometry(), false};
  }
  return true;
}

bool FrameMouseHandler::move(const QMouseEvent& event) {
  if (!press_) {
    if (event.buttons() == Qt::NoButton) {
      showCursorFor(zoneAt_(event.position().toPoint()));
    }
    return false;
  }
  if (!(event.buttons() & Qt::LeftButton)) {
    // The button came up without a release reaching this handler, so the motion must not go on
    // dragging.
    press_.reset();
    return false;
  }
  // Measured from the press and not from the last motion, so an edge held at its limit follows the
  // pointer again only once that comes back to it.
  const QPoint delta = event.globalPosition().toPoint() - press_->globalStart;
  if (press_->zone == FrameZone::Caption) {
    // The window system is asked once per press; after a refusal the flag sends later motions
    // straight to the manual move.
    if (!press_->manual) {
      QWindow* handle = window_->windowHandle();
      if (handle != nullptr && handle->startSystemMove()) {
        press_.reset();
        return true;
      }
      press_->manual = true;
    }
    // move() places the window including its system frame, so the start comes from
    // frameGeometry(); setGeometry() below leaves that frame out and starts from geometry().
    window_->move(press_->startGeometry.topLeft() + delta);
    return true;
  }
  window_->setGeometry(resizedGeometry(press_->startGeometry, press_->zone, delta,
                                       window_->minimumSize(), workAreaOf(*window_)));
  return true;
}

bool FrameMouseHandler::release(const QMouseEvent& event) {
  const bool ours = press_.has_value();
  press_.reset();
  return ours || zoneAt_(event.position().toPoint()) == FrameZone::Caption;
}

bool FrameMouseHandler::doubleClick(const QMouseEvent& event) {
  const FrameZone zone = zoneAt_(event.position().toPoint());
  if (zone == FrameZone::Client || zone == FrameZone::Outside) {
    return false;
  }
  // Forgets any recorded press, so that a motion after the double click does not start a move.
  press_.reset();
  if (zone == FrameZone::Caption && event.button() == Qt::LeftButton) {
    // No maximise button, so a double click never maximises: it rolls up or down.
    toggleRollUp_();
  }
  return true;
}

void FrameMouseHandler::leave() {
  // During a drag the pointer may leave the window, and the sizing cursor has to stay.
  if (!press_) {
    window_->unsetCursor();
  }
}

}  // namespace vornaxel
