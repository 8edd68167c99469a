#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace vornaxel {
namespace {

bool asks(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "vornaxel");
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  return asksForCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Only our own options leave the window out; Qt's options and none at all start it.
TEST(CommandLineMode, OwnOptionsAskForTheCommandLine) {
  struct Case {
    std::vector<std::string> arguments;
    bool commandLine;
  };
  const Case cases[] = {
      {{}, false},
      {{"-platform", "xcb"}, false},
      {{"-style", "fusion", "-reverse"}, false},
      {{"--", "--print"}, false},
      {{"--print"}, true},
      {{"--image=rant.png"}, true},
      {{"-platform", "offscreen", "--gbk"}, true},
      {{"-"}, true},
      {{"-h"}, true},
      {{"--version"}, true},
      {{"--hobby", "x"}, true},
      {{"--printer"}, false},
  };
  for (const Case& c : cases) {
    std::string label;
    for (const std::string& a : c.arguments) label += a + " ";
    EXPECT_EQ(asks(c.arguments), c.commandLine) << label;
  }
}

}  // namespace
}  // namespace vornaxel
