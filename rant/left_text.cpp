#include "rant/left_text.h"

namespace vornaxel {

namespace {

bool isLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool isFourByteSecond(unsigned char byte) { return byte >= 0x30 && byte <= 0x39; }

std::size_t characterLength(std::string_view text, std::size_t at) {
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (!isLeadByte(byteAt(at)) || at + 1 >= text.size()) {
    return 1;
  }
  // A truncated four-byte sequence still counts as a two-byte character, as GBK reads it.
  if (isFourByteSecond(byteAt(at + 1)) && at + 3 < text.size() && isLeadByte(byteAt(at + 2)) &&
      isFourByteSecond(byteAt(at + 3))) {
    return 4;
  }
  return 2;
}

}  // namespace

std::string leftText(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t taken = 0; taken < count && end < text.size(); ++taken) {
    end += characterLength(text, end);
  }
  return std::string(text.substr(0, end));
}

}  // namespace vornaxel
