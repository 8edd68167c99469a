#pragma once

#include <QTimer>
#include <QWidget>

class QSizeGrip;

namespace vornaxel {

class StatusPane;

// The window's status bar: panes docked left and right, keeping their widths when the window
// changes size, and a size grip in its right-most 13 pixels. A message covers the panes while
// there is one: a passing message for a while, else the standing one.
class StatusBar : public QWidget {
  Q_OBJECT
 public:
  explicit StatusBar(QWidget* parent = nullptr);

  QSizeGrip* sizeGrip() const { return grip_; }

  // Shown for `milliseconds`, over any standing message; `toolTip` tells more than fits, else
  // the tooltip is the message itself.
  void showMessage(const QString& text, int milliseconds, const QString& toolTip = {});
  // Takes back the passing message if it is `text`: it no longer holds.
  void withdrawMessage(const QString& text);
  // Shown whenever no passing message is; empty for none.
  void setStandingMessage(const QString& text);
  // The message over the panes now; empty when the panes show.
  QString shownMessage() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  void layoutPanes();
  void showCurrentMessage();

  QSizeGrip* grip_ = nullptr;
  StatusPane* message_ = nullptr;
  QString passingMessage_;
  QString passingToolTip_;
  QString standingMessage_;
  QTimer passingTime_;
};

}  // namespace vornaxel
