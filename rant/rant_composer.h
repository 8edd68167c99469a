#pragma once

#include <string>
#include <vector>

namespace vornaxel {

// What the person answered; texts are GBK bytes exactly as typed.
struct RantAnswers {
  int genderIndex = 0;  // 0 male, 1 female, anything else: none chosen
  std::string profession;
  std::string startYear;
  std::string opinion;
  std::string workEvent;
  std::string hobby;
};

// The eighteen lines of the rant, GBK bytes, without line ends.
std::vector<std::string> rantLines(const RantAnswers& answers);

// The line that stands alone in the output pane before any rant.
const std::string& usageLine();

}  // namespace vornaxel
