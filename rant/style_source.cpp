/*
 * Keeps a style file's text as code points together with the offset at which each line starts, and
 * converts between line-and-column positions and offsets. On these conversions rest two searches:
 * one walks a string's spelling to find the source of one character of its value, the other looks
 * for a text around a position. Both return the position they were given when they find nothing.
 * Lines and columns count from 1 and offsets from 0, and a column is one code point, however many
 * bytes it took.
 */
#include "rant/style_source.h"

#include <algorithm>
#include <optional>

#include "rant/toml_shield.h"

namespace vornaxel {

namespace {

// Doesn't check the length: an empty view gives 0, so the caller must make sure that all digits
// are there. Eight digits just fill the 32 bits.
std::optional<char32_t> hexValue(std::u32string_view digits) {
  char32_t value = 0;
  for (const char32_t digit : digits) {
    value <<= 4;
    if (digit >= U'0' && digit <= U'9') {
      value |= digit - U'0';
    } else if (digit >= U'a' && digit <= U'f') {
      value |= digit - U'a' + 10;
    } else if (digit >= U'A' && digit <= U'F') {
      value |= digit - U'A' + 10;
    } else {
      return std::nullopt;
    }
  }
  return value;
}

std::optional<char32_t> simpleEscape(char32_t c) {
  switch (c) {
    case U'b':
      return U'\b';
    case U'f':
      return U'\f';
    case U'n':
      return U'\n';
    case U'r':
      return U'\r';
    case U't':
      return U'\t';
    case U'"':
      return U'"';
    case U'\\':
      return U'\\';
    default:
      return std::nullopt;
  }
}

}  // namespace

// Takes the text to be UTF-8: the lead byte gives the length and its low bits start the value. For
// C3 A9 the length is 2, C3 & 1F is 3, and 3 << 6 | 29 gives E9.
StyleSource::StyleSource(std::string_view utf8) {
  text_.reserve(utf8.size());
  lineStarts_.push_back(0);
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length && at + i < utf8.size(); ++i) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
    }
    text_ += c;
    // The next line starts after the break, so a text that ends in one has a last, empty line.
    if (c == U'\n') lineStarts_.push_back(text_.size());
    at += length;
  }
}

// A line outside the text gives the text's end, but a column past its line's end runs on into the
// next line.
std::size_t StyleSource::offsetOf(TextPosition position) const {
  if (position.line == 0 || position.line > lineStarts_.size()) return text_.size();
  return std::min(lineStarts_[position.line - 1] + position.column - 1, text_.size());
}

TextPosition StyleSource::positionOf(std::size_t offset) const {
  const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
  const auto line = static_cast<std::size_t>(next - lineStarts_.begin());
  return {static_cast<std::uint32_t>(line),
          static_cast<std::uint32_t>(offset - lineStarts_[line - 1] + 1)};
}

TextPosition StyleSource::clamped(TextPosition position) const {
  return offsetOf(position) < text_.size() ? position : positionOf(text_.size());
}

char32_t StyleSource::at(TextPosition position) const {
  const std::size_t offset = offsetOf(position);
  return offset < text_.size() ? text_[offset] : 0;
}

// Follows the string as TOML spells it (the parser's own rules: escapes, a line break after
// the opening quotes, line-ending backslashes) and checks every character against the value,
// so that a spelling it misreads falls back to the quote instead of pointing elsewhere.
TextPosition StyleSource::inString(TextPosition quote, std::u32string_view value,
                                   std::size_t index) const {
  const std::u32string_view text = text_;
  std::size_t at = offsetOf(quote);
  // The check on `index` also keeps value[produced] in range below, as `produced` never passes
  // `index` there.
  if (at >= text.size() || index >= value.size()) return quote;
  const char32_t delimiter = text[at];
  if (delimiter != U'"' && delimiter != U'\'') return quote;
  const bool literal = delimiter == U'\'';
  const bool multiLine = text.substr(at, 3) == std::u32string(3, delimiter);
  at += multiLine ? 3 : 1;
  const auto lineBreakAt = [&](std::size_t i) -> std::size_t {
    if (i < text.size() && text[i] == U'\n') return 1;
    if (text.substr(i, 2) == U"\r\n") return 2;
    return 0;
  };
  if (multiLine) at += lineBreakAt(at);

  std::size_t produced = 0;
  bool skippingSpace = false;
  while (at < text.size() && produced <= index) {
    char32_t c = text[at];
    std::size_t length = 1;
    if (const std::size_t lineBreak = multiLine ? lineBreakAt(at) : 0) {
      at += lineBreak;
      if (skippingSpace) continue;
      c = U'\n';
      // The break is already stepped over, so nothing is left to skip. The position is then taken
      // from at - 1, the \n itself, also after \r\n.
      length = 0;
    } else if (multiLine && skippingSpace && isTomlHorizontalSpace(c)) {
      ++at;
      continue;
    } else if (!literal && c == U'\\' && at + 1 < text.size()) {
      const char32_t escaped = text[at + 1];
      // Spaces may stand between a line-ending backslash and the break. From there on, breaks and
      // spaces give no character until other text comes: `a\`, a break and `  b` spell `ab`, and
      // index 1 leads to the b.
      std::size_t after = at + 1;
      while (multiLine && after < text.size() && isTomlHorizontalSpace(text[after])) ++after;
      if (multiLine && lineBreakAt(after) != 0) {
        at = after;
        skippingSpace = true;
        continue;
      }
      if (escaped == U'u' || escaped == U'U') {
        const std::size_t digits = escaped == U'u' ? 4 : 8;
        // Near the end of the text substr returns fewer digits than asked for, which the length
        // test below turns away.
        const std::optional<char32_t> code = hexValue(text.substr(at + 2, digits));
        if (!code || at + 2 + digits > text.size()) return quote;
        c = *code;
        length = 2 + digits;
      } else if (const std::optional<char32_t> simple = simpleEscape(escaped)) {
        c = *simple;
        length = 2;
      } else {
        return quote;
      }
    }
    skippingSpace = false;
    if (value[produced] != c) return quote;
    if (produced == index) return positionOf(length == 0 ? at - 1 : at);
    ++produced;
    at += length;
  }
  return quote;
}

// Goes up from the line of `near` to the first one. In each line the last match before `near`
// wins, else the first one at or after it. Lines are searched one by one, so a text that runs over
// a line break is not found.
TextPosition StyleSource::nearest(std::u32string_view text, TextPosition near) const {
  if (text.empty() || near.line == 0 || near.line > lineStarts_.size()) return near;
  const std::u32string_view all = text_;
  const std::size_t around = offsetOf(near);
  for (std::size_t line = near.line; line >= 1; --line) {
    const std::size_t start = lineStarts_[line - 1];
    const std::size_t end = line < lineStarts_.size() ? lineStarts_[line] : all.size();
    const std::u32string_view row = all.substr(start, end - start);
    std::optional<std::size_t> before;
    std::optional<std::size_t> after;
    for (std::size_t found = row.find(text); found != std::u32string_view::npos;
         found = row.find(text, found + 1)) {
      if (start + found < around) {
        before = start + found;
      } else if (!after) {
        after = start + found;
      }
    }
    if (before) return positionOf(*before);
    if (after) return positionOf(*after);
  }
  return near;
}

}  // namespace vornaxel
