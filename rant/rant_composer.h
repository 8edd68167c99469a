#pragma once

#include <QString>
#include <QStringList>

namespace vornaxel {

// What the person answered to the classic style, exactly as typed.
struct RantAnswers {
  int genderIndex = 0;  // 0 male, 1 female, anything else: none chosen
  QString profession;
  QString startYear;
  QString opinion;
  QString workEvent;
  QString hobby;
};

// The classic style's eighteen lines, without line ends.
QStringList rantLines(const RantAnswers& answers);

// The line that stands alone in the output pane before any rant.
QString usageLine();

}  // namespace vornaxel
