#pragma once

// A style's answers as a script pipes them in: one per line, in asking order.

#include <QString>
#include <QStringList>
#include <cstdio>
#include <variant>

namespace vornaxel {

// Longest line taken, in bytes: far beyond any answer, and it keeps a runaway pipe from
// filling memory.
inline constexpr qsizetype kMaxAnswerLineBytes = 64 * 1024;

// The window's answer boxes take no more: they count UTF-16 units, and one unit is at most three
// bytes of UTF-8 (a pair of them four).
inline constexpr int kMaxAnswerUnits = static_cast<int>(kMaxAnswerLineBytes / 3);

// Reads `in` only as far as the answers go: `questionCount` lines, fewer lines leaving the rest
// empty; a CR before the LF belongs to the line end. A line more, a line over the limit or text
// that is not UTF-8 gives a one-line message instead.
std::variant<QStringList, QString> readAnswerLines(std::FILE* in, qsizetype questionCount);

}  // namespace vornaxel
