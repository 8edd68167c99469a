#pragma once

#include <QString>

namespace vornaxel {

// The first `count` characters of `text`, a character being a code point: a surrogate pair is
// taken whole or not at all. A surrogate without its partner counts as a character of its own.
QString leftText(const QString& text, qsizetype count);

}  // namespace vornaxel
