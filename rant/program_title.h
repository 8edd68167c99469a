#pragma once

namespace vornaxel {

// The window's caption, the application's title in error boxes and the heading of a shared
// rant's picture (UTF-8).
inline constexpr char kProgramTitle[] = "Vornaxel——开始咆哮吧！";

}  // namespace vornaxel
