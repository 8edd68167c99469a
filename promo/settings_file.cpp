#include "promo/settings_file.h"

#include "common/gbk_text.h"

namespace vornaxel::promo {

std::string settingsFilePath(const PromoPlace& place) {
  return place.dataFolder + std::string(kSettingsFileName);
}

std::string settingsFileAddress(const std::string& productCode, const PromoPlace& place) {
  return place.siteBaseAddress + productCode + ".rar";
}

std::string fileNameExtension(std::string_view name) {
  // Scanned by characters, not bytes: the second byte of a GBK character may be 0x5C, which
  // is no path separator there.
  std::size_t dot = std::string_view::npos;
  for (std::size_t i = 0; i < name.size(); i += gbkCharacterLength(name, i)) {
    if (name[i] == '.') {
      dot = i;
    } else if (name[i] == '\\' || name[i] == ':') {
      dot = std::string_view::npos;
    }
  }
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::string bannerCachePath(const PromoPlace& place, std::string_view keyName,
                            std::string_view pictureAddress) {
  return place.dataFolder + std::string(keyName) + fileNameExtension(pictureAddress);
}

}  // namespace vornaxel::promo
