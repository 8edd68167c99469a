/*
 * Builds a rant by walking a style's lines and their pieces in order, giving one output line per
 * style line, even for one without pieces. filledStyleBytes repeats this walk to predict the size,
 * so a change to what a piece becomes here has to be made there too.
 */
#include "rant/style_engine.h"

#include "rant/left_text.h"
#include "vornaxel/config.h"

namespace vornaxel {

QString genderWord(const RantStyle& style, qsizetype choice) {
  // The choices may be looked at only once the gender table is known to be there; the default
  // choice, -1, ends here too.
  if (!style.gender || choice < 0 || choice >= style.gender->choices.size()) return {};
  return style.gender->choices.at(choice).word;
}

QStringList fillStyle(const RantStyle& style, const StyleAnswers& answers) {
  const QString gender = genderWord(style, answers.genderChoice);
  const QLatin1StringView account(config::kAccountNumber.data(),
                                  static_cast<qsizetype>(config::kAccountNumber.size()));
  QStringList lines;
  lines.reserve(style.lines.size());
  for (const StyleLine& pieces : style.lines) {
    QString line;
    for (const StylePiece& piece : pieces) {
      switch (piece.kind) {
        case StylePiece::Kind::Text:
          line += piece.text;
          break;
        case StylePiece::Kind::Answer:
          // A key without an answer adds nothing: value() gives an empty string for it.
          line += answers.byKey.value(piece.text);
          break;
        case StylePiece::Kind::FirstCharacter:
          line += leftText(answers.byKey.value(piece.text), 1);
          break;
        case StylePiece::Kind::Gender:
          line += gender;
          break;
        case StylePiece::Kind::Account:
          line += account;
          break;
      }
    }
    lines.append(line);
  }
  return lines;
}

}  // namespace vornaxel
