#include "app/status_bar.h"

#include <QChildEvent>
#include <QSizeGrip>
#include <algorithm>
#include <vector>

#include "app/literal_text.h"
#include "app/status_pane.h"

namespace vornaxel {

namespace {

constexpr int kGripWidth = 13;

}  // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
  // Created in the body: adding it runs childEvent, which must find grip_ still null.
  grip_ = new QSizeGrip(this);
  setFocusPolicy(Qt::NoFocus);
  message_ = new StatusPane(this);
  message_->setObjectName(QStringLiteral("statusMessage"));
  message_->hide();
  passingTime_.setSingleShot(true);
  connect(&passingTime_, &QTimer::timeout, this, [this] {
    passingMessage_.clear();
    showCurrentMessage();
  });
}

void StatusBar::showMessage(const QString& text, int milliseconds, const QString& toolTip) {
  passingMessage_ = text;
  passingToolTip_ = toolTip;
  passingTime_.start(milliseconds);
  showCurrentMessage();
}

void StatusBar::withdrawMessage(const QString& text) {
  if (passingMessage_ != text) return;
  passingMessage_.clear();
  passingTime_.stop();
  showCurrentMessage();
}

void StatusBar::setStandingMessage(const QString& text) {
  standingMessage_ = text;
  showCurrentMessage();
}

QString StatusBar::shownMessage() const {
  return message_->isHidden() ? QString() : message_->text();
}

void StatusBar::showCurrentMessage() {
  const bool passing = !passingMessage_.isEmpty();
  const QString text = passing ? passingMessage_ : standingMessage_;
  // A style's message names a file and a place in it: the whole of it is a tooltip away.
  message_->setText(text);
  message_->setToolTip(
      plainToolTip(passing && !passingToolTip_.isEmpty() ? passingToolTip_ : text));
  message_->setVisible(!text.isEmpty());
  message_->raise();
  grip_->raise();
}

void StatusBar::childEvent(QChildEvent* event) {
  QWidget::childEvent(event);
  // Panes added after the grip must not cover it.
  if (event->added() && grip_ != nullptr) {
    grip_->raise();
  }
}

void StatusBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutPanes();
}

void StatusBar::layoutPanes() {
  // Docking keeps each side's order by position: the right-most pane stays right-most.
  std::vector<StatusPane*> left;
  std::vector<StatusPane*> right;
  for (auto* pane : findChildren<StatusPane*>(Qt::FindDirectChildrenOnly)) {
    if (pane == message_) continue;
    (pane->dockedRight() ? right : left).push_back(pane);
  }
  std::stable_sort(left.begin(), left.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
  std::stable_sort(right.begin(), right.end(), [](auto* a, auto* b) { return a->x() > b->x(); });
  int x = 0;
  for (auto* pane : left) {
    pane->setGeometry(x, 0, pane->width(), height());
    x += pane->width();
  }
  x = width();
  for (auto* pane : right) {
    x -= pane->width();
    pane->setGeometry(x, 0, pane->width(), height());
  }
  grip_->setGeometry(width() - kGripWidth, 0, kGripWidth, height());
  message_->setGeometry(0, 0, width(), height());
  grip_->raise();
}

}  // namespace vornaxel
