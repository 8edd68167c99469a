/*
 * Reads the skin once, in the constructor, and keeps only the card style and pixel ratio. Each
 * painting then titles its own copy of that style, so the shared members stay unchanged.
 */
#include "app/rant_card_png.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "rant/rant_png.h"
#include "skin/embedded_skin.h"
#include "skin/skin_store.h"

namespace vornaxel {

RantCardPainter::RantCardPainter() {
  QObject skinOwner;
  const WindowSkin skin = createWindowSkin(&skinOwner);
  const std::shared_ptr<const SkinData> skinData = skin.store->skin();
  style_ = rantCardStyle(skinData.get());
  const QScreen* screen = QGuiApplication::primaryScreen();
  // A screen ratio of 1.5 gives 3; without a screen the result is 2.
  pixelRatio_ = 2 * (screen != nullptr ? screen->devicePixelRatio() : 1.0);
}

QByteArray RantCardPainter::png(const QString& text, const QString& styleName) const {
  RantCardStyle style = style_;
  style.title = rantCardTitle(styleName);
  const QImage picture = renderRantCard(text, style, pixelRatio_);
  return picture.isNull() ? QByteArray() : pngBytes(picture);
}

}  // namespace vornaxel
