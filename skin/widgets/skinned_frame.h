#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <map>
#include <memory>

#include "skin/skin_model.h"
#include "skin/skin_store.h"
#include "skin/widgets/frame_geometry.h"
#include "skin/widgets/frame_metrics.h"
#include "skin/widgets/inactive_overlay.h"

class QMouseEvent;
class QPainter;
class QSystemTrayIcon;
class QWidget;

namespace vornaxel {

class CaptionButton;

// The skinned frame of a top-level window: it replaces the system's frame by the skin's
// frame and title bar, lays out and runs the caption buttons, moves, resizes and rolls the
// window up, and covers the client area with a blurred picture of it while the window is
// inactive. It is owned by the window and must be created before the window is first shown.
//
// The window keeps its own client widget; it asks clientRect() where that widget goes.
class SkinnedFrame : public QObject {
  Q_OBJECT
 public:
  explicit SkinnedFrame(QWidget* window);
  ~SkinnedFrame() override;

  // The frame takes up every skin the store loads; without a store (or with an empty one) it
  // draws a plain frame of the same measurements.
  void setSkinData(SkinStore* store);
  SkinStore* skinData() const { return store_; }
  bool isSkinned() const { return skin_ != nullptr; }

  QWidget* window() const { return window_; }
  const FrameMetrics& metrics() const { return metrics_; }
  // In window coordinates.
  QRect clientRect() const;

  bool isRolledUp() const { return rolledUp_; }
  void setRolledUp(bool rolledUp);
  void runCommand(CaptionCommand command);

  // Null for a button the title bar does not show.
  CaptionButton* captionButton(CaptionCommand command) const;
  // Null while the window is active (or rolled up, or hidden).
  InactiveOverlay* inactiveOverlay() const { return overlay_; }
  // The title as drawn, shortened to fit, and the rectangle it is written in.
  QString shownTitle() const;
  QRect titleRect() const;
  // Null until the window has been sent to the notification area once.
  QSystemTrayIcon* trayIcon() const { return tray_; }

 signals:
  void rolledUpChanged(bool rolledUp);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Press;

  void takeUpSkin();
  void applySizeLimits();
  void layoutFrame();
  void paintFrame(QPainter& painter);
  void paintTitle(QPainter& painter);
  bool mousePress(QMouseEvent* event);
  bool mouseMove(QMouseEvent* event);
  bool mouseRelease(QMouseEvent* event);
  bool mouseDoubleClick(QMouseEvent* event);
  FrameZone zoneAt(QPoint pos) const;
  void showCursorFor(FrameZone zone);
  void updateOverlay();
  void dropOverlay();
  void minimizeToTray();
  void restoreFromTray();
  QRect workArea() const;
  static void reportFirstPaint();

  QWidget* window_;
  QPointer<SkinStore> store_;
  QMetaObject::Connection storeConnection_;
  std::shared_ptr<const SkinData> skin_;
  FrameMetrics metrics_;
  QRegion maskRegion_;
  QRect maskRepeat_;
  QRegion shape_;
  QSize shapeSize_;
  std::map<CaptionCommand, CaptionButton*> buttons_;
  bool rolledUp_ = false;
  int restoreHeight_ = 0;
  std::unique_ptr<Press> press_;
  QPointer<InactiveOverlay> overlay_;
  QSystemTrayIcon* tray_ = nullptr;
  bool firstPaintDone_ = false;
};

}  // namespace vornaxel
