#pragma once

#include <QList>
#include <QStringView>

#include "rant/rant_style.h"

namespace vornaxel {

// The styles the program carries, in the order the chooser lists them: the classic rant first.
const QList<RantStyle>& builtinStyles();

// The classic eighteen-line rant, id `classic`.
const RantStyle& classicStyle();

// The built-in style of that id, null when no built-in style has it. Only that style is read
// (once), not the others: the window's first frame needs the one in force.
const RantStyle* builtinStyle(QStringView id);

}  // namespace vornaxel
