/*
 * Reads and writes single scrambled values in an INI file. A read parses the file through loadIni,
 * and SettingsFile::find then looks up the key and turns its stored text back into plain bytes.
 * The free functions parse the file again on each call, while one SettingsFile answers many
 * lookups from a single parse. A write edits the raw text instead of a parsed document: holding a
 * lock file, it reads the old bytes, changes one value, parses the result as a check and only then
 * replaces the file.
 */
#include "promo/setting_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include "common/checked_save_file.h"
#include "common/ini_document.h"
#include "common/local_file_read.h"
#include "promo/settings_codec.h"
#include "promo/settings_text.h"
#include "vornaxel/config.h"

namespace vornaxel::promo {

namespace {

enum class Load { Loaded, Missing, Unreadable };

Load loadIni(IniDocument& ini, const QString& path) {
  QByteArray data;
  switch (readLocalFile(path, config::kMaxSettingsBytes, data)) {
    case LocalFileRead::Read:
      return ini.parse(data) ? Load::Loaded : Load::Unreadable;
    case LocalFileRead::Missing:
    // No download may leave one so large: not the maker's file.
    case LocalFileRead::TooLarge:
      return Load::Missing;
    case LocalFileRead::NotAFile:
    case LocalFileRead::Unreadable:
      break;
  }
  return Load::Unreadable;
}

std::string utf8Path(const QString& path) { return path.toUtf8().toStdString(); }

// How long a writer waits for another one to finish with the same file.
constexpr int kWriterWaitMs = 20000;

}  // namespace

void writeSetting(const QString& path, const std::string& section, const std::string& key,
                  const std::string& value) {
  // Names are checked before the lock is taken, so a refused name leaves nothing behind on disk.
  if (auto reason = unholdableSectionName(section)) {
    throw SettingsNameError(*reason);
  }
  if (auto reason = unholdableKeyName(key)) {
    throw SettingsNameError(*reason);
  }
  // The maker's tool shows these; they read in the person's language.
  const auto failure = [&](const QString& what) {
    return SettingsWriteError(what.toStdString() + " \"" + utf8Path(path) + "\"");
  };

  // The lock spans reading, editing and replacing, so two writers take turns.
  QLockFile lock(path + QStringLiteral(".lock"));
  // The lock file sits beside the settings file, so a missing folder is refused before any wait
  // for the lock.
  if (!QFileInfo(path).absoluteDir().exists() || !lock.tryLock(kWriterWaitMs)) {
    throw failure(
        QCoreApplication::translate("vornaxel::SettingAccess", "cannot lock settings file"));
  }

  QByteArray old;
  const LocalFileRead read = readLocalFile(path, config::kMaxSettingsBytes, old);
  // Writing over a file we could not read, or one that is no settings file, would throw
  // away what it holds.
  if (read == LocalFileRead::TooLarge) {
    throw failure(QCoreApplication::translate(
        "vornaxel::SettingAccess", "larger than a settings file may be, left untouched:"));
  }
  if (read != LocalFileRead::Read && read != LocalFileRead::Missing) {
    throw failure(QCoreApplication::translate("vornaxel::SettingAccess",
                                              "cannot read settings file to update it:"));
  }
  // A missing file passes too: empty text counts as settings text, and withSettingValue then
  // builds the header and entry from nothing.
  if (!readsAsSettingsText(old)) {
    throw failure(QCoreApplication::translate("vornaxel::SettingAccess",
                                              "not a settings file, left untouched:"));
  }

  // The scrambled form is hex digits only, so it holds no line break, which withSettingValue
  // requires of a value.
  const std::string stored = scrambleValue(value, config::kScrambleKey);
  const std::string text =
      withSettingValue(std::string_view(old.constData(), static_cast<std::size_t>(old.size())),
                       section, key, stored);
  IniDocument written;
  // Looks the value up as a later read would, while the file on disk is still untouched. The
  // comparison is between stored forms, before any unscrambling.
  if (!written.parse(QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))) ||
      written.value(section, key) != stored) {
    throw failure(QCoreApplication::translate("vornaxel::SettingAccess",
                                              "the value would not read back from settings file"));
  }
  if (!replaceFileContents(path,
                           QByteArrayView(text.data(), static_cast<qsizetype>(text.size())))) {
    throw failure(
        QCoreApplication::translate("vornaxel::SettingAccess", "cannot write settings file"));
  }
}

SettingsFile SettingsFile::load(const QString& iniFile) {
  auto ini = std::make_shared<IniDocument>();
  SettingsFile file;
  // Missing and Unreadable both leave ini_ null, which find answers with nullopt for every key.
  if (loadIni(*ini, iniFile) == Load::Loaded) {
    file.ini_ = std::move(ini);
  }
  return file;
}

std::string SettingsFile::read(const std::string& section, const std::string& key) const {
  return find(section, key).value_or(std::string());
}

std::optional<std::string> SettingsFile::find(const std::string& section,
                                              const std::string& key) const {
  if (!ini_) {
    return std::nullopt;
  }
  std::optional<std::string> found = ini_->value(section, key);
  if (!found) {
    return std::nullopt;
  }
  std::string& stored = *found;
  // The profile functions drop one pair of matching quotes around a value.
  if (stored.size() >= 2 && (stored.front() == '"' || stored.front() == '\'') &&
      stored.back() == stored.front()) {
    // A lone quote stays, as a pair needs two characters. Quotes go before the cut below, so 2049
    // characters with quotes keep all 2047 inside them.
    stored = stored.substr(1, stored.size() - 2);
  }
  // 2047 characters make 1023 whole hex pairs, so a read gives at most 1023 plain bytes;
  // hexToBytes ignores the odd last character.
  if (stored.size() > kStoredValueReadLimit) {
    stored.resize(kStoredValueReadLimit);
  }
  return unscrambleValue(stored, config::kScrambleKey);
}

std::string readSetting(const QString& iniFile, const std::string& section,
                        const std::string& key) {
  return SettingsFile::load(iniFile).read(section, key);
}

std::optional<std::string> findSetting(const QString& iniFile, const std::string& section,
                                       const std::string& key) {
  return SettingsFile::load(iniFile).find(section, key);
}

}  // namespace vornaxel::promo
