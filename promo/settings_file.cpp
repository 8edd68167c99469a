#include "promo/settings_file.h"

#include "promo/download_file.h"

namespace vornaxel::Communal {

std::string SettingsFilePath(const PromoPlace& place) {
  return place.programFolder + std::string(kSettingsFileName);
}

bool FetchSettingsFile(const std::string& productCode, const PromoPlace& place) {
  return DownloadFile(place.siteBaseAddress + productCode + ".rar", SettingsFilePath(place));
}

std::string FileNameExtension(std::string_view name) {
  // Scanned by characters, not bytes: the second byte of a GBK character may be 0x5C, which
  // is no path separator there.
  std::size_t dot = std::string_view::npos;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte >= 0x81 && byte <= 0xFE && i + 1 < name.size()) {
      ++i;
    } else if (byte == '.') {
      dot = i;
    } else if (byte == '\\' || byte == ':') {
      dot = std::string_view::npos;
    }
  }
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::string BannerCachePath(const PromoPlace& place, std::string_view keyName,
                            std::string_view pictureAddress) {
  return place.programFolder + std::string(keyName) + FileNameExtension(pictureAddress);
}

}  // namespace vornaxel::Communal
