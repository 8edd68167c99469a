#pragma once

class QWidget;

namespace vornaxel {

// For the start-up measure (bench/startup_time.sh): with VORNAXEL_PRINT_FIRST_PAINT set,
// prints "first-paint <ns>" (the steady clock, CLOCK_MONOTONIC) to standard output once
// `window` has painted itself for the first time, frame included. Without it, does nothing.
void stampFirstPaint(QWidget* window);

}  // namespace vornaxel
