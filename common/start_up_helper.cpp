#include "common/start_up_helper.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#endif

namespace vornaxel {

void lowerStartUpHelperPriority() {
#if defined(__linux__)
  // Linux keeps a nice value per thread; its thread id names it here.
  const auto thread = static_cast<id_t>(gettid());
  const int steps = 5;
  const int now = getpriority(PRIO_PROCESS, thread);
  setpriority(PRIO_PROCESS, thread, std::min(now + steps, 19));
#endif
}

}  // namespace vornaxel
