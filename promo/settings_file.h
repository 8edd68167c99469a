#pragma once

// The maker's settings file: downloaded from the site at every showing of the window and
// kept beside the program, and the names derived from it.

#include <QLatin1StringView>
#include <QString>
#include <string>
#include <string_view>

#include "promo/promo_place.h"

namespace vornaxel::promo {

inline constexpr QLatin1StringView kSettingsFileName("SetConfig.ini");

// Names the remote settings file (product code + ".rar") and prefixes its sections
// (product code + "path", + "link").
inline constexpr char kProductCode[] = "qzv";

// Path of the settings file in the data folder.
QString settingsFilePath(const PromoPlace& place);

// Where the settings file is downloaded from: SiteBaseAddress + productCode + ".rar".
std::string settingsFileAddress(const std::string& productCode, const PromoPlace& place);

// A file name's extension, as Windows tools take it: from the last "." to the end, unless a
// "\" or ":" follows that "."; otherwise empty. A "/" does not stop it.
std::string fileNameExtension(std::string_view name);

// The same rule for a path the program holds.
QString pathExtension(const QString& path);

// Where a banner's picture is cached: data folder + key name + the picture address's
// extension (GBK text, as the settings file holds them).
QString bannerCachePath(const PromoPlace& place, std::string_view keyName,
                        std::string_view pictureAddress);

}  // namespace vornaxel::promo
