#include "skin/widgets/skin_label.h"

#include "skin/widgets/control_font.h"

namespace vornaxel {

SkinLabel::SkinLabel(QWidget* parent) : QLabel(parent) {
  setFont(defaultControlFont());
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace vornaxel
