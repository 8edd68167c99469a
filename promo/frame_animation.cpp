#include "promo/frame_animation.h"

namespace vornaxel {

FrameAnimation::FrameAnimation(std::vector<AnimationFrame> frames, QObject* parent)
    : QObject(parent), frames_(std::move(frames)) {
  Q_ASSERT(!frames_.empty());
  for (AnimationFrame& frame : frames_) {
    if (frame.delayMs < kShortestFrameDelayMs) {
      frame.delayMs = kDefaultFrameDelayMs;
    }
  }
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &FrameAnimation::advance);
}

void FrameAnimation::start() {
  if (current_ != 0) {
    current_ = 0;
    emit frameChanged(current_);
  }
  timer_.start(frameDelay(current_));
}

void FrameAnimation::stop() { timer_.stop(); }

void FrameAnimation::advance() {
  current_ = (current_ + 1) % frameCount();
  // Started before anyone reacts to the change, so that a slot stopping the animation wins.
  timer_.start(frameDelay(current_));
  emit frameChanged(current_);
}

}  // namespace vornaxel
