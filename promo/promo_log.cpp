/*
 * Defines the logging category, with warnings and above on by default.
 */
#include "promo/promo_log.h"

namespace vornaxel::promo {

Q_LOGGING_CATEGORY(promoLog, "vornaxel.promo", QtWarningMsg)

}  // namespace vornaxel::promo
