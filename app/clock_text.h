#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace vornaxel {

// What the clock pane shows: the locale's short date, a space and its long time; at exactly
// midnight (to the second the pane shows) the date alone.
QString clockText(const QDateTime& now, const QLocale& locale);

}  // namespace vornaxel
