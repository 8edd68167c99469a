#pragma once

#include <QImage>

namespace vornaxel::skinart {

// The program icon, a chimpanzee's face, as a 32-bit ARGB picture of `size` x `size` pixels.
QImage drawChimpIcon(int size);

}  // namespace vornaxel::skinart
