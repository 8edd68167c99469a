#include "common/ini_document.h"

// 8-bit names and values go in and out unchanged: no UTF conversion, and none of its checks.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // the Debian header keeps the template bodies behind this
#include <SimpleIni.h>

namespace vornaxel {

// CSimpleIniA compares names without case (the "Case" variant is the case-sensitive one);
// duplicate keys are kept so that a lookup sees the first one.
class IniDocument::Impl {
 public:
  Impl() : ini(/*a_bIsUtf8=*/false, /*a_bMultiKey=*/true, /*a_bMultiLine=*/false) {
    ini.SetSpaces(false);
  }
  CSimpleIniA ini;
};

IniDocument::IniDocument() : impl_(std::make_unique<Impl>()) {}
IniDocument::~IniDocument() = default;

bool IniDocument::parse(QByteArrayView text) {
  impl_->ini.Reset();
  return impl_->ini.LoadData(text.data(), static_cast<size_t>(text.size())) >= 0;
}

std::optional<std::string> IniDocument::value(const std::string& section,
                                              const std::string& key) const {
  const char* found = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
  if (found == nullptr) {
    return std::nullopt;
  }
  return std::string(found);
}

bool IniDocument::setValue(const std::string& section, const std::string& key,
                           const std::string& value) {
  return impl_->ini.SetValue(section.c_str(), key.c_str(), value.c_str(), nullptr,
                             /*a_bForceReplace=*/true) >= 0;
}

std::optional<std::string> IniDocument::text() const {
  std::string out;
  if (impl_->ini.Save(out) < 0) {
    return std::nullopt;
  }
  return out;
}

std::vector<std::string> IniDocument::sectionNames() const {
  CSimpleIniA::TNamesDepend names;
  impl_->ini.GetAllSections(names);
  names.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> result;
  result.reserve(names.size());
  for (const auto& name : names) {
    if (name.pItem[0] != '\0') {
      result.emplace_back(name.pItem);
    }
  }
  return result;
}

std::vector<std::pair<std::string, std::string>> IniDocument::entries(
    const std::string& section) const {
  std::vector<std::pair<std::string, std::string>> result;
  if (const auto* keys = impl_->ini.GetSection(section.c_str())) {
    result.reserve(keys->size());
    for (const auto& [key, value] : *keys) {
      result.emplace_back(key.pItem, value);
    }
  }
  return result;
}

}  // namespace vornaxel
