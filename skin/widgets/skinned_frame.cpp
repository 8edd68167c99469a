/*
 * Ties the parts of a window's frame together by filtering the window's events. Skin data becomes
 * metrics_, which the painter, shape, caption bar, roll-up and hit test all work from, so
 * takeUpSkin renews it before handing the skin on. Resizes lead to layoutFrame, paints to
 * paintFrame, and pointer events to the mouse handler, which asks zoneAt what lies under the
 * pointer. Caption buttons come in through runCommand.
 */
#include "skin/widgets/skinned_frame.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "skin/widgets/caption_bar.h"
#include "skin/widgets/caption_button.h"
#include "skin/widgets/child_cursor.h"
#include "skin/widgets/frame_metrics_of.h"
#include "skin/widgets/tray_minimizer.h"

namespace vornaxel {

SkinnedFrame::SkinnedFrame(QWidget* window)
    : QObject(window),
      SkinBound(this),
      window_(window),
      mouse_(
          window, [this](QPoint pos) { return zoneAt(pos); },
          [this] { setRolledUp(!isRolledUp()); }),
      overlay_(window) {
  setObjectName(QStringLiteral("skinnedFrame"));
  // The window keeps its sizeable border style but shows none of the system's frame, so it
  // has neither the system's buttons nor its menu.
  window_->setWindowFlag(Qt::FramelessWindowHint, true);
  captionBar_ = new CaptionBar(window_);
  tray_ = new TrayMinimizer(window_);
  connect(captionBar_, &CaptionBar::commandClicked, this, &SkinnedFrame::runCommand);
  keepArrowCursorOnChildren(*window_);
  window_->installEventFilter(this);
  // Comes last because it already uses the caption bar made above.
  takeUpSkin();
}

SkinnedFrame::~SkinnedFrame() = default;

QRect SkinnedFrame::clientRect() const { return frameClientRect(metrics_, window_->size()); }

void SkinnedFrame::takeUpSkin() {
  const SkinData* data = skin().get();
  metrics_ = data != nullptr ? frameMetricsOf(*data) : FrameMetrics{};
  painter_.setSkin(data, metrics_);
  shape_.setSkin(data, metrics_);
  captionBar_->setSkin(data);
  rollUp_.applySizeLimits(*window_, metrics_);
  // Placed after the parts have the new skin and metrics, since layout and the client rectangle
  // depend on them.
  layoutFrame();
  window_->update();
}

void SkinnedFrame::layoutFrame() {
  captionBar_->layout(metrics_, window_->width());
  shape_.fit(*window_);
  overlay_.place(clientRect());
}

QRect SkinnedFrame::titleRect() const {
  return titleTextRect(metrics_, captionBar_->titleAreaRight(metrics_, window_->width()));
}

QString SkinnedFrame::shownTitle() const {
  return painter_.shownTitle(window_->windowTitle(), titleRect());
}

void SkinnedFrame::paintFrame() {
  QPainter painter(window_);
  painter_.paint(painter, window_->size(), window_->windowTitle(), titleRect(),
                 window_->isActiveWindow(), window_->palette());
}

void SkinnedFrame::setRolledUp(bool rolledUp) {
  // The double click and the caption button both arrive here; a request for the present state
  // leaves the overlay and the size alone.
  if (rolledUp == isRolledUp()) {
    return;
  }
  if (rolledUp) {
    overlay_.drop();
  }
  rollUp_.set(*window_, metrics_, rolledUp);
  // clientRect() follows the window's current size, so the overlay is refreshed only after the
  // roll-up state has been set.
  if (!rolledUp) {
    overlay_.refresh(clientRect(), false);
  }
  captionBar_->button(CaptionCommand::RollUp)->setAlternate(rolledUp);
}

void SkinnedFrame::runCommand(CaptionCommand command) {
  switch (command) {
    case CaptionCommand::Close:
      window_->close();
      break;
    case CaptionCommand::RollUp:
      setRolledUp(!isRolledUp());
      break;
    case CaptionCommand::Minimize:
      window_->showMinimized();
      break;
    case CaptionCommand::MinimizeToTray:
      tray_->minimize();
      break;
    default:
      break;
  }
}

CaptionButton* SkinnedFrame::captionButton(CaptionCommand command) const {
  return captionBar_->button(command);
}

QSystemTrayIcon* SkinnedFrame::trayIcon() const { return tray_->trayIcon(); }

FrameZone SkinnedFrame::zoneAt(QPoint pos) const {
  return frameHitTest(metrics_, window_->size(), pos, isRolledUp(), shape_.region());
}

bool SkinnedFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) {
    return false;
  }
  switch (event->type()) {
    case QEvent::Paint:
      // Painted before the window handles the event itself; returning false lets the window's own
      // painting follow on top.
      paintFrame();
      return false;
    case QEvent::Resize:
      layoutFrame();
      return false;
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
      rollUp_.applySizeLimits(*window_, metrics_);
      return false;
    case QEvent::ActivationChange:
      // Every deactivation takes a fresh picture; activation drops it.
      overlay_.renew(clientRect(), isRolledUp());
      // The title bar is painted according to whether the window is active, so its band needs
      // repainting.
      window_->update(QRect(0, 0, window_->width(), metrics_.topBorder()));
      return false;
    case QEvent::WindowStateChange:
      overlay_.refresh(clientRect(), isRolledUp());
      return false;
    case QEvent::WindowTitleChange:
      window_->update(QRect(0, 0, window_->width(), metrics_.topBorder()));
      return false;
    case QEvent::ChildPolished:
      // Catches children added later, which the constructor's pass over the existing ones could
      // not reach.
      keepArrowCursor(static_cast<QChildEvent*>(event)->child());
      return false;
    case QEvent::MouseButtonPress:
      // The handler's answer decides whether the window still sees the event: true stops it here.
      return mouse_.press(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
      return mouse_.move(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      return mouse_.release(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
      return mouse_.doubleClick(*static_cast<QMouseEvent*>(event));
    case QEvent::Leave:
      mouse_.leave();
      return false;
    default:
      return false;
  }
}

}  // namespace vornaxel
