/*
 * Works out each position afresh from the current sizes and keeps no state, so the window's event
 * filter can call in again after every resize.
 */
#include "app/docked_controls.h"

#include <QScrollBar>

#include "ui_main_window.h"

namespace vornaxel {

namespace {

constexpr int kBannerRightMargin = 1;

}  // namespace

void layOutDockedControls(Ui::RantWindow& ui, const QWidget& client) {
  const int width = client.width();
  ui.headerPanel->setGeometry(0, 0, width, ui.headerPanel->height());
  // With a client 593 wide and a banner 200 wide, the left edge is 593 - 1 - 200 = 392.
  ui.headerBanner->move(width - kBannerRightMargin - ui.headerBanner->width(),
                        ui.headerBanner->y());
  const int barHeight = ui.statusBar->height();
  ui.statusBar->setGeometry(0, client.height() - barHeight, width, barHeight);
}

void dockPaneBanner(SkinMemo& pane, LinkImage& banner) {
  if (banner.parentWidget() != &pane) {
    return;
  }
  const QRect docked(0, pane.height() - banner.height(), pane.width(), banner.height());
  // A new size sends the banner a resize event, which leads back here through the window's event
  // filter; that second call finds the geometry equal and sets nothing.
  if (banner.geometry() != docked) {
    banner.setGeometry(docked);
  }
  banner.raise();
  // The banner covers the text's bottom strip, not the scroll bar: its arrows stay usable.
  if (QWidget* scrollBarHolder = pane.verticalScrollBar()->parentWidget();
      scrollBarHolder != &pane) {
    scrollBarHolder->raise();
  }
}

}  // namespace vornaxel
