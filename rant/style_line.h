#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include "rant/rant_style.h"

namespace vornaxel {

struct StyleLineProblem {
  qsizetype at;  // the index in the line (UTF-16) of the brace or colon that is wrong
  QString text;
};

struct ParsedStyleLine {
  StyleLine pieces;
  QList<StyleLineProblem> problems;  // in the line's order; empty when the line is good
};

// Splits one line of a style into text and placeholders; `keys` are the question keys a
// placeholder may name.
ParsedStyleLine parseStyleLine(QStringView text, const QSet<QString>& keys);

}  // namespace vornaxel
