#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vornaxel {

// The first `count` characters of a GBK (GB18030) byte string, never splitting a character:
// a lead byte 0x81-0xFE with its trail byte is one character, as is a four-byte GB18030
// sequence (lead, 0x30-0x39, lead, 0x30-0x39). Any other byte, and a lead byte at the very end,
// is one character on its own.
std::string leftText(std::string_view text, std::size_t count);

}  // namespace vornaxel
