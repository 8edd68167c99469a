#include "promo/link_image.h"

namespace vornaxel {

LinkImage::LinkImage(QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace vornaxel
