#pragma once

class QWidget;

namespace vornaxel {

// For the start-up measure (bench/startup_time.sh): when VORNAXEL_PRINT_FIRST_PAINT is set,
// prints "first-frame <ns>" (steady clock) on standard output once the first whole frame of
// `window`, the window and every child in it, has been painted and handed to the window
// system. Does nothing when the variable is not set.
void stampFirstFrame(QWidget* window);

}  // namespace vornaxel
