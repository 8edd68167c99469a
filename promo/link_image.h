#pragma once

#include <QImage>
#include <QLabel>
#include <QString>
#include <memory>
#include <vector>

#include "promo/frame_animation.h"

namespace vornaxel {

// A banner: a picture drawn at its own size from the top-left corner and clipped to the
// control (never stretched, and never resizing the control), which opens its address in the
// browser when clicked.
class LinkImage : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString URL READ url WRITE setUrl)

 public:
  explicit LinkImage(QWidget* parent = nullptr);
  ~LinkImage() override;

  QString url() const { return url_; }
  // The address is also the banner's accessible description: where it leads.
  void setUrl(const QString& url);

  // Shows a still picture, replacing whatever was shown.
  void setPicture(const QImage& picture);
  // Shows an animation of these frames, replacing whatever was shown; it plays at once and
  // loops for good, whatever loop count its file had. No frames show nothing.
  void setAnimation(std::vector<AnimationFrame> frames);
  bool hasPicture() const;
  // What is shown now: the still picture or the animation's current frame; null when empty.
  QImage currentPicture() const;
  const FrameAnimation* animation() const { return animation_.get(); }

 signals:
  // A left click that was pressed and released on the control; raised before the address is
  // opened.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void dropAnimation();

  QString url_;
  QImage still_;
  std::unique_ptr<FrameAnimation> animation_;
  bool pressed_ = false;
};

}  // namespace vornaxel
