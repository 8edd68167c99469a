#pragma once

// The skin text: an INI text of sections and keys. Section and key names compare without
// case, as in any INI file; values keep their bytes.

#include <QByteArrayView>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "skin/skin_values.h"

namespace vornaxel {

struct ObjectListEntry {
  std::string name;  // the section that describes the object or control
  std::string kind;
  friend bool operator==(const ObjectListEntry&, const ObjectListEntry&) = default;
};

class SkinSection {
 public:
  SkinSection() = default;
  explicit SkinSection(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // Adds a key; a key already present keeps its first value.
  void add(const std::string& key, std::string value);
  bool contains(std::string_view key) const;
  std::optional<std::string_view> value(std::string_view key) const;
  std::size_t size() const { return entries_.size(); }

  // The value forms; a missing key gives the form's default (or `fallback`).
  std::string text(std::string_view key, std::string_view fallback = {}) const;
  int integer(std::string_view key, int fallback = 0) const;
  // Picture indexes default to -1.
  int pictureIndex(std::string_view key) const { return integer(key, -1); }
  bool flag(std::string_view key) const;
  QColor colour(std::string_view key) const;
  QPoint point(std::string_view key) const;
  QRect rect(std::string_view key) const;
  FontStyle fontStyle(std::string_view key) const;
  int fontHeight(std::string_view key) const { return integer(key, 14); }
  TextAlignment alignment(std::string_view key,
                          TextAlignment fallback = TextAlignment::Center) const;
  // Keys NAME + "count", then "0" .. count - 1; a missing item reads as empty. Never longer
  // than the section has keys, whatever the count says.
  std::vector<std::string> list(std::string_view listName) const;
  // Key "count", then "0" .. count - 1, each "section:kind" split at the first colon.
  std::vector<ObjectListEntry> objectList() const;

 private:
  std::string name_;
  // Sorted by lower-case key for lookup.
  std::vector<std::pair<std::string, std::string>> entries_;
};

class SkinText {
 public:
  // Never fails: lines that are not sections or entries are skipped.
  static SkinText parse(QByteArrayView text);

  // In text order.
  const std::vector<SkinSection>& sections() const { return sections_; }
  // Null when absent.
  const SkinSection* section(std::string_view name) const;
  // The section, or an empty one whose every key reads as its default.
  const SkinSection& sectionOrEmpty(std::string_view name) const;

 private:
  std::vector<SkinSection> sections_;
};

}  // namespace vornaxel
