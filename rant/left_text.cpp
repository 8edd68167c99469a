#include "rant/left_text.h"

#include "common/gbk_text.h"

namespace vornaxel {

std::string leftText(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t taken = 0; taken < count && end < text.size(); ++taken) {
    end += gbkCharacterLength(text, end);
  }
  return std::string(text.substr(0, end));
}

}  // namespace vornaxel
