#include "skin/widgets/skinned_frame.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

#include "skin/widgets/caption_button.h"
#include "skin/widgets/control_font.h"
#include "skin/widgets/face_tiling.h"
#include "skin/widgets/frame_metrics_of.h"
#include "skin/widgets/inactive_blur.h"
#include "skin/widgets/inactive_overlay.h"
#include "skin/widgets/skin_face.h"
#include "skin/widgets/title_elision.h"
#include "skin/widgets/window_shape.h"

namespace vornaxel {

namespace {

// The buttons the stored settings show, in layout order from the right: close always;
// minimise, roll-up and the notification area from the border icons. There is no maximise
// and, with the system menu disabled, no system-menu button.
struct ShownButton {
  CaptionCommand command;
  const char* section;
};
constexpr ShownButton kShownButtons[] = {
    {CaptionCommand::Close, "closebutton"},
    {CaptionCommand::Minimize, "minbutton"},
    {CaptionCommand::RollUp, "rollupbutton"},
    {CaptionCommand::MinimizeToTray, "traybutton"},
};

// Colours of the frame drawn without a skin, after the skin's own light blue.
const QColor kPlainClient(0xe3, 0xee, 0xfd);
const QColor kPlainFrame(0xaa, 0xc8, 0xef);
const QColor kPlainEdge(0x50, 0x8f, 0xd0);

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

struct SkinnedFrame::Press {
  FrameZone zone;
  QPoint globalStart;
  QRect startGeometry;
  bool manual = false;  // the window system would not take the move over
};

SkinnedFrame::SkinnedFrame(QWidget* window) : QObject(window), window_(window) {
  setObjectName(QStringLiteral("skinnedFrame"));
  // The window keeps its sizeable border style but shows none of the system's frame, so it
  // has neither the system's buttons nor its menu.
  window_->setWindowFlag(Qt::FramelessWindowHint, true);
  window_->setMouseTracking(true);
  for (const ShownButton& shown : kShownButtons) {
    auto* button = new CaptionButton(shown.command, window_);
    button->setObjectName(QString::fromLatin1(shown.section));
    connect(button, &CaptionButton::clicked, this,
            [this, command = shown.command] { runCommand(command); });
    buttons_[shown.command] = button;
  }
  // Only the frame shows the sizing cursors; the client's own widgets keep the arrow.
  for (QObject* child : window_->children()) {
    if (auto* widget = qobject_cast<QWidget*>(child);
        widget != nullptr && !widget->testAttribute(Qt::WA_SetCursor)) {
      widget->setCursor(Qt::ArrowCursor);
    }
  }
  window_->installEventFilter(this);
  takeUpSkin();
}

SkinnedFrame::~SkinnedFrame() = default;

void SkinnedFrame::setSkinData(SkinStore* store) {
  if (store == store_) {
    return;
  }
  disconnect(storeConnection_);
  store_ = store;
  if (store != nullptr) {
    storeConnection_ = connect(store, &SkinStore::skinLoaded, this, &SkinnedFrame::takeUpSkin);
  }
  takeUpSkin();
}

QRect SkinnedFrame::clientRect() const { return frameClientRect(metrics_, window_->size()); }

void SkinnedFrame::takeUpSkin() {
  skin_ = store_ && store_->skinnableForm() ? store_->skin() : nullptr;
  metrics_ = skin_ ? frameMetricsOf(*skin_) : FrameMetrics{};
  // The mask's region is worked out once per skin; each size only tiles it.
  maskRegion_ =
      skin_ && !skin_->maskPicture.isNull() ? regionOfMask(skin_->maskPicture) : QRegion();
  maskRepeat_ = maskRegion_.isEmpty()
                    ? QRect()
                    : cornerSafeRepeatArea(skin_->maskPicture, metrics_.maskRectArea);
  shapeSize_ = QSize();
  for (const ShownButton& shown : kShownButtons) {
    const StdButtonDesc* desc = nullptr;
    const QImage* glyphs = nullptr;
    if (skin_) {
      if (const SkinObjectDesc* object = skin_->findObject(shown.section)) {
        desc = object->stdButton();
      }
      if (desc != nullptr) {
        glyphs = desc->skinRectInAPicture
                     ? skin_->activePicture(desc->activePictureIndex)
                     : (skin_->mainPicture.isNull() ? nullptr : &skin_->mainPicture);
      }
    }
    buttons_[shown.command]->setSkin(desc, glyphs);
  }
  applySizeLimits();
  layoutFrame();
  window_->update();
}

QRect SkinnedFrame::workArea() const {
  const QScreen* screen = window_->screen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

void SkinnedFrame::applySizeLimits() {
  const QSize minimum = frameMinimumSize(metrics_);
  QSize maximum(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (const QRect area = workArea(); area.isValid()) {
    maximum = area.size().expandedTo(minimum);
  }
  if (rolledUp_) {
    window_->setMinimumSize(minimum.width(), minimum.height());
    window_->setMaximumSize(maximum.width(), minimum.height());
  } else {
    window_->setMinimumSize(minimum);
    window_->setMaximumSize(maximum);
  }
}

void SkinnedFrame::layoutFrame() {
  const QSize size = window_->size();
  std::vector<CaptionButtonSlot> shownSlots;
  for (const ShownButton& shown : kShownButtons) {
    shownSlots.push_back({shown.command, buttons_[shown.command]->glyphSize()});
  }
  for (const PlacedCaptionButton& placed :
       layoutCaptionButtons(metrics_, size.width(), shownSlots)) {
    buttons_[placed.command]->setGeometry(placed.rect);
  }
  if (!maskRegion_.isEmpty()) {
    if (size != shapeSize_) {
      shape_ = stretchedShape(maskRegion_, skin_->maskPicture.size(), maskRepeat_, size);
      shapeSize_ = size;
      window_->setMask(shape_);
    }
  } else {
    shape_ = QRegion();
    window_->clearMask();
  }
  if (overlay_) {
    overlay_->setGeometry(clientRect());
  }
}

QRect SkinnedFrame::titleRect() const {
  int areaRight = window_->width() - (metrics_.picture.width() - metrics_.titleArea.left() -
                                      metrics_.titleArea.width());
  for (const auto& [command, button] : buttons_) {
    areaRight = std::min(areaRight, button->geometry().left());
  }
  return titleTextRect(metrics_, areaRight);
}

QString SkinnedFrame::shownTitle() const {
  QFont font = defaultControlFont();
  font.setBold(true);
  if (skin_) {
    if (const SkinObjectDesc* object = skin_->findObject("caption");
        object != nullptr && object->caption() != nullptr) {
      font = fontOfSkin(object->caption()->font);
    }
  }
  const QFontMetrics fm(font);
  return elideTitle(window_->windowTitle(), titleRect().width(),
                    [&fm](const QString& text) { return fm.horizontalAdvance(text); });
}

void SkinnedFrame::paintFrame(QPainter& painter) {
  const QSize size = window_->size();
  if (skin_ && !skin_->mainPicture.isNull()) {
    drawPieces(painter, skin_->mainPicture, framePieces(metrics_, size));
    drawPieces(painter, skin_->mainPicture, clientBackgroundPieces(metrics_, size));
  } else {
    painter.fillRect(QRect(QPoint(0, 0), size), kPlainFrame);
    painter.fillRect(clientRect(), kPlainClient);
    painter.setPen(kPlainEdge);
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
  }
  paintTitle(painter);
}

void SkinnedFrame::paintTitle(QPainter& painter) {
  const bool active = window_->isActiveWindow();
  QFont font = defaultControlFont();
  font.setBold(true);
  // Without a skin: the default caption fonts, button text when active, button shadow when not.
  QColor colour = window_->palette().color(active ? QPalette::ButtonText : QPalette::Mid);
  QColor shadow;
  if (skin_) {
    if (const SkinObjectDesc* object = skin_->findObject("caption");
        object != nullptr && object->caption() != nullptr) {
      const CaptionDesc& caption = *object->caption();
      font = fontOfSkin(caption.font);
      colour = active ? caption.activeFontColor : caption.font.color;
      if (caption.shadow) {
        shadow = active ? caption.activeShadowColor : caption.shadowColor;
      }
    }
  }
  const QRect rect = titleRect();
  const QString title = shownTitle();
  painter.setFont(font);
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  if (shadow.isValid()) {
    painter.setPen(shadow);
    painter.drawText(rect.translated(1, 1), flags, title);
  }
  painter.setPen(colour);
  painter.drawText(rect, flags, title);
}

void SkinnedFrame::setRolledUp(bool rolledUp) {
  if (rolledUp == rolledUp_) {
    return;
  }
  const int width = window_->width();
  if (rolledUp) {
    restoreHeight_ = window_->height();
    dropOverlay();
    rolledUp_ = true;
    applySizeLimits();
    window_->resize(width, frameMinimumSize(metrics_).height());
  } else {
    rolledUp_ = false;
    applySizeLimits();
    window_->resize(width, restoreHeight_);
    updateOverlay();
  }
  buttons_[CaptionCommand::RollUp]->setAlternate(rolledUp_);
  emit rolledUpChanged(rolledUp_);
}

void SkinnedFrame::runCommand(CaptionCommand command) {
  switch (command) {
    case CaptionCommand::Close:
      window_->close();
      break;
    case CaptionCommand::RollUp:
      setRolledUp(!rolledUp_);
      break;
    case CaptionCommand::Minimize:
      window_->showMinimized();
      break;
    case CaptionCommand::MinimizeToTray:
      minimizeToTray();
      break;
    default:
      break;
  }
}

void SkinnedFrame::minimizeToTray() {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) {
    window_->showMinimized();
    return;
  }
  if (tray_ == nullptr) {
    tray_ = new QSystemTrayIcon(this);
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
              if (reason != QSystemTrayIcon::Context) {
                restoreFromTray();
              }
            });
  }
  QIcon icon = window_->windowIcon();
  if (icon.isNull()) {
    icon = QApplication::windowIcon();
  }
  tray_->setIcon(icon);
  tray_->setToolTip(window_->windowTitle());
  tray_->show();
  window_->hide();
}

void SkinnedFrame::restoreFromTray() {
  if (tray_ != nullptr) {
    tray_->hide();
  }
  // A new showing, as after any hide.
  window_->show();
  window_->raise();
  window_->activateWindow();
}

CaptionButton* SkinnedFrame::captionButton(CaptionCommand command) const {
  const auto it = buttons_.find(command);
  return it != buttons_.end() ? it->second : nullptr;
}

FrameZone SkinnedFrame::zoneAt(QPoint pos) const {
  return frameHitTest(metrics_, window_->size(), pos, rolledUp_, shape_);
}

void SkinnedFrame::showCursorFor(FrameZone zone) {
  if (isResizeZone(zone)) {
    window_->setCursor(cursorOf(zone));
  } else {
    window_->unsetCursor();
  }
}

bool SkinnedFrame::mousePress(QMouseEvent* event) {
  const FrameZone zone = zoneAt(event->position().toPoint());
  if (zone == FrameZone::Client || zone == FrameZone::Outside) {
    return false;
  }
  if (event->button() != Qt::LeftButton) {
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
    press_ = std::make_unique<Press>(
        Press{zone, event->globalPosition().toPoint(), window_->geometry(), true});
    return true;
  }
  if (zone == FrameZone::Caption) {
    // The move starts on the first motion, so that a double click stays a double click.
    press_ = std::make_unique<Press>(
        Press{zone, event->globalPosition().toPoint(), window_->frameGeometry(), false});
  }
  return true;
}

bool SkinnedFrame::mouseMove(QMouseEvent* event) {
  if (!press_) {
    if (event->buttons() == Qt::NoButton) {
      showCursorFor(zoneAt(event->position().toPoint()));
    }
    return false;
  }
  if (!(event->buttons() & Qt::LeftButton)) {
    press_.reset();
    return false;
  }
  const QPoint delta = event->globalPosition().toPoint() - press_->globalStart;
  if (press_->zone == FrameZone::Caption) {
    if (!press_->manual) {
      QWindow* handle = window_->windowHandle();
      if (handle != nullptr && handle->startSystemMove()) {
        press_.reset();
        return true;
      }
      press_->manual = true;
    }
    window_->move(press_->startGeometry.topLeft() + delta);
    return true;
  }
  window_->setGeometry(resizedGeometry(press_->startGeometry, press_->zone, delta,
                                       window_->minimumSize(), workArea()));
  return true;
}

bool SkinnedFrame::mouseRelease(QMouseEvent* event) {
  const bool ours = press_ != nullptr;
  press_.reset();
  return ours || zoneAt(event->position().toPoint()) == FrameZone::Caption;
}

bool SkinnedFrame::mouseDoubleClick(QMouseEvent* event) {
  const FrameZone zone = zoneAt(event->position().toPoint());
  if (zone == FrameZone::Client || zone == FrameZone::Outside) {
    return false;
  }
  press_.reset();
  if (zone == FrameZone::Caption && event->button() == Qt::LeftButton) {
    // No maximise button, so a double click never maximises: it rolls up or down.
    setRolledUp(!rolledUp_);
  }
  return true;
}

void SkinnedFrame::updateOverlay() {
  // A window being hidden (or destroyed) loses activation too: it gets no overlay.
  const bool wanted = !window_->isActiveWindow() && window_->isVisible() && !window_->isHidden() &&
                      !window_->isMinimized() && !rolledUp_ && !clientRect().isEmpty();
  if (!wanted) {
    dropOverlay();
    return;
  }
  if (overlay_) {
    return;
  }
  const QRect client = clientRect();
  const QImage blurred = blurInactive(window_->grab(client).toImage());
  overlay_ = new InactiveOverlay(QPixmap::fromImage(blurred), window_);
  overlay_->setGeometry(client);
  overlay_->show();
  overlay_->raise();
}

void SkinnedFrame::dropOverlay() {
  if (overlay_) {
    overlay_->hide();
    overlay_->deleteLater();
    overlay_ = nullptr;
  }
}

void SkinnedFrame::reportFirstPaint() {
  // The start-up measure (bench/startup_time.sh) asks for the moment of the first paint.
  if (qEnvironmentVariableIsSet("VORNAXEL_PRINT_FIRST_PAINT")) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf(
        "first-paint %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
  }
}

bool SkinnedFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) {
    return false;
  }
  switch (event->type()) {
    case QEvent::Paint: {
      QPainter painter(window_);
      paintFrame(painter);
      if (!firstPaintDone_) {
        firstPaintDone_ = true;
        reportFirstPaint();
      }
      return false;
    }
    case QEvent::Resize:
      layoutFrame();
      return false;
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
      applySizeLimits();
      return false;
    case QEvent::ActivationChange:
      // Every deactivation takes a fresh picture; activation drops it.
      dropOverlay();
      updateOverlay();
      window_->update(QRect(0, 0, window_->width(), metrics_.topBorder()));
      return false;
    case QEvent::WindowStateChange:
      if (window_->isMinimized()) {
        dropOverlay();
      }
      return false;
    case QEvent::WindowTitleChange:
      window_->update(QRect(0, 0, window_->width(), metrics_.topBorder()));
      return false;
    case QEvent::ChildPolished: {
      auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
      if (child != nullptr && !child->isWindow() && !child->testAttribute(Qt::WA_SetCursor)) {
        child->setCursor(Qt::ArrowCursor);
      }
      return false;
    }
    case QEvent::MouseButtonPress:
      return mousePress(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
      return mouseMove(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      return mouseRelease(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
      return mouseDoubleClick(static_cast<QMouseEvent*>(event));
    case QEvent::Leave:
      if (!press_) {
        window_->unsetCursor();
      }
      return false;
    default:
      return false;
  }
}

}  // namespace vornaxel
