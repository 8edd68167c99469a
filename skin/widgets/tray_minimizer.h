#pragma once

#include <QObject>

class QSystemTrayIcon;
class QWidget;

namespace vornaxel {

// Hides the window in the notification area; a click on its icon there brings the window
// back. Where the desktop has no notification area the window is minimised instead.
class TrayMinimizer : public QObject {
  Q_OBJECT
 public:
  explicit TrayMinimizer(QWidget* window);

  void minimize();
  // Null until the window has been sent to the notification area once.
  QSystemTrayIcon* trayIcon() const { return tray_; }

 private:
  void restore();

  QWidget* window_;
  QSystemTrayIcon* tray_ = nullptr;
};

}  // namespace vornaxel
