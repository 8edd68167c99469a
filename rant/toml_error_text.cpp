#include "rant/toml_error_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "rant/toml_shield.h"

namespace vornaxel {

namespace {

// The context named here is the one translations are looked up under, so renaming it would detach
// the existing ones.
struct StyleSyntaxText {
  Q_DECLARE_TR_FUNCTIONS(vornaxel::StyleSyntax)
};

// A text shorter than a prefix does not match it, since substr stops at the end of the text.
bool startsWith(std::string_view text, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
  });
}

// A character as a message shows it: itself, or its number when it cannot be seen.
QString shown(char32_t c) {
  // The end of the text arrives as 0 and so reads U+0000; an ordinary space counts as a blank and
  // reads U+0020.
  if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 ||
      isTomlHorizontalSpace(c)) {
    // Padded to at least four digits: a no-break space (0xA0) becomes U+00A0.
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
  }
  // The length 1 is needed, as no terminating zero follows a single character.
  return QString::fromUcs4(&c, 1);
}

// The first 'quoted' part of the parser's description: the key as it was written.
std::u32string quotedKey(std::string_view what) {
  const std::size_t open = what.find('\'');
  // A missing opening quote is carried over as npos, so the one test below covers both quotes.
  const std::size_t close = open == std::string_view::npos ? open : what.find('\'', open + 1);
  if (close == std::string_view::npos) return {};
  const std::string_view key = what.substr(open + 1, close - open - 1);
  return unshieldFromToml(key).trimmed().toStdU32String();
}

QString sectionNameMissing() {
  return StyleSyntaxText::tr("A section name must follow [, as in [gender] or [[questions]].");
}

QString unexpectedInKey(char32_t c) {
  return StyleSyntaxText::tr(
             "“%1” cannot stand here: a key is written in English letters, digits, _ and -, "
             "or in quotes.")
      .arg(shown(c));
}

QString valueNotUnderstood() {
  return StyleSyntaxText::tr(
      "This value is not understood: text goes in quotes, as in "
      "name = \"我的风格\".");
}

}  // namespace

StyleMessage describeTomlError(std::string_view description, TextPosition parsedAt,
                               const StyleSource& source, const ShieldedToml& shielded) {
  constexpr std::string_view lead = "Error while parsing ";
  std::string_view scope;
  std::string_view what = description;
  // "Error while parsing value: expected value, saw x" gives the scope "value" and the reason
  // "expected value, saw x". Without this lead, or without ": " after it, the scope stays empty
  // and the whole description is matched.
  if (description.substr(0, lead.size()) == lead) {
    const std::size_t colon = description.find(": ", lead.size());
    if (colon != std::string_view::npos) {
      scope = description.substr(lead.size(), colon - lead.size());
      what = description.substr(colon + 2);
    }
  }
  // At the end of the text the parser counts one past the last character.
  const TextPosition at = source.clamped(parsedAt);
  const char32_t c = source.at(at);
  // A carriage return counts too, since in a CRLF file it stands before the line feed.
  const bool lineEnds = c == U'\n' || c == U'\r' || c == 0;

  // Positions can be compared directly because shieldForToml counts lines and code points from 1,
  // as the source does.
  const auto standsIn = [&](const std::vector<TextPosition>& positions) {
    return std::any_of(positions.begin(), positions.end(), [&](TextPosition standIn) {
      return standIn.line == at.line && standIn.column == at.column;
    });
  };
  // The position tells a replaced [ from other characters refused with the same wording. This must
  // come before the later "expected keys, tables" test, which would blame the [ itself as a wrong
  // character in a key.
  if ((standsIn(shielded.namelessTables) && startsWith(what, {"expected keys, tables"})) ||
      startsWith(what, {"tables with blank bare keys"})) {
    return {at, sectionNameMissing()};
  }
  // What the parser was looking for tells the two cases apart: a key, as in { a = 1, }, means a
  // comma too many; a value, as in [1, }, means the wrong closing bracket. Other errors at such a
  // brace go on to the tests below.
  if (standsIn(shielded.strayBraces)) {
    if (startsWith(what, {"expected key or closing '}'"})) {
      return {at, StyleSyntaxText::tr("No comma may come just before the closing }.")};
    }
    if (scope == "value") return {at, StyleSyntaxText::tr("A list in [ ] ends with ], not }.")};
  }
  // Tested before the scopes and wordings below, because the character itself explains the error
  // better than they do.
  if (c == 0x85 || c == 0x2028 || c == 0x2029) {
    return {at, StyleSyntaxText::tr(
                    "The line separator %1 cannot stand here: end lines with an ordinary "
                    "line break.")
                    .arg(shown(c))};
  }
  if (startsWith(what, {"cannot redefine existing"})) {
    // The parser stands at the value or the section's bracket; the key is what is given twice.
    const std::u32string key = quotedKey(what);
    // With nothing to search for, the message stays where the parser stands.
    if (key.empty()) {
      return {at, StyleSyntaxText::tr(
                      "This key is already given above: each key may be given only once.")};
    }
    // For a second name = "b", with the parser at the quote in column 8, the search back along the
    // line gives column 1.
    return {source.nearest(key, at),
            StyleSyntaxText::tr("%1 is already given above: each key may be given only once.")
                .arg(QString::fromStdU32String(key))};
  }
  if (scope == "string" || scope == "literal string") {
    // A line break inside a one-line string is refused as a control character as well; lineEnds
    // tells that case, a missing quote, from a control character within the text.
    if (startsWith(what, {"unescaped control characters", "control characters"})) {
      if (lineEnds)
        return {at, StyleSyntaxText::tr("This text has no closing quote before the line ends.")};
      return {at, StyleSyntaxText::tr(
                      "This text holds an invisible control character (%1), which cannot "
                      "stand in it: remove it.")
                      .arg(shown(c))};
    }
    if (startsWith(what, {"unknown escape sequence", "escape sequence"})) {
      // The parser stands on the character after the backslash: in a = "\q" that is column 7, and
      // the message goes to column 6.
      TextPosition backslash = at;
      if (backslash.column > 1) --backslash.column;
      return {backslash,
              StyleSyntaxText::tr("A backslash starts an escape, and \\%1 is none: write \\\\ "
                                  "for a backslash itself.")
                  .arg(shown(c))};
    }
    if (startsWith(what, {"line-ending backslashes"})) {
      return {at, StyleSyntaxText::tr("Only spaces may follow a backslash at the end of a line.")};
    }
    // Must stay above the general end-of-file test, which cannot say that it was a text that was
    // left open.
    if (startsWith(what, {"encountered end-of-file"})) {
      return {at,
              StyleSyntaxText::tr("The file ends inside a text: its closing quotes are missing.")};
    }
  }
  if (scope == "unicode scalar sequence") {
    return {at, StyleSyntaxText::tr(
                    "\\u must be followed by 4 and \\U by 8 hexadecimal digits, the number "
                    "of a character.")};
  }
  // TOML takes spaces and tabs between its parts, none of Unicode's other spaces.
  if (startsWith(what, {"expected space or tab"})) {
    return {at,
            StyleSyntaxText::tr("The space %1 cannot stand here: use an ordinary space or a tab.")
                .arg(shown(c))};
  }
  if (startsWith(what, {"expected '='"})) {
    return {at, StyleSyntaxText::tr("An = sign is missing after the key.")};
  }
  if (startsWith(what, {"expected value, saw"})) {
    return {at, StyleSyntaxText::tr("A value is missing after the = sign.")};
  }
  if (startsWith(what, {"expected a comment or whitespace"})) {
    return {at, StyleSyntaxText::tr(
                    "“%1” cannot stand here: after a value or a [section] only a comment "
                    "starting with # may follow on the same line.")
                    .arg(shown(c))};
  }
  // A [ or } that was replaced has mostly been answered above, so what arrives here is blamed by
  // its own character.
  if (startsWith(what, {"expected keys, tables", "expected bare key", "expected key or closing"})) {
    return {at, unexpectedInKey(c)};
  }
  if (startsWith(what, {"expected value or closing ']', saw comma",
                        "expected key-value pair or closing '}', saw comma"})) {
    return {at, StyleSyntaxText::tr("An entry is missing before this comma.")};
  }
  if (startsWith(what, {"expected key-value pair, saw closing '}'"})) {
    return {at, StyleSyntaxText::tr("No comma may come just before the closing }.")};
  }
  if (startsWith(what, {"expected comma or closing ']'"})) {
    return {at,
            StyleSyntaxText::tr("A comma or ] is missing here: the entries of a list in [ ] are "
                                "separated by commas.")};
  }
  if (startsWith(what, {"expected comma or closing '}'"})) {
    return {at,
            StyleSyntaxText::tr("A comma or } is missing here: the entries in { } are separated by "
                                "commas.")};
  }
  if (scope == "table header" && startsWith(what, {"expected ']'"})) {
    return {at, StyleSyntaxText::tr("This section name is not closed with ].")};
  }
  if (startsWith(what, {"[[array-of-table]] brackets must be contiguous"})) {
    return {at, StyleSyntaxText::tr("Write [[ and ]] without spaces between the brackets.")};
  }
  if (startsWith(what, {"encountered end-of-file"})) {
    return {at,
            StyleSyntaxText::tr("The file ends too early: a closing bracket or quote is missing.")};
  }
  // Matching on parts of the scope takes in its longer forms, such as "hexadecimal integer" or
  // "date-time". Whatever is left of a value's errors ends here, so tests with a more exact
  // message must stay above.
  if (scope == "value" || scope == "boolean" || scope.find("integer") != std::string_view::npos ||
      scope.find("floating-point") != std::string_view::npos || scope.substr(0, 4) == "date" ||
      scope == "time") {
    return {at, valueNotUnderstood()};
  }
  // Keeps the result from ever being empty: an unknown description still gets a position and a
  // sentence.
  return {at, StyleSyntaxText::tr("This is not valid TOML here.")};
}

}  // namespace vornaxel
