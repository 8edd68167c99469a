/*
 * Keeps a status pane's text at the current time: each tick of the shared timer makes the visible
 * panes recompute their text.
 */
#include "app/clock_pane.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/clock_text.h"

namespace vornaxel {

namespace {

constexpr int kTickMs = 500;

QTimer& sharedClockTimer() {
  static QTimer* timer = [] {
    auto* t = new QTimer(QCoreApplication::instance());
    t->setInterval(kTickMs);
    t->start();
    return t;
  }();
  return *timer;
}

}  // namespace

ClockPane::ClockPane(QWidget* parent) : StatusPane(parent) {
  // The pane as context ends the connection when it is destroyed, while the timer runs on.
  connect(&sharedClockTimer(), &QTimer::timeout, this, [this] {
    if (isVisible()) {
      refresh();
    }
  });
  refresh();
}

void ClockPane::refresh() {
  const QString now = clockText(QDateTime::currentDateTime(), QLocale::system());
  if (now != text()) {
    setText(now);
  }
}

}  // namespace vornaxel
