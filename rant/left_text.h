#pragma once

#include <QString>
#include <QStringView>

namespace vornaxel {

// The first `count` characters of `text`, a character being what a person sees as one: a
// grapheme cluster, so an emoji with its skin tone or joined family, a flag, a surrogate pair or
// a letter with its accents is taken whole or not at all. A surrogate without its partner counts
// as a character of its own.
QString leftText(const QString& text, qsizetype count);

// How many UTF-16 units those characters take. Reads only as far into `text` as they reach, so a
// long answer costs no more than a short one.
qsizetype leftTextLength(QStringView text, qsizetype count);

}  // namespace vornaxel
