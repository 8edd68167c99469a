/*
 * Dresses a QLabel in its section's font, colour, margins and size, and paints the face beneath
 * the text QLabel draws.
 */
#include "skin/widgets/skin_label.h"

#include "skin/widgets/control_font.h"
#include "skin/widgets/skin_font_scope.h"

namespace vornaxel {

SkinLabel::SkinLabel(QWidget* parent) : QLabel(parent), SkinBoundControl(this, "label") {
  setFont(SkinFontScope::fontFor(skinSection(), installedDefaultControlFont));
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void SkinLabel::takeUpSkin() {
  const SkinControlDesc* section = wornSection();
  QPalette pal = palette();
  if (section != nullptr) {
    setFont(fontOfSkin(section->font));
    pal.setColor(QPalette::WindowText, section->font.color);
    setContentsMargins(section->clientInsets);
  } else {
    setFont(installedDefaultControlFont());
    // Taken from the default palette, because `pal` may still carry the colour of the skin being
    // dropped.
    pal.setColor(QPalette::WindowText, QPalette().color(QPalette::WindowText));
    setContentsMargins(0, 0, 0, 0);
  }
  setPalette(pal);
  size_.apply(this, section);
  update();
}

void SkinLabel::paintEvent(QPaintEvent* event) {
  // The face goes first so that the text lands on top; without a face this paints nothing.
  paintFace();
  QLabel::paintEvent(event);
}

}  // namespace vornaxel
