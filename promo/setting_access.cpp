#include "promo/setting_access.h"

// GBK bytes go in and out unchanged: no UTF conversion, and none of its validation.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // the Debian header keeps the template bodies behind this
#include <SimpleIni.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "promo/settings_codec.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {

namespace {

// Case-insensitive names (CSimpleIniA; the "Case" variant is the case-sensitive one); duplicate
// keys are kept so that a read sees the first one, as the profile-string functions do.
class IniFile {
 public:
  IniFile() : ini_(/*a_bIsUtf8=*/false, /*a_bMultiKey=*/true, /*a_bMultiLine=*/false) {
    ini_.SetSpaces(false);
  }

  enum class Load { Loaded, Missing, Unreadable };

  Load load(const QString& path) {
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
    return ini_.LoadData(data.constData(), static_cast<size_t>(data.size())) < 0 ? Load::Unreadable
                                                                                 : Load::Loaded;
  }

  std::string get(const std::string& section, const std::string& key) const {
    const char* found = ini_.GetValue(section.c_str(), key.c_str(), "");
    return found ? std::string(found) : std::string();
  }

  bool set(const std::string& section, const std::string& key, const std::string& value) {
    return ini_.SetValue(section.c_str(), key.c_str(), value.c_str(), nullptr,
                         /*a_bForceReplace=*/true) >= 0;
  }

  // Written through a temporary file renamed into place, so a failed write (a full disk, a
  // folder we may not write into) leaves the old file whole.
  bool save(const QString& path) const {
    std::string text;
    if (ini_.Save(text) < 0) {
      return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
      return false;
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
      return false;
    }
    return file.commit();
  }

 private:
  CSimpleIniA ini_;
};

std::string utf8Path(const QString& path) { return path.toUtf8().toStdString(); }

}  // namespace

void writeSetting(const std::string& iniFile, const std::string& section, const std::string& key,
                  const std::string& value) {
  const QString path = QFile::decodeName(QByteArray::fromStdString(iniFile));
  IniFile ini;
  // Writing over a file we could not read would throw away everything else in it.
  if (ini.load(path) == IniFile::Load::Unreadable) {
    throw SettingsWriteError("cannot read settings file \"" + utf8Path(path) + "\" to update it");
  }
  if (!ini.set(section, key, scrambleValue(value, config::kScrambleKey)) || !ini.save(path)) {
    throw SettingsWriteError("cannot write settings file \"" + utf8Path(path) + "\"");
  }
}

std::string readSetting(const std::string& iniFile, const std::string& section,
                        const std::string& key) {
  const QString path = QFile::decodeName(QByteArray::fromStdString(iniFile));
  IniFile ini;
  if (ini.load(path) != IniFile::Load::Loaded) {
    return {};
  }
  std::string stored = ini.get(section, key);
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

}  // namespace vornaxel::promo
