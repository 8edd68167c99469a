#pragma once

// An INI text the way Windows profile functions read one: section and key names compare
// without case, and where a key appears twice the first value counts. Names and values are
// 8-bit bytes, passed through without any character conversion. The one wrapper around
// SimpleIni, for the promotion settings file and the skin text alike.

#include <QByteArrayView>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vornaxel {

class IniDocument {
 public:
  IniDocument();
  ~IniDocument();
  IniDocument(const IniDocument&) = delete;
  IniDocument& operator=(const IniDocument&) = delete;

  // Replaces the content with the parsed text; false when the text cannot be parsed.
  bool parse(QByteArrayView text);

  // The first value under section/key; nullopt when either is missing.
  std::optional<std::string> value(const std::string& section, const std::string& key) const;
  // Sets section/key to `value`, replacing every earlier value; creates what is missing.
  bool setValue(const std::string& section, const std::string& key, const std::string& value);
  // The whole text, as "key=value" lines without spaces around "=".
  std::optional<std::string> text() const;

  // Named sections in the order the text gave them (keys before the first header are in no
  // section and left out).
  std::vector<std::string> sectionNames() const;
  // The section's keys and values, duplicates included, keys in case-insensitive order.
  std::vector<std::pair<std::string, std::string>> entries(const std::string& section) const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vornaxel
