#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rant/utf8_check.h"

namespace vornaxel {

// A message about a style file and the character it is about.
struct StyleMessage {
  TextPosition at;
  QString text;
};

// The text of a style file as an editor shows it, for pointing at the very character a message
// is about: lines of characters (code points), each counted from 1, as the TOML parser counts.
class StyleSource {
 public:
  // `utf8` must be valid UTF-8 without a byte order mark (the parser does not count one).
  explicit StyleSource(std::string_view utf8);

  // The character at `at`; U'\n' at the end of a line and 0 past the end of the text.
  char32_t at(TextPosition at) const;

  // `position`, or the end of the text when it lies past it.
  TextPosition clamped(TextPosition position) const;

  // Where the character `index` of a string value stands in the file, given its opening quote
  // and the value the parser made of it; the quote itself when the string's spelling does not
  // lead there (an escape the reader does not follow, an index past the value).
  TextPosition inString(TextPosition quote, std::u32string_view value, std::size_t index) const;

  // Where `text` stands last before `near` on its line, else first after it, else last on the
  // nearest line above that holds it; `near` itself when there is none. A key given twice is
  // found so from where the parser stands: its value, or its section's opening bracket.
  TextPosition nearest(std::u32string_view text, TextPosition near) const;

 private:
  std::size_t offsetOf(TextPosition position) const;
  TextPosition positionOf(std::size_t offset) const;

  std::u32string text_;
  std::vector<std::size_t> lineStarts_;
};

}  // namespace vornaxel
