#pragma once

namespace vornaxel {

// For a thread of its own that does start-up work beside the GUI thread: lowers its scheduling
// priority a little (five steps of nice on Linux; nothing elsewhere). While Qt connects to the
// display, the GUI thread waits on the display server again and again; at equal priority the
// server then often waits for a helper's turn on the processor to end, and the window's first
// frame came out about 2 ms later on a machine of two processors. Five steps still leave the
// helper a quarter of a processor that busy programs of normal priority contend for, so a
// loaded machine slows it but does not starve it (the window waits on its work). Call it at
// the start of the thread's work; the thread must end with that work.
void lowerStartUpHelperPriority();

}  // namespace vornaxel
