#pragma once

// Pieces of style files the style reader's tests build their cases from.

#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

#include "rant/style_file.h"

namespace vornaxel::test {

inline std::vector<std::string> utf8(const QStringList& list) {
  std::vector<std::string> out;
  for (const QString& item : list) out.push_back(item.toStdString());
  return out;
}

inline StyleReading read(const std::string& text) {
  return readStyle(QByteArray::fromStdString(text), QStringLiteral("my.toml"));
}

inline std::string repeated(const std::string& piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

inline std::string questions(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    out += "[[questions]]\nkey = \"q" + std::to_string(i) + "\"\nlabel = \"L\"\n";
  }
  return out;
}

inline const std::string kHead = "name = \"n\"\nlines = [\"{a}\"]\n";
inline const std::string kQuestion = "[[questions]]\nkey = \"a\"\nlabel = \"A\"\n";
inline const std::string kGood = kHead + kQuestion;

// A file that must be refused with exactly these messages, in this order.
struct BrokenCase {
  const char* name;
  std::string text;
  std::vector<std::string> messages;
};

inline void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

}  // namespace vornaxel::test
