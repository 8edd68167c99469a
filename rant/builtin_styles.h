#pragma once

#include <QList>

#include "rant/rant_style.h"

namespace vornaxel {

// The styles the program carries, in the order the chooser lists them: the classic rant first.
const QList<RantStyle>& builtinStyles();

// The classic eighteen-line rant, id `classic`.
const RantStyle& classicStyle();

}  // namespace vornaxel
