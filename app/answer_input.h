#pragma once

// A style's answers as a script pipes them in: one per line, in asking order.

#include <QString>
#include <QStringList>
#include <cstdio>
#include <variant>

#include "rant/rant_size.h"

namespace vornaxel {

// Reads `in` only as far as the answers go: `questionCount` lines, fewer lines leaving the rest
// empty; a CR before the LF belongs to the line end. A line more, a line over kMaxAnswerLineBytes
// or text that is not UTF-8 gives a one-line message instead.
std::variant<QStringList, QString> readAnswerLines(std::FILE* in, qsizetype questionCount);

}  // namespace vornaxel
