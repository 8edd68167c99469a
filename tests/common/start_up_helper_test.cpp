#include <gtest/gtest.h>

#include <thread>

#include "common/start_up_helper.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace vornaxel {
namespace {

int threadNice() { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); }

TEST(StartUpHelper, LowersOnlyTheCallingThread) {
  const int before = threadNice();
  int helper = 0;
  std::thread([&] {
    lowerStartUpHelperPriority();
    helper = threadNice();
  }).join();
  EXPECT_EQ(helper, std::min(before + 5, 19));
  // The GUI thread keeps its turn on the processor.
  EXPECT_EQ(threadNice(), before);
}

}  // namespace
}  // namespace vornaxel
#endif
