#pragma once

// The rant's picture as `--image` writes it and the HTTP service serves it: the card in the
// program's own skin, at twice the screen's pixel ratio, as PNG.

#include <QByteArray>
#include <QString>

#include "rant/rant_card.h"

namespace vornaxel {

class RantCardPainter {
 public:
  // Loads the skin: on the thread that owns the application. Painting may then run on any
  // thread, several at once.
  RantCardPainter();

  // Empty when the rant is too long for a picture or cannot be encoded.
  QByteArray png(const QString& text, const QString& styleName) const;

 private:
  RantCardStyle style_;
  qreal pixelRatio_ = 2;
};

}  // namespace vornaxel
