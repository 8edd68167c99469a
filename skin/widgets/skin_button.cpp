#include "skin/widgets/skin_button.h"

#include "skin/widgets/control_font.h"

namespace vornaxel {

SkinButton::SkinButton(QWidget* parent) : QPushButton(parent) {
  setFont(defaultControlFont());
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
}

}  // namespace vornaxel
