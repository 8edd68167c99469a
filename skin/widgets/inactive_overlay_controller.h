#pragma once

#include <QPointer>
#include <QRect>

#include "skin/widgets/inactive_overlay.h"

class QWidget;

namespace vornaxel {

// Covers the client area of an inactive window with a blurred picture of it. The overlay
// exists only while the window is inactive, on the screen and not rolled up.
class InactiveOverlayController {
 public:
  explicit InactiveOverlayController(QWidget* window) : window_(window) {}

  // Null while there is none.
  InactiveOverlay* overlay() const { return overlay_; }

  // Adds the overlay when the window wants one and has none, drops it when it wants none.
  void refresh(const QRect& client, bool rolledUp);
  // Drops the overlay and refreshes, so that a wanted overlay shows the client area as it is now.
  void renew(const QRect& client, bool rolledUp);
  void drop();
  void place(const QRect& client);

 private:
  bool wanted(const QRect& client, bool rolledUp) const;
  bool isOffScreen() const;

  QWidget* window_;
  QPointer<InactiveOverlay> overlay_;
};

}  // namespace vornaxel
