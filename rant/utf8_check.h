#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vornaxel {

struct TextPosition {
  std::uint32_t line = 1;    // counted from 1
  std::uint32_t column = 1;  // in characters (code points), counted from 1
};

// Where the first byte stands that is not part of well-formed UTF-8 (no overlong forms, no
// surrogates, nothing beyond U+10FFFF); none when all of `bytes` is UTF-8.
std::optional<TextPosition> firstInvalidUtf8(std::string_view bytes);

}  // namespace vornaxel
