#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace vornaxel {

// A run of a style's line: literal text or one placeholder, split when the style is read so
// that filling never meets a broken placeholder.
struct StylePiece {
  enum class Kind {
    Text,            // `text` as it stands, braces already unescaped
    Answer,          // {key}: the answer to the question `text`
    FirstCharacter,  // {first:key}: the first character a person sees in that answer
    Gender,          // {gender}: the chosen gender word
    Account,         // {account}: the build's account number
  };
  Kind kind = Kind::Text;
  QString text;

  bool operator==(const StylePiece&) const = default;
};

using StyleLine = QList<StylePiece>;

struct GenderChoice {
  QString label;  // what the chooser shows, e.g. 男
  QString word;   // what {gender} becomes, e.g. 老子

  bool operator==(const GenderChoice&) const = default;
};

struct GenderTable {
  QString label;
  QList<GenderChoice> choices;

  bool operator==(const GenderTable&) const = default;
};

struct StyleQuestion {
  QString key;
  QString label;
  QString example;  // shown greyed in the empty box; may be empty

  bool operator==(const StyleQuestion&) const = default;
};

// One rant style as its file describes it, placeholders already resolved to questions.
struct RantStyle {
  QString id;  // the file name without `.toml`
  QString name;
  QString description;
  QList<StyleLine> lines;
  std::optional<GenderTable> gender;  // none: the style asks no gender
  QList<StyleQuestion> questions;     // in the order they are asked

  bool operator==(const RantStyle&) const = default;
};

}  // namespace vornaxel
