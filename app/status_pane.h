#pragma once

#include <QLabel>

namespace vornaxel {

// One flat-framed pane of the status bar. Docked to the bar's left or right edge; a text
// longer than the pane is cut at its edge.
class StatusPane : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString paneAlign READ paneAlign WRITE setPaneAlign)

 public:
  explicit StatusPane(QWidget* parent = nullptr);

  QString paneAlign() const { return align_; }
  void setPaneAlign(const QString& align) { align_ = align; }
  bool dockedRight() const { return align_ == QLatin1String("right"); }
  // Widens the pane, never narrows it, so that its whole text shows in the current font.
  void growToText();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString align_ = QStringLiteral("left");
};

}  // namespace vornaxel
