#pragma once

#include <chrono>
#include <functional>

class QWidget;

namespace vornaxel {

// Runs `step` once, just after the next whole frame of `window` (the window and every child in
// it) has been painted and handed to the window system, so that work nobody sees in that frame
// does not hold it back. A window that is not painted within `latest` (started minimised, or
// on a hidden desktop) runs the step then; for a window shown after the call, `latest` counts
// from that showing. Nothing runs once the window is destroyed.
void runAfterNextFrame(QWidget* window, std::function<void()> step,
                       std::chrono::milliseconds latest = std::chrono::milliseconds(500));

}  // namespace vornaxel
