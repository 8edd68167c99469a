#pragma once

#include <QImage>
#include <QObject>
#include <QTimer>
#include <vector>

namespace vornaxel {

// One decoded frame of an animation and how long it shows, as its file says.
struct AnimationFrame {
  QImage image;
  int delayMs = 0;
};

// Delays below this show for kDefaultFrameDelayMs instead, as browsers do: files written for
// them often say 0 or 10 ms and mean "the usual", and taking them at their word would redraw
// the banner as fast as the event loop runs.
inline constexpr int kShortestFrameDelayMs = 20;
inline constexpr int kDefaultFrameDelayMs = 100;

// Plays frames decoded once, up front, and kept: a loop costs a timer and a repaint per frame,
// never a decode. It loops for good from the first frame on start().
class FrameAnimation : public QObject {
  Q_OBJECT

 public:
  // `frames` is not empty.
  explicit FrameAnimation(std::vector<AnimationFrame> frames, QObject* parent = nullptr);

  int frameCount() const { return int(frames_.size()); }
  int currentFrameNumber() const { return current_; }
  const QImage& currentImage() const { return frames_[current_].image; }
  const QImage& frameImage(int frame) const { return frames_[frame].image; }
  // How long `frame` shows: its file's delay, or the default for a delay that is too short.
  int frameDelay(int frame) const { return frames_[frame].delayMs; }
  bool isRunning() const { return timer_.isActive(); }

  void start();
  void stop();

 signals:
  void frameChanged(int frameNumber);

 private:
  void advance();

  std::vector<AnimationFrame> frames_;
  int current_ = 0;
  QTimer timer_;
};

}  // namespace vornaxel
