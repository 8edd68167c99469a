#pragma once

#include "skin/skin_model.h"
#include "skin/widgets/frame_metrics.h"

namespace vornaxel {

// The frame measurements of a loaded skin: "FORMINFO", the main picture's size and the
// "caption" object. A skin without a main picture keeps the built-in measurements.
FrameMetrics frameMetricsOf(const SkinData& skin);

}  // namespace vornaxel
