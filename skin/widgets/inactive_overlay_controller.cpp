#include "skin/widgets/inactive_overlay_controller.h"

#include <QWidget>
#include <QWindow>

#include "skin/widgets/inactive_blur.h"

namespace vornaxel {

bool InactiveOverlayController::isOffScreen() const {
  // The minimised state is only asked for: a desktop without a window manager leaves the
  // window where it is, and it keeps that state until it is shown normally again. Minimised
  // counts only once the desktop has taken the window off the screen.
  const QWindow* handle = window_->windowHandle();
  return window_->isMinimized() && (handle == nullptr || !handle->isExposed());
}

bool InactiveOverlayController::wanted(const QRect& client, bool rolledUp) const {
  // A window being hidden (or destroyed) loses activation too: it gets no overlay.
  return !window_->isActiveWindow() && window_->isVisible() && !window_->isHidden() &&
         !isOffScreen() && !rolledUp && !client.isEmpty();
}

void InactiveOverlayController::refresh(const QRect& client, bool rolledUp) {
  if (!wanted(client, rolledUp)) {
    drop();
    return;
  }
  if (overlay_) {
    return;
  }
  // The grab is taken at the window's device pixel ratio, so the picture is as sharp as the
  // screen it is shown on.
  const QImage blurred = blurInactive(window_->grab(client).toImage());
  overlay_ = new InactiveOverlay(QPixmap::fromImage(blurred), window_);
  overlay_->setGeometry(client);
  overlay_->show();
  overlay_->raise();
}

void InactiveOverlayController::renew(const QRect& client, bool rolledUp) {
  drop();
  refresh(client, rolledUp);
}

void InactiveOverlayController::drop() {
  if (overlay_) {
    overlay_->hide();
    overlay_->deleteLater();
    overlay_ = nullptr;
  }
}

void InactiveOverlayController::place(const QRect& client) {
  if (overlay_) {
    overlay_->setGeometry(client);
  }
}

}  // namespace vornaxel
