#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rant/utf8_check.h"

namespace vornaxel {

// toml++ 3.3.0 (Debian 12) asks a generated table whether a character is whitespace after a
// value, between tokens and after a line-ending backslash; for the code points U+00A1..U+0499,
// U+2C5E..U+2FFF, U+3001..U+3057 and U+FB26..U+FEFE (Latin-1 letters, 、。「」 and hiragana
// among them) that table reaches __builtin_unreachable, so parsing is undefined. The parser
// therefore reads a shielded copy in which each of those characters stands as its own
// character of Supplementary Private Use Area-A: equally not whitespace, not ASCII and one code
// point, so positions, errors and values are the same; what the parser gives back is unshielded.
//
// The same parser starts reading a table header's name or an array's next value without
// checking that one can start there: `[&` at a line's start and `a = [}` fail its assertions (an
// abort) in a build without NDEBUG, and with NDEBUG those checks are assumptions the optimiser
// may build on (clang's __builtin_assume), so defining its assert macro away would trade the
// abort for undefined behaviour. So these stand as stand-ins too, where the parser could meet
// them there: a `[` that starts a line (after blanks) and is not followed by a name (a letter,
// digit, `_`, `-`, a quote or `]`, after a second `[` and blanks); a `}` that follows `[`, `,` or
// a line break (blanks aside), which no inline table's closing brace does; and U+0085, U+2028
// and U+2029, which the parser counts as whitespace but never skips. Each then is a character
// the parser refuses as unexpected, except inside a string, where it comes back as written.

struct ShieldedToml {
  std::string text;                          // valid UTF-8 when `clash` is none
  std::optional<TextPosition> clash;         // a character of the stand-ins' own block
  std::vector<TextPosition> namelessTables;  // each `[` that stands as its stand-in
  std::vector<TextPosition> strayBraces;     // each `}` that stands as its stand-in
};

// `utf8` must be valid UTF-8.
ShieldedToml shieldForToml(std::string_view utf8);

// The text as written: stand-ins back to the characters they stand for.
QString unshieldFromToml(std::string_view utf8);

// The first and last code point of the block the stand-ins take.
inline constexpr char32_t kTomlStandInFirst = 0xF0000;
inline constexpr char32_t kTomlStandInLast = 0xF0BCF;

// The characters the parser's whitespace table counts as blanks within a line: space, tab and
// Unicode's other spaces (between a file's parts it then accepts only space and tab).
bool isTomlHorizontalSpace(char32_t c);

}  // namespace vornaxel
