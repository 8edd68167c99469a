#pragma once

class QWidget;

namespace vornaxel {

// For the start-up measure (bench/startup_time.sh), shared by the program and the bare window
// it is measured against. With VORNAXEL_PRINT_FIRST_PAINT set, prints on standard output, with
// the steady clock (CLOCK_MONOTONIC) in nanoseconds:
//   "first-paint <ns>" once `window` has painted itself for the first time (its frame, before
//                      its child controls), and
//   "first-frame <ns>" once that whole first frame, children included, has been painted and
//                      handed to the window system: what a person sees.
// With VORNAXEL_EXIT_AFTER_FIRST_FRAME set as well, the process ends right after the second
// stamp, so that a profiler run counts the work up to the first frame and nothing after it.
// Without the variables it does nothing.
void stampStartUp(QWidget* window);

}  // namespace vornaxel
