#pragma once

// The controls that keep to an edge as the window's client area changes size.

class QWidget;

namespace Ui {
class RantWindow;
}

namespace vornaxel {

class LinkImage;
class SkinMemo;

// The header along the top with its banner at the right, the status bar along the bottom.
void layOutDockedControls(Ui::RantWindow& ui, const QWidget& client);

// The banner along the bottom of the rant pane, over its text but not its scroll bar; nothing
// when the banner is not in the pane.
void dockPaneBanner(SkinMemo& pane, LinkImage& banner);

}  // namespace vornaxel
