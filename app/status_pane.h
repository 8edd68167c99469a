#pragma once

#include <QLabel>

namespace vornaxel {

// One flat-framed pane of the status bar. Docked to the bar's left or right edge; a text
// longer than the pane is cut at its edge.
class StatusPane : public QLabel {
  Q_OBJECT
  Q_PROPERTY(Align paneAlign READ paneAlign WRITE setPaneAlign)

 public:
  enum class Align { Left, Right };
  Q_ENUM(Align)

  explicit StatusPane(QWidget* parent = nullptr);

  Align paneAlign() const { return align_; }
  void setPaneAlign(Align align) { align_ = align; }
  bool dockedRight() const { return align_ == Align::Right; }
  // Widens the pane, never narrows it, so that its whole text shows in the current font.
  void growToText();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Align align_ = Align::Left;
};

}  // namespace vornaxel
