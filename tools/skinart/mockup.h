#pragma once

#include <QImage>

namespace vornaxel::skinart {

// The whole window at its stored size of 601 x 562, built from the pictures the way the frame
// and the controls use them; for judging the art as a person sees it. Needs a QGuiApplication
// (it writes the title and a few captions).
QImage composeMockup();

}  // namespace vornaxel::skinart
