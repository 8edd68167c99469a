#pragma once

class QAction;
class QMenu;
class QWidget;

namespace vornaxel {

class SkinMemo;

// The rant pane's context menu: its items, for the window to connect.
struct RantMenu {
  QMenu* menu = nullptr;
  QAction* copy = nullptr;
  QAction* clear = nullptr;
  QAction* copyPicture = nullptr;
  QAction* savePicture = nullptr;
};

// Builds the menu, owned by `parent`, as the pane's popup menu. Every item works on the pane's
// text, so with none the items are off.
RantMenu buildRantMenu(SkinMemo& pane, QWidget* parent);

}  // namespace vornaxel
