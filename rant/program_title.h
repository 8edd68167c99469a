#pragma once

namespace vornaxel {

// The program's name, which heads a shared rant's picture beside its style's name (UTF-8).
inline constexpr char kProgramName[] = "Vornaxel";
// The window's caption and the application's title in error boxes (UTF-8).
inline constexpr char kProgramTitle[] = "Vornaxel——开始咆哮吧！";

}  // namespace vornaxel
