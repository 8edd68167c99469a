#pragma once

#include <QWidget>

class QSizeGrip;

namespace vornaxel {

// The window's status bar: panes docked left and right, keeping their widths when the window
// changes size, and a size grip in its right-most 13 pixels.
class StatusBar : public QWidget {
  Q_OBJECT
 public:
  explicit StatusBar(QWidget* parent = nullptr);

  QSizeGrip* sizeGrip() const { return grip_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  void layoutPanes();

  QSizeGrip* grip_ = nullptr;
};

}  // namespace vornaxel
