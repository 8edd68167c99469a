/*
 * Reads a downloaded file back and returns the first reason to refuse it, or an empty string when
 * it may be used.
 */
#include "promo/settings_download_check.h"

#include "common/local_file_read.h"
#include "promo/settings_text.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {

QString settingsDownloadRefusal(const QString& file) {
  QByteArray bytes;
  if (readLocalFile(file, config::kMaxSettingsBytes, bytes) != LocalFileRead::Read) {
    return QStringLiteral("cannot read the downloaded file");
  }
  // Tested separately because readsAsSettingsText accepts blank text.
  if (bytes.trimmed().isEmpty()) {
    return QStringLiteral("empty settings file");
  }
  if (!readsAsSettingsText(bytes)) {
    return QStringLiteral("not a settings file");
  }
  return {};
}

}  // namespace vornaxel::promo
