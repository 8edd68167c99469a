#pragma once

// One scrambled value in an INI file, read or written in a single call, the way the promotion
// settings file is used: names without regard to case, an empty text for anything missing.

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace vornaxel {
class IniDocument;
}

namespace vornaxel::promo {

// Raised when a write cannot be carried out; what() names the file (UTF-8).
class SettingsWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised when a section or key name cannot be held by the file, so that the program would
// never read the value back; what() says why (UTF-8).
class SettingsNameError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Longest stored text a read sees; longer ones are cut, as the profile-string buffer did.
inline constexpr std::size_t kStoredValueReadLimit = 2047;

// The stored text under section/key, unscrambled; empty when the file, section or key is
// missing. A file larger than the settings download cap reads as missing without being read,
// and a folder, FIFO or device under the file's name is never opened. All texts but the path
// are GBK bytes. Never throws.
std::string readSetting(const QString& iniFile, const std::string& section, const std::string& key);

// As readSetting, but nullopt when the file, the section or the key is missing (or the file
// cannot be read), so that a key whose value is empty can be told from no key at all.
std::optional<std::string> findSetting(const QString& iniFile, const std::string& section,
                                       const std::string& key);

// A settings file read and parsed once, for all the values one showing of the window needs.
// Reads behave as readSetting's do; a missing or unreadable file reads as empty.
class SettingsFile {
 public:
  static SettingsFile load(const QString& iniFile);
  std::string read(const std::string& section, const std::string& key) const;
  // As read, but nullopt for a missing file, section or key.
  std::optional<std::string> find(const std::string& section, const std::string& key) const;

 private:
  std::shared_ptr<const IniDocument> ini_;
};

// Scrambles `value` and stores it under section/key, creating the file, the section and the
// key as needed and keeping every other line byte for byte. Writers in other processes wait
// for each other, so none loses another's value. Throws SettingsNameError for a name the file
// cannot hold, and SettingsWriteError, the file left as it was, when the file exists but does
// not read as a settings file (or is larger than the cap the program reads) or when the write
// cannot be carried out in full.
void writeSetting(const QString& iniFile, const std::string& section, const std::string& key,
                  const std::string& value);

}  // namespace vornaxel::promo
