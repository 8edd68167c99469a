/*
 * Builds the settings file's path and address and the banner cache paths by plain concatenation,
 * so the folder and base address in PromoPlace must already end with their separators.
 */
#include "promo/settings_file.h"

#include "common/gbk_text.h"

namespace vornaxel::promo {

QString settingsFilePath(const PromoPlace& place) { return place.dataFolder + kSettingsFileName; }

std::string settingsFileAddress(const std::string& productCode, const PromoPlace& place) {
  return place.siteBaseAddress + productCode + ".rar";
}

std::string fileNameExtension(std::string_view name) {
  // Scanned by characters, not bytes: the second byte of a GBK character may be 0x5C, which
  // is no path separator there.
  std::size_t dot = std::string_view::npos;
  // The last dot wins and a later separator cancels it: "a.b\c.png" gives ".png", "a.b\c" gives
  // nothing.
  for (std::size_t i = 0; i < name.size(); i += gbkCharacterLength(name, i)) {
    if (name[i] == '.') {
      dot = i;
    } else if (name[i] == '\\' || name[i] == ':') {
      dot = std::string_view::npos;
    }
  }
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

// Steps by single UTF-16 units, where a backslash is never half of another character.
QString pathExtension(const QString& path) {
  qsizetype dot = -1;
  for (qsizetype i = 0; i < path.size(); ++i) {
    if (path[i] == QLatin1Char('.')) {
      dot = i;
    } else if (path[i] == QLatin1Char('\\') || path[i] == QLatin1Char(':')) {
      dot = -1;
    }
  }
  return dot < 0 ? QString() : path.mid(dot);
}

QString bannerCachePath(const PromoPlace& place, std::string_view keyName,
                        std::string_view pictureAddress) {
  // The extension is cut from the GBK bytes before conversion.
  return place.dataFolder + fromGbk(keyName) + fromGbk(fileNameExtension(pictureAddress));
}

}  // namespace vornaxel::promo
