#pragma once

namespace vornaxel {

// Qt aborts the process when no platform can start, as on a machine without a display, after a
// page of plugin advice. While this guard lives, that ends the program with exit code 1 and one
// line on standard error instead; Qt's other messages wait and come out when it goes.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace vornaxel
