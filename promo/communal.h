#pragma once

// The promotion side as the main window uses it: settings codec and access, downloads,
// the settings file and the banners.

#include "promo/download_file.h"   // IWYU pragma: export
#include "promo/load_banner.h"     // IWYU pragma: export
#include "promo/promo_place.h"     // IWYU pragma: export
#include "promo/setting_access.h"  // IWYU pragma: export
#include "promo/settings_codec.h"  // IWYU pragma: export
#include "promo/settings_file.h"   // IWYU pragma: export
