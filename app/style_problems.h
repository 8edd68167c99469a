#pragma once

// What the window says of style files that could not be read: each message names its file, not
// the folder it lies in, so the place and the reason fit the status bar.

#include <QList>
#include <QString>
#include <QStringList>

#include "rant/style_shelf.h"

namespace vornaxel {

// "周一.toml:4:12: …" for "/home/…/styles/周一.toml:4:12: …".
QString messageNamingTheFile(const QString& message, const QString& path);

// Every message of every refused file, files in the shelf's order.
QStringList styleProblemLines(const QList<RefusedStyle>& refused);

// The status bar's line: the one refused file's first message, or how many files were refused;
// empty when none was.
QString styleProblemsSummary(const QList<RefusedStyle>& refused);

}  // namespace vornaxel
