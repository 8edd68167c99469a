#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include "skin/widgets/frame_geometry.h"
#include "skin/widgets/frame_metrics.h"
#include "skin/widgets/frame_mouse_handler.h"
#include "skin/widgets/frame_painter.h"
#include "skin/widgets/frame_shape.h"
#include "skin/widgets/inactive_overlay.h"
#include "skin/widgets/inactive_overlay_controller.h"
#include "skin/widgets/roll_up.h"
#include "skin/widgets/skin_binding.h"

class QSystemTrayIcon;
class QWidget;

namespace vornaxel {

class CaptionBar;
class CaptionButton;
class TrayMinimizer;

// The skinned frame of a top-level window: it replaces the system's frame by the skin's
// frame and title bar, lays out and runs the caption buttons, moves, resizes and rolls the
// window up, and covers the client area with a blurred picture of it while the window is
// inactive. It is owned by the window and must be created before the window is first shown.
//
// The work is done by its parts: the painter (frame and title), the caption bar, the shape,
// the pointer handler (moving, resizing, the double click), roll-up and its size limits, the
// notification area and the inactive overlay. The frame takes up the skin for them all and
// hands each of them the window's events.
//
// The window keeps its own client widget; it asks clientRect() where that widget goes. The
// frame takes up every skin its store (setSkinStore) loads; without a store, or with an empty
// one, it draws a plain frame of the same measurements.
class SkinnedFrame : public QObject, public SkinBound {
  Q_OBJECT
 public:
  explicit SkinnedFrame(QWidget* window);
  ~SkinnedFrame() override;

  bool isSkinned() const { return skin() != nullptr; }

  QWidget* window() const { return window_; }
  const FrameMetrics& metrics() const { return metrics_; }
  // In window coordinates.
  QRect clientRect() const;

  bool isRolledUp() const { return rollUp_.isRolledUp(); }
  void setRolledUp(bool rolledUp);
  void runCommand(CaptionCommand command);

  // Null for a button the title bar does not show.
  CaptionButton* captionButton(CaptionCommand command) const;
  // Null while the window is active (or rolled up, or hidden).
  InactiveOverlay* inactiveOverlay() const { return overlay_.overlay(); }
  // The title as drawn, shortened to fit, and the rectangle it is written in.
  QString shownTitle() const;
  QRect titleRect() const;
  // Null until the window has been sent to the notification area once.
  QSystemTrayIcon* trayIcon() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void takeUpSkin() override;
  void layoutFrame();
  void paintFrame();
  FrameZone zoneAt(QPoint pos) const;

  QWidget* window_;
  FrameMetrics metrics_;
  FramePainter painter_;
  FrameShape shape_;
  CaptionBar* captionBar_ = nullptr;
  RollUp rollUp_;
  FrameMouseHandler mouse_;
  TrayMinimizer* tray_ = nullptr;
  InactiveOverlayController overlay_;
};

}  // namespace vornaxel
