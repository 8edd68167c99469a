#pragma once

#include <optional>

namespace vornaxel {

// The rant without a window, for scripts and chat bots: printed as UTF-8 or as GBK with CR LF,
// or drawn as a picture. Text modes need no display at all; the picture draws offscreen unless
// a platform is set. Nothing when no argument asks for one of these modes and the window should
// start instead; otherwise the exit code: 0 done, 1 an output could not be written, 2 a bad
// command line.
std::optional<int> runCommandLine(int& argc, char** argv);

// True when an argument names one of the command line's own options (or is "-"). Without one
// the window starts as ever, and Qt's own options (-platform, -style, ...) reach it.
bool asksForCommandLine(int argc, char** argv);

}  // namespace vornaxel
