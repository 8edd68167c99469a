#include "promo/settings_text.h"

#include <QCoreApplication>

#include <vector>

namespace vornaxel::promo {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t'; }
bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (asciiLower(a[i]) != asciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// One line of the text as the reader sees it.
struct Line {
  // BrokenSection: "[" without "]". The reader skips the line but files the entries after it,
  // up to the next header, under a name made of the text in between, which holds a line
  // break and so never matches a name we write.
  enum Kind { Blank, Comment, Section, BrokenSection, Entry, Other } kind = Other;
  std::size_t begin = 0;       // first byte
  std::size_t contentEnd = 0;  // where the line break starts
  std::size_t end = 0;         // after the line break
  std::string_view name;       // section or key name
  std::size_t valueBegin = 0;  // after "=", for an entry
};

Line classify(std::string_view text, std::size_t begin, std::size_t contentEnd, std::size_t end) {
  Line line{Line::Other, begin, contentEnd, end, {}, 0};
  const std::string_view content = text.substr(begin, contentEnd - begin);
  const std::string_view body = trimmed(content);
  if (body.empty()) {
    line.kind = Line::Blank;
  } else if (body.front() == ';' || body.front() == '#') {
    line.kind = Line::Comment;
  } else if (body.front() == '[') {
    const std::size_t close = body.find(']');
    if (close != std::string_view::npos) {
      line.kind = Line::Section;
      line.name = trimmed(body.substr(1, close - 1));
    } else {
      line.kind = Line::BrokenSection;
    }
  } else if (const std::size_t equals = content.find('='); equals != std::string_view::npos) {
    const std::string_view key = trimmed(content.substr(0, equals));
    if (!key.empty()) {
      line.kind = Line::Entry;
      line.name = key;
      line.valueBegin = begin + equals + 1;
    }
  }
  return line;
}

std::size_t lineContentEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && !isLineBreak(text[at])) ++at;
  return at;
}

std::size_t afterLineBreak(std::string_view text, std::size_t at) {
  if (at < text.size()) {
    at += (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
  }
  return at;
}

// A "[" with nothing after it on its line: the reader looks for the name past the line break,
// on the next line that is not blank, and takes that whole line as the header, or as a broken
// one when it holds no "]".
Line bracketAcrossLines(std::string_view text, std::size_t begin, std::size_t contentEnd) {
  std::size_t nameBegin = contentEnd;
  while (nameBegin < text.size() && (isSpace(text[nameBegin]) || isLineBreak(text[nameBegin]))) {
    ++nameBegin;
  }
  const std::size_t end = lineContentEnd(text, nameBegin);
  Line line{Line::BrokenSection, begin, end, afterLineBreak(text, end), {}, 0};
  const std::size_t close = text.substr(nameBegin, end - nameBegin).find(']');
  if (close != std::string_view::npos) {
    line.kind = Line::Section;
    line.name = trimmed(text.substr(nameBegin, close));
  }
  return line;
}

// Line breaks are CR LF, LF or a lone CR, as the reader takes them.
std::vector<Line> splitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t contentEnd = lineContentEnd(text, begin);
    Line line = classify(text, begin, contentEnd, afterLineBreak(text, contentEnd));
    if (line.kind == Line::BrokenSection &&
        trimmed(text.substr(begin, contentEnd - begin)).size() == 1) {
      line = bracketAcrossLines(text, begin, contentEnd);
    }
    lines.push_back(line);
    begin = line.end;
  }
  return lines;
}

std::string_view lineEndOf(std::string_view text) {
  const std::size_t at = text.find_first_of("\r\n");
  if (at == std::string_view::npos) {
    return "\n";
  }
  if (text[at] == '\r') {
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
  }
  return "\n";
}

// The maker's tool shows these; they read in the person's language.
std::string reason(const char* text) {
  return QCoreApplication::translate("vornaxel::SettingsNames", text).toStdString();
}

std::optional<std::string> unholdableName(std::string_view name, bool section) {
  if (name.empty()) {
    return section ? reason(QT_TRANSLATE_NOOP("vornaxel::SettingsNames", "section name is empty"))
                   : reason(QT_TRANSLATE_NOOP("vornaxel::SettingsNames", "key name is empty"));
  }
  if (name.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    return section ? reason(QT_TRANSLATE_NOOP("vornaxel::SettingsNames",
                                              "section name holds a line break or a NUL character"))
                   : reason(QT_TRANSLATE_NOOP("vornaxel::SettingsNames",
                                              "key name holds a line break or a NUL character"));
  }
  if (isSpace(name.front()) || isSpace(name.back())) {
    return section ? reason(QT_TRANSLATE_NOOP("vornaxel::SettingsNames",
                                              "section name starts or ends with a space or tab"))
                   : reason(QT_TRANSLATE_NOOP("vornaxel::SettingsNames",
                                              "key name starts or ends with a space or tab"));
  }
  return std::nullopt;
}

}  // namespace

bool readsAsSettingsText(QByteArrayView bytes) {
  const std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
  if (text.find('\0') != std::string_view::npos) {
    return false;
  }
  for (const std::string_view mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
    if (text.starts_with(mark)) {
      return false;
    }
  }
  for (const Line& line : splitLines(text)) {
    if (line.kind != Line::Blank && line.kind != Line::Comment) {
      return line.kind == Line::Section;
    }
  }
  return true;
}

std::optional<std::string> unholdableSectionName(std::string_view section) {
  if (auto unholdable = unholdableName(section, true)) {
    return unholdable;
  }
  if (section.find(']') != std::string_view::npos) {
    return reason(QT_TRANSLATE_NOOP("vornaxel::SettingsNames", "section name holds \"]\""));
  }
  return std::nullopt;
}

std::optional<std::string> unholdableKeyName(std::string_view key) {
  if (auto unholdable = unholdableName(key, false)) {
    return unholdable;
  }
  if (key.find('=') != std::string_view::npos) {
    return reason(QT_TRANSLATE_NOOP("vornaxel::SettingsNames", "key name holds \"=\""));
  }
  if (key.front() == ';' || key.front() == '#' || key.front() == '[') {
    return reason(
        QT_TRANSLATE_NOOP("vornaxel::SettingsNames", "key name starts with \";\", \"#\" or \"[\""));
  }
  return std::nullopt;
}

std::string withSettingValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value) {
  const std::vector<Line> lines = splitLines(text);
  const std::string_view lineEnd = lineEndOf(text);

  // The reader takes the first entry of the key in any block of the section.
  const Line* sectionHeader = nullptr;
  const Line* lastOfFirstBlock = nullptr;
  bool inSection = false;
  bool inFirstBlock = false;
  for (const Line& line : lines) {
    if (line.kind == Line::BrokenSection) {
      inSection = false;
      inFirstBlock = false;
    } else if (line.kind == Line::Section) {
      inSection = sameName(line.name, section);
      inFirstBlock = inSection && sectionHeader == nullptr;
      if (inFirstBlock) {
        sectionHeader = &line;
        lastOfFirstBlock = &line;
      }
    } else if (line.kind == Line::Entry && inSection) {
      if (sameName(line.name, key)) {
        std::string out(text.substr(0, line.valueBegin));
        out += value;
        out += text.substr(line.contentEnd);
        return out;
      }
      if (inFirstBlock) {
        lastOfFirstBlock = &line;
      }
    }
  }

  std::string entry = std::string(key) + "=" + std::string(value) + std::string(lineEnd);
  if (lastOfFirstBlock != nullptr) {
    std::string out(text.substr(0, lastOfFirstBlock->end));
    if (lastOfFirstBlock->end == lastOfFirstBlock->contentEnd) {
      out += lineEnd;  // the last line of the text had no line break
    }
    out += entry;
    out += text.substr(lastOfFirstBlock->end);
    return out;
  }
  const std::string header = "[" + std::string(section) + "]" + std::string(lineEnd);
  // A "[" left alone at the end would take the new header for its name: go before it.
  if (!lines.empty() && lines.back().kind == Line::BrokenSection) {
    const Line& last = lines.back();
    const std::size_t firstLineEnd = lineContentEnd(text, last.begin);
    if (trimmed(text.substr(last.begin, firstLineEnd - last.begin)).size() == 1) {
      return std::string(text.substr(0, last.begin)) + header + entry +
             std::string(text.substr(last.begin));
    }
  }
  std::string out(text);
  if (!out.empty() && !isLineBreak(out.back())) {
    out += lineEnd;
  }
  out += header + entry;
  return out;
}

}  // namespace vornaxel::promo
