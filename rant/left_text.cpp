#include "rant/left_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace vornaxel {

qsizetype leftTextLength(QStringView text, qsizetype count) {
  // Whether a cluster ends at a position depends only on the text before it and the character
  // after it, so a boundary short of a prefix's end is one in the whole text too: grow the
  // prefix until the clusters asked for end inside it.
  for (qsizetype window = 64;; window *= 4) {
    const qsizetype length = std::min(window, text.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.first(length));
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count && end < length; ++taken) {
      end = finder.toNextBoundary();
    }
    if (end < length || length == text.size()) {
      return end;
    }
  }
}

QString leftText(const QString& text, qsizetype count) {
  return text.left(leftTextLength(text, count));
}

}  // namespace vornaxel
