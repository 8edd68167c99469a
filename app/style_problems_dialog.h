#pragma once

#include <QStringList>

class QDialog;
class QWidget;

namespace vornaxel {

// Shows every message of the style files that could not be read, one a line, in a window the
// person can read at leisure, select and copy from; it closes itself.
QDialog* showStyleProblems(QWidget* parent, const QStringList& lines);

}  // namespace vornaxel
