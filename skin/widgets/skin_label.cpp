#include "skin/widgets/skin_label.h"

#include "skin/widgets/control_font.h"
#include "skin/widgets/skin_font_scope.h"

namespace vornaxel {

SkinLabel::SkinLabel(QWidget* parent)
    : QLabel(parent), binding_(this, "label", [this] { takeUpSkin(); }) {
  setFont(SkinFontScope::fontFor(binding_.sectionName(), defaultControlFont()));
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void SkinLabel::takeUpSkin() {
  const SkinControlDesc* section = binding_.section();
  QPalette pal = palette();
  if (section != nullptr) {
    setFont(fontOfSkin(section->font));
    pal.setColor(QPalette::WindowText, section->font.color);
    setContentsMargins(section->clientInsets);
  } else {
    setFont(defaultControlFont());
    pal.setColor(QPalette::WindowText, QPalette().color(QPalette::WindowText));
    setContentsMargins(0, 0, 0, 0);
  }
  setPalette(pal);
  size_.apply(this, section);
  update();
}

void SkinLabel::paintEvent(QPaintEvent* event) {
  binding_.paintFace();
  QLabel::paintEvent(event);
}

}  // namespace vornaxel
