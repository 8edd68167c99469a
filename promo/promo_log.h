#pragma once

#include <QLoggingCategory>

namespace vornaxel::promo {

// The promotion's downloads and its network plugin. Warnings show by default; each download's
// line is info, shown with QT_LOGGING_RULES="vornaxel.promo.info=true" (or "vornaxel.*=true").
Q_DECLARE_LOGGING_CATEGORY(promoLog)

}  // namespace vornaxel::promo
