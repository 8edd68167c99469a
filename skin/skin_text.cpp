/*
 * Turns INI text into sections whose entries are kept sorted by lower-cased key, and answers typed
 * lookups on them. SkinText::parse fills each section through add(); the typed readers then go
 * through value(), a binary search, and hand the bytes found to the parseSkin functions. Both
 * sides must order keys the same way, since the search relies on the order add() made.
 */
#include "skin/skin_text.h"

#include <algorithm>

#include "common/ini_document.h"

namespace vornaxel {

namespace {

// Folds A to Z only, whatever the locale, so bytes outside ASCII pass through unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = lower(c);
  return out;
}

// `a` is already lower-case; `b` is compared as if it were.
int compareLowered(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Bytes compare as unsigned to match std::string's own ordering, which add() sorts by; as
    // signed chars, a key with bytes above 0x7f could be missed by value().
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(lower(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

void SkinSection::add(const std::string& key, std::string value) {
  std::string k = lowered(key);
  auto it = std::lower_bound(entries_.begin(), entries_.end(), k,
                             [](const auto& e, const std::string& x) { return e.first < x; });
  if (it != entries_.end() && it->first == k) return;
  entries_.emplace(it, std::move(k), std::move(value));
}

// The view points into the entry's own string, so a later add(), which may move the entries, can
// leave it dangling.
std::optional<std::string_view> SkinSection::value(std::string_view key) const {
  auto it = std::lower_bound(
      entries_.begin(), entries_.end(), key,
      [](const auto& e, std::string_view x) { return compareLowered(e.first, x) < 0; });
  if (it != entries_.end() && compareLowered(it->first, key) == 0) return it->second;
  return std::nullopt;
}

bool SkinSection::contains(std::string_view key) const { return value(key).has_value(); }

std::string SkinSection::text(std::string_view key, std::string_view fallback) const {
  return std::string(value(key).value_or(fallback));
}

int SkinSection::integer(std::string_view key, int fallback) const {
  const auto v = value(key);
  return v ? parseSkinInteger(*v, fallback) : fallback;
}

bool SkinSection::flag(std::string_view key) const {
  return parseSkinFlag(value(key).value_or(""));
}

QColor SkinSection::colour(std::string_view key) const {
  return parseSkinColour(value(key).value_or(""));
}

QPoint SkinSection::point(std::string_view key) const {
  return parseSkinPoint(value(key).value_or(""));
}

QRect SkinSection::rect(std::string_view key) const {
  return parseSkinRect(value(key).value_or(""));
}

FontStyle SkinSection::fontStyle(std::string_view key) const {
  return parseSkinFontStyle(value(key).value_or(""));
}

TextAlignment SkinSection::alignment(std::string_view key, TextAlignment fallback) const {
  const auto v = value(key);
  return v ? parseSkinAlignment(*v, fallback) : fallback;
}

std::vector<std::string> SkinSection::list(std::string_view listName) const {
  std::string countKey(listName);
  countKey += "count";
  // The section's size caps the count before it is narrowed to int. With the keys "count" (500),
  // "0" and "1" the size is 3, so three items are read and the last is empty. A negative count
  // gives an empty list.
  const int count = std::min<long long>(integer(countKey, 0), static_cast<long long>(size()));
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) items.push_back(text(std::to_string(i)));
  return items;
}

std::vector<ObjectListEntry> SkinSection::objectList() const {
  std::vector<ObjectListEntry> entries;
  for (const std::string& item : list("")) {
    const auto colon = item.find(':');
    if (colon == std::string::npos) {
      entries.push_back({item, {}});
    } else {
      // "ok:button:big" gives the name "ok" and the kind "button:big".
      entries.push_back({item.substr(0, colon), item.substr(colon + 1)});
    }
  }
  return entries;
}

SkinText SkinText::parse(QByteArrayView text) {
  IniDocument ini;
  SkinText result;
  if (!ini.parse(text)) return result;

  const std::vector<std::string> names = ini.sectionNames();
  result.sections_.reserve(names.size());
  for (const std::string& name : names) {
    SkinSection section(name);
    // Duplicates come in text order, so add() keeps the first.
    for (auto& [key, value] : ini.entries(name)) section.add(key, std::move(value));
    result.sections_.push_back(std::move(section));
  }
  return result;
}

const SkinSection* SkinText::section(std::string_view name) const {
  const std::string wanted = lowered(name);
  // Scans in text order, so the first of several matching sections wins. The pointer is good only
  // as long as this SkinText keeps its sections in place.
  for (const SkinSection& s : sections_) {
    if (compareLowered(wanted, s.name()) == 0) return &s;
  }
  return nullptr;
}

const SkinSection& SkinText::sectionOrEmpty(std::string_view name) const {
  // Static, so the reference returned for a missing section outlives the call.
  static const SkinSection empty;
  const SkinSection* s = section(name);
  return s ? *s : empty;
}

}  // namespace vornaxel
