#include "skin/widgets/skin_panel.h"

#include "skin/widgets/control_font.h"

namespace vornaxel {

SkinPanel::SkinPanel(QWidget* parent) : QFrame(parent) {
  setFont(defaultControlFont());
  setAutoFillBackground(true);
  setFrameShape(QFrame::StyledPanel);
}

}  // namespace vornaxel
