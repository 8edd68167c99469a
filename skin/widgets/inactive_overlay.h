#pragma once

#include <QPixmap>
#include <QWidget>

namespace vornaxel {

// The panel that covers an inactive window's client area with a blurred picture of it. It
// sits above every control and takes the pointer, so a click on it only brings the window
// back to the front.
class InactiveOverlay : public QWidget {
  Q_OBJECT
 public:
  InactiveOverlay(const QPixmap& picture, QWidget* window);

  const QPixmap& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace vornaxel
