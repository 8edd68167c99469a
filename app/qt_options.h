#pragma once

#include <QStringList>

namespace vornaxel {

// How many arguments from `at` are one of the options QGuiApplication, QApplication and the X11
// platform read for themselves (-platform xcb, --style=fusion): 0 when it is none, else 1 or 2.
int qtOptionLength(const QStringList& arguments, qsizetype at);

}  // namespace vornaxel
