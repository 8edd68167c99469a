/*
 * Adds up the UTF-8 size of the rant fillStyle would give, piece by piece, without building a
 * line. filledStyleBytes walks the same piece kinds as fillStyle and has to stay in step with it:
 * a kind that is filled differently there must be counted differently here. rantFits compares the
 * sum with the limit.
 */
#include "rant/rant_size.h"

#include <QHash>

#include "rant/left_text.h"
#include "vornaxel/config.h"

namespace vornaxel {

namespace {

// What QString::toUtf8 makes of `text`, counted without converting it: a lone surrogate
// becomes a single '?'.
qsizetype utf8Bytes(QStringView text) {
  // For instance "aé中" counts 1 + 2 + 3 = 6, while an emoji stored as a surrogate pair counts 4
  // for its two units.
  qsizetype bytes = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      bytes += 4;
      ++i;
    } else if (unit < 0x80 || QChar::isSurrogate(unit)) {
      bytes += 1;
    } else {
      bytes += unit < 0x800 ? 2 : 3;
    }
  }
  return bytes;
}

}  // namespace

qsizetype filledStyleBytes(const RantStyle& style, const StyleAnswers& answers) {
  // Each answer is measured once, however many placeholders name it.
  QHash<QString, qsizetype> answerBytes;
  QHash<QString, qsizetype> firstBytes;
  const auto answer = [&](const QString& key) {
    auto found = answerBytes.constFind(key);
    if (found == answerBytes.cend()) {
      found = answerBytes.insert(key, utf8Bytes(answers.byKey.value(key)));
    }
    return *found;
  };
  const auto first = [&](const QString& key) {
    auto found = firstBytes.constFind(key);
    if (found == firstBytes.cend()) {
      const QString text = answers.byKey.value(key);
      // leftTextLength gives units, not bytes: an answer that starts with a lone emoji pair yields
      // 2 units, which count as 4 bytes.
      found = firstBytes.insert(key, utf8Bytes(QStringView(text).first(leftTextLength(text, 1))));
    }
    return *found;
  };
  const qsizetype gender = utf8Bytes(genderWord(style, answers.genderChoice));
  // One byte per character, which holds as long as the account number is plain ASCII.
  const auto account = static_cast<qsizetype>(config::kAccountNumber.size());

  qsizetype bytes = 0;
  for (const StyleLine& pieces : style.lines) {
    for (const StylePiece& piece : pieces) {
      switch (piece.kind) {
        case StylePiece::Kind::Text:
          bytes += utf8Bytes(piece.text);
          break;
        case StylePiece::Kind::Answer:
          bytes += answer(piece.text);
          break;
        case StylePiece::Kind::FirstCharacter:
          bytes += first(piece.text);
          break;
        case StylePiece::Kind::Gender:
          bytes += gender;
          break;
        case StylePiece::Kind::Account:
          bytes += account;
          break;
      }
    }
    // The line end; a style line without pieces still costs this byte.
    bytes += 1;
  }
  return bytes;
}

bool rantFits(const RantStyle& style, const StyleAnswers& answers) {
  return filledStyleBytes(style, answers) <= kMaxRantBytes;
}

}  // namespace vornaxel
