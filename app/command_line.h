#pragma once

#include <optional>

namespace vornaxel {

// The rant without a window, for scripts and chat bots: printed as UTF-8 or as GBK with CR LF,
// or drawn as a picture. Text modes need no display at all; the picture draws offscreen unless
// a platform is set. Nothing when the arguments hold nothing but Qt's own options and the
// window should start; otherwise the exit code: 0 done, 1 an output could not be written, 2 a
// bad command line or standard input.
std::optional<int> runCommandLine(int& argc, char** argv);

}  // namespace vornaxel
