#pragma once

// How long a rant would be, found from its style and answers without composing it. A style may
// hold thousands of placeholders, so long answers can make a rant of gigabytes; it has to be
// refused before any of it is built.

#include <QtGlobal>

#include "rant/rant_style.h"
#include "rant/style_engine.h"

namespace vornaxel {

// The most text a rant may be: far more than anyone reads, far less than would strain memory.
inline constexpr qsizetype kMaxRantBytes = 1024 * 1024;

// Longest answer line a script may pipe in, in bytes: far beyond any answer, and it keeps a
// runaway pipe from filling memory.
inline constexpr qsizetype kMaxAnswerLineBytes = 64 * 1024;

// The longest answer, in UTF-16 units as the window's answer boxes and a browser count it: one
// unit is at most three bytes of UTF-8 (a pair of them four), so it always fits in such a line
// and in a request's body.
inline constexpr int kMaxAnswerCharacters = static_cast<int>(kMaxAnswerLineBytes / 3);

// The UTF-8 bytes of the rant fillStyle would give, each line with one line end ('\n'): the
// bytes --print writes. Takes time in proportion to the style's pieces, however long the answers.
qsizetype filledStyleBytes(const RantStyle& style, const StyleAnswers& answers);

// True when that rant is at most kMaxRantBytes. Ask before fillStyle: a rant that does not fit
// is not to be composed at all.
bool rantFits(const RantStyle& style, const StyleAnswers& answers);

}  // namespace vornaxel
