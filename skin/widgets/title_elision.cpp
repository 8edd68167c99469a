/*
 * Shortens a title by measuring ever shorter beginnings of it with the caller's textWidth.
 */
#include "skin/widgets/title_elision.h"

namespace vornaxel {

QString elideTitle(const QString& title, int maxWidth,
                   const std::function<int(const QString&)>& textWidth) {
  if (textWidth(title) <= maxWidth) {
    return title;
  }
  QString dots = QStringLiteral("...");
  qsizetype keep = title.size();
  while (keep > 0) {
    --keep;
    // Cutting between the two halves would leave a lone surrogate.
    if (keep > 0 && title.at(keep).isLowSurrogate() && title.at(keep - 1).isHighSurrogate()) {
      --keep;
    }
    QString candidate = title.left(keep) + dots;
    if (textWidth(candidate) <= maxWidth) {
      return candidate;
    }
  }
  // Returned even when the dots alone are wider than maxWidth.
  return dots;
}

}  // namespace vornaxel
