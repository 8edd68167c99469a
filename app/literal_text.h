#pragma once

// Text from a style file shown exactly as written. Qt reads more into some texts: a single '&'
// in a button, a menu item or a label with a buddy marks a keyboard shortcut, and a tooltip that
// looks like HTML is drawn as HTML.

#include <QString>

namespace vornaxel {

// For a button, a menu item or a label with a buddy: every '&' shows as itself.
QString withoutMnemonic(const QString& text);

// A tooltip that shows `text` as written, line breaks included.
QString plainToolTip(const QString& text);

}  // namespace vornaxel
