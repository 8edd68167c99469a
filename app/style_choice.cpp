/*
 * Keeps one style id under a single key of an INI file: reading parses it within a size limit,
 * writing builds a new document and replaces the whole file.
 */
#include "app/style_choice.h"

#include "common/checked_save_file.h"
#include "common/ini_document.h"
#include "common/local_file_read.h"

namespace vornaxel {

namespace {

constexpr char kSection[] = "Style";
constexpr char kKey[] = "Chosen";
// Far more than one id needs; a larger file is not this program's.
constexpr qint64 kMaxChoiceFileBytes = 16 * 1024;

}  // namespace

QString styleChoiceFile(const QString& dataFolder) {
  return dataFolder + QStringLiteral("vornaxel.ini");
}

QString readChosenStyle(const QString& dataFolder) {
  QByteArray bytes;
  if (readLocalFile(styleChoiceFile(dataFolder), kMaxChoiceFileBytes, bytes) !=
      LocalFileRead::Read) {
    return {};
  }
  IniDocument ini;
  if (!ini.parse(bytes)) return {};
  const std::optional<std::string> id = ini.value(kSection, kKey);
  return id ? QString::fromStdString(*id) : QString();
}

bool rememberChosenStyle(const QString& dataFolder, const QString& id) {
  // Starts from an empty document, not from what the file holds now, so any other key in the file
  // is lost on saving. A refused value or text returns before the file is touched.
  IniDocument ini;
  if (!ini.setValue(kSection, kKey, id.toStdString())) return false;
  const std::optional<std::string> text = ini.text();
  return text && replaceFileContents(styleChoiceFile(dataFolder), QByteArrayView(*text));
}

}  // namespace vornaxel
