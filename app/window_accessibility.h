#pragma once

namespace Ui {
class RantWindow;
}

namespace vornaxel {

// Names every control for screen readers (each input by its prompt, the gender choice and its
// items, the pane, the buttons and both banners) and makes each prompt the buddy of its box.
void describeControls(Ui::RantWindow& ui);

}  // namespace vornaxel
