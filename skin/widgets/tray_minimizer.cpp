/*
 * Swaps a window for a notification area icon and back: minimize() creates the icon on first use
 * and reuses it afterwards, and activating it leads to restore().
 */
#include "skin/widgets/tray_minimizer.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QWidget>

namespace vornaxel {

TrayMinimizer::TrayMinimizer(QWidget* window) : QObject(window), window_(window) {
  setObjectName(QStringLiteral("trayMinimizer"));
}

void TrayMinimizer::minimize() {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) {
    window_->showMinimized();
    return;
  }
  if (tray_ == nullptr) {
    tray_ = new QSystemTrayIcon(this);
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
              // Context is the request for a context menu, usually a right click, and leaves the
              // window hidden.
              if (reason != QSystemTrayIcon::Context) {
                restore();
              }
            });
  }
  QIcon icon = window_->windowIcon();
  if (icon.isNull()) {
    icon = QApplication::windowIcon();
  }
  // Icon and title are read anew each time, as they may have changed since.
  tray_->setIcon(icon);
  tray_->setToolTip(window_->windowTitle());
  tray_->show();
  window_->hide();
}

void TrayMinimizer::restore() {
  if (tray_ != nullptr) {
    tray_->hide();
  }
  // A new showing, as after any hide.
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace vornaxel
