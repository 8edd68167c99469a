#pragma once

// The style the person chose last, kept for the next start in a small settings file of the
// window's own in the data folder (the maker's settings file is the maker's: the program never
// writes into it).

#include <QString>

namespace vornaxel {

// The file that keeps the choice, in `dataFolder` (which ends with a separator).
QString styleChoiceFile(const QString& dataFolder);

// The id last chosen; empty when none was kept or the file cannot be read.
QString readChosenStyle(const QString& dataFolder);

// Keeps `id` as the last choice; false (the old file unchanged) when it cannot be written.
bool rememberChosenStyle(const QString& dataFolder, const QString& id);

}  // namespace vornaxel
