#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "rant/rant_style.h"

namespace vornaxel {

struct ParsedStyleLine {
  StyleLine pieces;
  QStringList problems;  // empty when the line is good
};

// Splits one line of a style into text and placeholders; `keys` are the question keys a
// placeholder may name.
ParsedStyleLine parseStyleLine(QStringView text, const QSet<QString>& keys);

}  // namespace vornaxel
