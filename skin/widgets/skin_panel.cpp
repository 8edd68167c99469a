#include "skin/widgets/skin_panel.h"

#include "skin/widgets/control_font.h"
#include "skin/widgets/skin_face.h"
#include "skin/widgets/skin_font_scope.h"

namespace vornaxel {

SkinPanel::SkinPanel(QWidget* parent) : QFrame(parent), SkinBoundControl(this, "panel") {
  setFont(SkinFontScope::fontFor(skinSection(), installedDefaultControlFont));
  setAutoFillBackground(true);
  setFrameShape(QFrame::StyledPanel);
}

void SkinPanel::takeUpSkin() {
  const SkinControlDesc* section = wornSection();
  const bool faced = section != nullptr && facePicture() != nullptr;
  setFont(section != nullptr ? fontOfSkin(section->font) : installedDefaultControlFont());
  // The face covers the whole panel, so nothing needs filling beneath it.
  setAutoFillBackground(!faced);
  setFrameShape(faced ? QFrame::NoFrame : QFrame::StyledPanel);
  update();
}

void SkinPanel::paintEvent(QPaintEvent* event) {
  // The face covers the whole panel; the frame's own look is only for the unskinned panel.
  if (!paintFace()) {
    QFrame::paintEvent(event);
  }
}

}  // namespace vornaxel
