/*
 * Draws a push button from the skin's picture, choosing rectangle and text colour by the button's
 * state at each paint. Font and size are set earlier, when a skin is taken up. Without a section
 * or picture, painting is left to QPushButton, though a section alone still sets font and size.
 */
#include "skin/widgets/skin_button.h"

#include <QPainter>

#include "skin/widgets/control_font.h"
#include "skin/widgets/skin_font_scope.h"

namespace vornaxel {

SkinButton::SkinButton(QWidget* parent) : QPushButton(parent), SkinBoundControl(this, "button") {
  setFont(SkinFontScope::fontFor(skinSection(), installedDefaultControlFont));
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  // Hover changes the face, so entering and leaving repaint.
  setAttribute(Qt::WA_Hover);
}

void SkinButton::takeUpSkin() {
  const SkinControlDesc* section = wornSection();
  setFont(section != nullptr ? fontOfSkin(section->font) : installedDefaultControlFont());
  size_.apply(this, section);
  update();
}

// The order matters: a button held down is usually under the mouse too, and must show Pressed
// rather than Hover. Disabled wins over both.
SkinButton::Face SkinButton::currentFace() const {
  if (!isEnabled()) return Face::Disabled;
  if (isDown()) return Face::Pressed;
  if (underMouse()) return Face::Hover;
  return Face::Normal;
}

void SkinButton::paintEvent(QPaintEvent* event) {
  const SkinControlDesc* section = wornSection();
  const QImage* picture = facePicture();
  if (section == nullptr || picture == nullptr) {
    QPushButton::paintEvent(event);
    return;
  }
  QRect face = section->skinRect;
  QColor colour = section->font.color;
  switch (currentFace()) {
    case Face::Disabled:
      face = section->disabledSkinRect;
      colour = section->disabledFontColor;
      break;
    case Face::Pressed:
      face = section->downSkinRect;
      colour = section->downFontColor;
      break;
    case Face::Hover:
      face = section->activeSkinRect;
      colour = section->activeFontColor;
      break;
    case Face::Normal:
      break;
  }
  // A skin without a face for a state shows the normal one.
  if (face.isEmpty()) {
    // Only the rectangle falls back; the colour stays the state's own. A hovered button with an
    // empty activeSkinRect shows skinRect with text in activeFontColor.
    face = section->skinRect;
  }
  QPainter painter(this);
  drawSkinFace(painter, *picture, *section, face, rect());
  painter.setFont(font());
  painter.setPen(colour);
  // The insets keep the text off the face's edges, and the mnemonic flag draws "&Save" as "Save"
  // with its S underlined.
  painter.drawText(rect().marginsRemoved(section->clientInsets),
                   Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

}  // namespace vornaxel
