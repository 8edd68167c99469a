#pragma once

#include <QFont>
#include <QString>

namespace vornaxel {

// Fonts are described the Windows way: a negative height is the character height in pixels,
// a positive one the cell height (character plus internal leading).
QFont controlFont(const QString& family, int height, bool bold = false, bool italic = false);

// Arial, height 14, no style: what every skinned control writes in when the skin has no font.
QFont defaultControlFont();

}  // namespace vornaxel
