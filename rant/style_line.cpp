/*
 * Splits a style's line in one scan from left to right: plain runs and doubled braces become text,
 * a braced name becomes a placeholder piece, and a brace that fits neither becomes a problem with
 * its index. The scan goes on after a bad name or a stray }, so one call can report several
 * mistakes. Pieces are filled even when there are problems.
 */
#include "rant/style_line.h"

#include <QCoreApplication>
#include <optional>

namespace vornaxel {

namespace {

struct StyleLineText {
  Q_DECLARE_TR_FUNCTIONS(vornaxel::StyleLine)
};

// Joins neighbouring text: `a{{b` arrives as the three calls `a`, `{` and `b`, and ends as the
// single piece `a{b`.
void appendText(StyleLine& pieces, QStringView text) {
  if (!pieces.isEmpty() && pieces.last().kind == StylePiece::Kind::Text) {
    pieces.last().text += text;
  } else {
    pieces.append({StylePiece::Kind::Text, text.toString()});
  }
}

// The fixed names win over the keys: with a question keyed `gender`, {gender} still gives the
// Gender piece, while {first:gender} finds the question.
std::optional<StylePiece> placeholder(QStringView name, const QSet<QString>& keys) {
  static constexpr QStringView firstPrefix = u"first:";
  if (name == u"gender") return StylePiece{StylePiece::Kind::Gender, {}};
  if (name == u"account") return StylePiece{StylePiece::Kind::Account, {}};
  if (name.startsWith(firstPrefix)) {
    const QString key = name.mid(firstPrefix.size()).toString();
    if (keys.contains(key)) return StylePiece{StylePiece::Kind::FirstCharacter, key};
    return std::nullopt;
  }
  const QString key = name.toString();
  if (keys.contains(key)) return StylePiece{StylePiece::Kind::Answer, key};
  return std::nullopt;
}

}  // namespace

ParsedStyleLine parseStyleLine(QStringView text, const QSet<QString>& keys) {
  ParsedStyleLine parsed;
  qsizetype at = 0;
  while (at < text.size()) {
    const QChar c = text.at(at);
    // Pairs are taken from the left, so {{{work}}} reads as a { of its own, the placeholder, then
    // a } of its own.
    const bool doubled = at + 1 < text.size() && text.at(at + 1) == c;
    if (c == u'{' && !doubled) {
      const qsizetype close = text.indexOf(u'}', at + 1);
      if (close < 0) {
        parsed.problems.append(
            {at, StyleLineText::tr("This { is never closed: end the placeholder with }, or write "
                                   "{{ for a { of its own.")});
        break;
      }
      const QStringView name = text.sliced(at + 1, close - at - 1);
      if (auto piece = placeholder(name, keys)) {
        parsed.pieces.append(std::move(*piece));
      } else if (name == u"first:") {
        // The index is the colon's: with the { at 0, the } is at 7 and the colon at 6.
        parsed.problems.append(
            {close - 1, StyleLineText::tr("{first:} needs the key of a question after the colon, "
                                          "as in {first:work}.")});
      } else {
        parsed.problems.append(
            {at, StyleLineText::tr("Unknown placeholder {%1}: this style has no question called "
                                   "%2.")
                     .arg(name, name.startsWith(u"first:") ? name.sliced(6) : name)});
      }
      at = close + 1;
    } else if (c == u'}' && !doubled) {
      parsed.problems.append(
          {at, StyleLineText::tr("This } closes nothing: write }} for a } of its own.")});
      ++at;
    } else if (c == u'{' || c == u'}') {
      appendText(parsed.pieces, text.sliced(at, 1));
      at += 2;
    } else {
      qsizetype end = at + 1;
      while (end < text.size() && text.at(end) != u'{' && text.at(end) != u'}') ++end;
      appendText(parsed.pieces, text.sliced(at, end - at));
      at = end;
    }
  }
  return parsed;
}

}  // namespace vornaxel
