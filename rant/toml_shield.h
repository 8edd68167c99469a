#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "rant/utf8_check.h"

namespace vornaxel {

// toml++ 3.3.0 (Debian 12) asks a generated table whether a character is whitespace after a
// value, between tokens and after a line-ending backslash; for the code points U+00A1..U+0499,
// U+2C5E..U+2FFF, U+3001..U+3057 and U+FB26..U+FEFE (Latin-1 letters, 、。「」 and hiragana
// among them) that table reaches __builtin_unreachable, so parsing is undefined. The parser
// therefore reads a shielded copy in which each of those characters stands as its own
// character of Supplementary Private Use Area-A: equally not whitespace, not ASCII and one code
// point, so positions, errors and values are the same; what the parser gives back is unshielded.

struct ShieldedToml {
  std::string text;                   // valid UTF-8 when `clash` is none
  std::optional<TextPosition> clash;  // a character of the stand-ins' own block
};

// `utf8` must be valid UTF-8.
ShieldedToml shieldForToml(std::string_view utf8);

// The text as written: stand-ins back to the characters they stand for.
QString unshieldFromToml(std::string_view utf8);

// The first code point of the block the stand-ins take.
inline constexpr char32_t kTomlStandInFirst = 0xF0000;

}  // namespace vornaxel
