#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vornaxel {

// Fonts are described the Windows way: a negative height is the character height in pixels,
// a positive one the cell height (character plus internal leading).
QFont controlFont(const QString& family, int height, bool bold = false, bool italic = false);

// Arial, height 14, no style: what every skinned control writes in when the skin has no font.
QFont defaultControlFont();

// The same fonts in the family this machine draws them in (installedFamily), so that Qt does
// not search its fallbacks for a family the machine lacks when their text is measured: the
// fonts the program's controls are given.
QFont installedControlFont(const QString& family, int height, bool bold = false,
                           bool italic = false);
QFont installedDefaultControlFont();

// The families the program gives its controls before their skin's fonts apply, the Windows
// way, in the order the window asks for them: the window's "MS Sans Serif" and the default
// "Arial" (see settleFamiliesSoon). The output pane's own "Tahoma" stands in only for a skin
// without a memo section, and is worked out when that happens.
QStringList storedControlFamilies();

}  // namespace vornaxel
