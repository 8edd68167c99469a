#include "skin/widgets/skin_edit.h"

#include <limits>

#include "skin/widgets/control_font.h"
#include "skin/widgets/skin_font_scope.h"

namespace vornaxel {

SkinEdit::SkinEdit(QWidget* parent) : QLineEdit(parent), SkinBoundControl(this, "edit") {
  setFont(SkinFontScope::fontFor(skinSection(), installedDefaultControlFont));
  QPalette pal = palette();
  pal.setColor(QPalette::Text, Qt::black);
  setPalette(pal);
  // An answer may be as long as the person likes; the line edit would cut it at 32767.
  setMaxLength(std::numeric_limits<int>::max());
}

void SkinEdit::takeUpSkin() {
  const SkinControlDesc* section = wornSection();
  QPalette pal = QPalette();
  // The edit's own colour is black; the skin names the font's face, height and style.
  pal.setColor(QPalette::Text, Qt::black);
  if (section != nullptr && facePicture() != nullptr) {
    setFont(fontOfSkin(section->font));
    // The face is the background; the editor draws no panel of its own over it.
    pal.setColor(QPalette::Base, Qt::transparent);
    setFrame(false);
    setTextMargins(section->clientInsets);
  } else {
    setFont(section != nullptr ? fontOfSkin(section->font) : installedDefaultControlFont());
    setFrame(true);
    setTextMargins(0, 0, 0, 0);
  }
  setPalette(pal);
  size_.apply(this, section);
  update();
}

void SkinEdit::paintEvent(QPaintEvent* event) {
  paintFace();
  QLineEdit::paintEvent(event);
}

}  // namespace vornaxel
