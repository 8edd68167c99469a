// libFuzzer target over the settings file. An input is a section name, a line break, a key
// name, a line break, a value, a line break and the text of a settings file. The text is read
// as the program reads it; where the tool would write to it, the write must give the new value
// back and leave every other key's value as it was.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/ini_document.h"
#include "promo/settings_codec.h"
#include "promo/settings_text.h"

using namespace vornaxel;
using namespace vornaxel::promo;

namespace {

std::string_view takeLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return line;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool parse(IniDocument& ini, std::string_view text) {
  return ini.parse(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string section(takeLine(rest));
  const std::string key(takeLine(rest));
  const std::string value(takeLine(rest));
  const std::string_view text = rest;

  IniDocument before;
  if (!parse(before, text)) return 0;
  // Reading: every value decodes, whatever its characters.
  for (const std::string& name : before.sectionNames()) {
    for (const auto& entry : before.entries(name)) unscrambleValue(entry.second, 0x1234);
  }

  const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
  if (!readsAsSettingsText(bytes) || unholdableSectionName(section) || unholdableKeyName(key)) {
    return 0;
  }
  const std::string stored = scrambleValue(value, 0x1234);
  const std::string written = withSettingValue(text, section, key, stored);
  IniDocument after;
  if (!parse(after, written) || after.value(section, key) != stored) std::abort();
  for (const std::string& name : before.sectionNames()) {
    for (const auto& entry : before.entries(name)) {
      if (sameName(name, section) && sameName(entry.first, key)) continue;
      if (before.value(name, entry.first) != after.value(name, entry.first)) {
        std::fprintf(stderr, "write of [%s] %s changed [%s] %s\n", section.c_str(), key.c_str(),
                     name.c_str(), entry.first.c_str());
        std::abort();
      }
    }
  }
  // What was written still reads as a settings file, so the next write is accepted.
  if (!readsAsSettingsText(
          QByteArrayView(written.data(), static_cast<qsizetype>(written.size())))) {
    std::abort();
  }
  return 0;
}
