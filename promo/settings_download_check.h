#pragma once

#include <QString>

namespace vornaxel::promo {

// Why a downloaded settings file must not replace the one in the data folder, or empty when it
// may. A site that answers 204, an empty 200 or an error page with a 2xx status would otherwise
// wipe out the banners' addresses although their pictures are cached.
QString settingsDownloadRefusal(const QString& file);

}  // namespace vornaxel::promo
