/*
 * Shows either a still image or a looping animation at the widget's top left corner, and turns a
 * left click into clicked() plus an attempt to open the address. Both setters drop the old
 * animation first, so still_ and animation_ never hold a picture together.
 */
#include "promo/link_image.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "promo/web_address.h"

namespace vornaxel {

LinkImage::LinkImage(QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

LinkImage::~LinkImage() = default;

void LinkImage::setUrl(const QString& url) {
  url_ = url;
  setAccessibleDescription(url);
}

void LinkImage::setPicture(const QImage& picture) {
  dropAnimation();
  still_ = picture;
  update();
}

// An empty list leaves no picture at all, since FrameAnimation needs at least one frame.
void LinkImage::setAnimation(std::vector<AnimationFrame> frames) {
  dropAnimation();
  still_ = QImage();
  if (!frames.empty()) {
    animation_ = std::make_unique<FrameAnimation>(std::move(frames));
    connect(animation_.get(), &FrameAnimation::frameChanged, this, [this] { update(); });
    animation_->start();
  }
  // A fresh animation starts on frame 0 without emitting frameChanged(), so the first frame needs
  // this repaint.
  update();
}

bool LinkImage::hasPicture() const { return animation_ || !still_.isNull(); }

QImage LinkImage::currentPicture() const {
  return animation_ ? animation_->currentImage() : still_;
}

void LinkImage::dropAnimation() {
  if (animation_) {
    animation_->disconnect(this);
    animation_->stop();
    animation_.reset();
  }
}

void LinkImage::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (animation_) {
    painter.drawImage(0, 0, animation_->currentImage());
  } else if (!still_.isNull()) {
    painter.drawImage(0, 0, still_);
  }
}

void LinkImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
  }
  QLabel::mousePressEvent(event);
}

void LinkImage::mouseReleaseEvent(QMouseEvent* event) {
  // Worked out before pressed_ is cleared below; a press here released outside the widget is no
  // click.
  const bool click =
      event->button() == Qt::LeftButton && pressed_ && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) {
    pressed_ = false;
  }
  QLabel::mouseReleaseEvent(event);
  if (!click) {
    return;
  }
  // Slots connected directly run before url_ is read, so a setUrl() there changes what opens.
  emit clicked();
  // The desktop's answer is ignored: a banner that cannot be opened is not worth a message.
  if (const QUrl address = promo::webAddress(url_); !address.isEmpty()) {
    QDesktopServices::openUrl(address);
  }
}

}  // namespace vornaxel
