#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "rant/rant_style.h"

namespace vornaxel {

// What the person answered for one style, exactly as typed.
struct StyleAnswers {
  QHash<QString, QString> byKey;  // a question without an entry has an empty answer
  qsizetype genderChoice = -1;    // index into the style's gender choices; out of range: none
};

// What {gender} becomes: the word of the chosen gender, empty when none is chosen or the style
// asks no gender.
QString genderWord(const RantStyle& style, qsizetype choice);

// The rant's lines, without line ends: each placeholder replaced by its answer.
QStringList fillStyle(const RantStyle& style, const StyleAnswers& answers);

}  // namespace vornaxel
