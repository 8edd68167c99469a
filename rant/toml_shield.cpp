#include "rant/toml_shield.h"

#include <QStringDecoder>
#include <array>
#include <string>
#include <vector>

namespace vornaxel {

namespace {

// Both ends belong to the range.
struct Range {
  char32_t first;
  char32_t last;
};

constexpr std::array<Range, 4> kMishandled = {Range{0xA1, 0x499}, Range{0x2C5E, 0x2FFF},
                                              Range{0x3001, 0x3057}, Range{0xFB26, 0xFEFE}};

constexpr char32_t rangesSize() {
  char32_t count = 0;
  for (const Range& range : kMishandled) count += range.last - range.first + 1;
  return count;
}

// After the mishandled characters' stand-ins, those of single characters: a `[` that opens no
// table and a `}` that closes nothing, where they stand; the line separators the parser counts
// as whitespace but never skips, wherever they stand.
constexpr std::array<char32_t, 5> kSingles = {U'[', U'}', 0x85, 0x2028, 0x2029};
constexpr char32_t kSinglesFirst = kTomlStandInFirst + rangesSize();
// The ranges hold 1017 + 930 + 87 + 985 = 3019 characters, so the singles run from U+F0BCB to
// U+F0BCF. A changed table must come with a changed block end.
static_assert(kSinglesFirst + kSingles.size() - 1 == kTomlStandInLast);

constexpr char32_t standInOfSingle(char32_t c) {
  for (std::size_t i = 0; i < kSingles.size(); ++i) {
    if (kSingles[i] == c) return kSinglesFirst + static_cast<char32_t>(i);
  }
  return c;
}

// The stand-in of `c` wherever it stands, or `c` itself when the parser handles it.
char32_t shielded(char32_t c) {
  // Counts the characters of the ranges already passed: U+3002 has 1017 + 930 before its range and
  // is 1 into it, so offset 1948 gives U+F079C.
  char32_t offset = 0;
  for (const Range& range : kMishandled) {
    if (c >= range.first && c <= range.last) return kTomlStandInFirst + offset + (c - range.first);
    offset += range.last - range.first + 1;
  }
  // [ and } are not replaced here, as that depends on where they stand.
  if (c == 0x85 || c == 0x2028 || c == 0x2029) return standInOfSingle(c);
  return c;
}

char32_t unshielded(char32_t c) {
  if (c < kTomlStandInFirst || c > kTomlStandInLast) return c;
  if (c >= kSinglesFirst) return kSingles[c - kSinglesFirst];
  // The way back: 1948 less 1017 and 930 leaves 1, which in the third range is U+3002.
  char32_t offset = c - kTomlStandInFirst;
  for (const Range& range : kMishandled) {
    const char32_t size = range.last - range.first + 1;
    if (offset < size) return range.first + offset;
    offset -= size;
  }
  return c;
}

// The closing bracket counts as a start, so [] is left as it is for the parser to refuse.
bool startsTableName(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
         c == U'_' || c == U'-' || c == U'"' || c == U'\'' || c == U']';
}

// Whether the `[` at `at` would make the parser read a table name where none starts.
bool opensNamelessTable(const std::u32string& text, std::size_t at) {
  const auto skipSpace = [&](std::size_t i) {
    while (i < text.size() && isTomlHorizontalSpace(text[i])) ++i;
    return i;
  };
  std::size_t next = skipSpace(at + 1);
  if (next < text.size() && text[next] == U'[') {
    // `[ [` is refused as it stands; `[[` opens an array of tables, whose name follows.
    if (next != at + 1) return false;
    next = skipSpace(next + 1);
  }
  // A line break after the bracket makes it nameless; the end of the text does not.
  return next < text.size() && !startsTableName(text[next]);
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// None of these lies in kMishandled, so blanks reach the parser unchanged; U+00A0, U+3000 and
// U+FEFF sit right beside its ranges.
bool isTomlHorizontalSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x1680 || c == 0x180E ||
         (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F || c == 0x2060 || c == 0x3000 ||
         c == 0xFEFF;
}

ShieldedToml shieldForToml(std::string_view utf8) {
  ShieldedToml result;
  std::u32string text;
  text.reserve(utf8.size());
  TextPosition position;
  std::vector<TextPosition> positions;
  positions.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    // The lead byte alone gives the length, which relies on valid input. The shifted mask then
    // keeps its payload bits: E3 80 82 starts from 3 and ends as U+3002.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length && at + i < utf8.size(); ++i) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
    }
    // Such a character would be turned into another one on the way back, so the work stops with
    // its position and an empty text.
    if (c >= kTomlStandInFirst && c <= kTomlStandInLast) {
      result.clash = position;
      return result;
    }
    text += c;
    // Kept in step with text, so one index serves both in the second pass.
    positions.push_back(position);
    if (c == U'\n') {
      ++position.line;
      position.column = 1;
    } else {
      ++position.column;
    }
    at += length;
  }

  result.text.reserve(utf8.size() + utf8.size() / 2);
  bool lineStart = true;
  // Starting as a line break lets a } that opens the text count as stray.
  char32_t lastMark = U'\n';  // the last character that is not a blank within a line
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char32_t c = text[at];
    if (lineStart && c == U'[' && opensNamelessTable(text, at)) {
      appendUtf8(result.text, standInOfSingle(c));
      result.namelessTables.push_back(positions[at]);
    } else if (c == U'}' && (lastMark == U'[' || lastMark == U',' || lastMark == U'\n')) {
      appendUtf8(result.text, standInOfSingle(c));
      result.strayBraces.push_back(positions[at]);
    } else {
      appendUtf8(result.text, shielded(c));
    }
    // After the first [ of [[ this is false, so the second is not judged again.
    lineStart = c == U'\n' || (lineStart && isTomlHorizontalSpace(c));
    if (!isTomlHorizontalSpace(c)) lastMark = c;
  }
  return result;
}

QString unshieldFromToml(std::string_view utf8) {
  // A value may start with U+FEFF, which QString::fromUtf8 would take for a byte order mark.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  const QString text = decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
  QString out;
  out.reserve(text.size());
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar unit = text.at(at);
    if (unit.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
      const char32_t c = QChar::surrogateToUcs4(unit, text.at(at + 1));
      const char32_t original = unshielded(c);
      if (original == c) {
        out += unit;
        out += text.at(at + 1);
      } else {
        out += QChar(static_cast<char16_t>(original));
      }
      ++at;
    } else {
      out += unit;
    }
  }
  return out;
}

}  // namespace vornaxel
