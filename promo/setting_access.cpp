#include "promo/setting_access.h"

#include <QFile>
#include <QFileInfo>

#include "common/checked_save_file.h"
#include "common/ini_document.h"
#include "common/local_path.h"
#include "promo/settings_codec.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {

namespace {

enum class Load { Loaded, Missing, Unreadable };

Load loadIni(IniDocument& ini, const QString& path) {
  if (!QFileInfo(path).isFile()) {
    return QFileInfo::exists(path) ? Load::Unreadable : Load::Missing;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Load::Unreadable;
  }
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return Load::Unreadable;
  }
  return ini.parse(data) ? Load::Loaded : Load::Unreadable;
}

bool saveIni(const IniDocument& ini, const QString& path) {
  const std::optional<std::string> text = ini.text();
  return text && replaceFileContents(path, QByteArrayView(text->data(), text->size()));
}

std::string utf8Path(const QString& path) { return path.toUtf8().toStdString(); }

}  // namespace

void writeSetting(const std::string& iniFile, const std::string& section, const std::string& key,
                  const std::string& value) {
  const QString path = fromLocalPath(iniFile);
  IniDocument ini;
  // Writing over a file we could not read would throw away everything else in it.
  if (loadIni(ini, path) == Load::Unreadable) {
    throw SettingsWriteError("cannot read settings file \"" + utf8Path(path) + "\" to update it");
  }
  if (!ini.setValue(section, key, scrambleValue(value, config::kScrambleKey)) ||
      !saveIni(ini, path)) {
    throw SettingsWriteError("cannot write settings file \"" + utf8Path(path) + "\"");
  }
}

SettingsFile SettingsFile::load(const std::string& iniFile) {
  auto ini = std::make_shared<IniDocument>();
  SettingsFile file;
  if (loadIni(*ini, fromLocalPath(iniFile)) == Load::Loaded) {
    file.ini_ = std::move(ini);
  }
  return file;
}

std::string SettingsFile::read(const std::string& section, const std::string& key) const {
  if (!ini_) {
    return {};
  }
  std::string stored = ini_->value(section, key).value_or(std::string());
  // The profile functions drop one pair of matching quotes around a value.
  if (stored.size() >= 2 && (stored.front() == '"' || stored.front() == '\'') &&
      stored.back() == stored.front()) {
    stored = stored.substr(1, stored.size() - 2);
  }
  if (stored.size() > kStoredValueReadLimit) {
    stored.resize(kStoredValueReadLimit);
  }
  return unscrambleValue(stored, config::kScrambleKey);
}

std::string readSetting(const std::string& iniFile, const std::string& section,
                        const std::string& key) {
  return SettingsFile::load(iniFile).read(section, key);
}

}  // namespace vornaxel::promo
