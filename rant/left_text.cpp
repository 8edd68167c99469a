#include "rant/left_text.h"

namespace vornaxel {

QString leftText(const QString& text, qsizetype count) {
  qsizetype end = 0;
  for (qsizetype taken = 0; taken < count && end < text.size(); ++taken) {
    const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                      text.at(end + 1).isLowSurrogate();
    end += pair ? 2 : 1;
  }
  return text.left(end);
}

}  // namespace vornaxel
