#include "rant/style_file.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// The reader reports problems as values; nothing from the parser may throw past it.
#define TOML_EXCEPTIONS 0
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

#include "rant/style_line.h"
#include "rant/toml_shield.h"
#include "rant/utf8_check.h"

namespace vornaxel {

namespace {

struct Message {
  TextPosition at;
  QString text;
};

TextPosition positionOf(const toml::source_region& region) {
  // A node the parser made up (an implicit table) has no position of its own.
  if (region.begin.line == 0) return {};
  return {region.begin.line, region.begin.column};
}

QString fromToml(std::string_view text) { return unshieldFromToml(text); }

qsizetype codePointCount(std::string_view utf8) {
  return std::count_if(utf8.begin(), utf8.end(),
                       [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

class Reader {
 public:
  std::vector<Message> messages;

  void report(TextPosition at, QString text) { messages.push_back({at, std::move(text)}); }
  void report(const toml::node& node, QString text) {
    report(positionOf(node.source()), std::move(text));
  }

  void refuseUnknownKeys(const toml::table& table, std::initializer_list<std::string_view> known,
                         std::string_view prefix) {
    for (auto&& [key, value] : table) {
      if (std::find(known.begin(), known.end(), key.str()) == known.end()) {
        report(positionOf(key.source()),
               QStringLiteral("unknown key '%1'").arg(fromToml(prefix) + fromToml(key.str())));
      }
    }
  }

  std::optional<QString> string(const toml::node& node, std::string_view name) {
    if (const auto* value = node.as_string()) return fromToml(value->get());
    report(node, QStringLiteral("'%1' must be a string").arg(fromToml(name)));
    return std::nullopt;
  }

  // A string the table must hold; `where` is reported when it is missing.
  std::optional<QString> requiredString(const toml::table& table, std::string_view key,
                                        std::string_view name, TextPosition where) {
    const toml::node* node = table.get(key);
    if (!node) {
      report(where, QStringLiteral("missing '%1'").arg(fromToml(name)));
      return std::nullopt;
    }
    return string(*node, name);
  }

  QString optionalString(const toml::table& table, std::string_view key, std::string_view name) {
    const toml::node* node = table.get(key);
    return node ? string(*node, name).value_or(QString()) : QString();
  }

  // The array under `name`, not empty; its entries' count against `limit` is reported at the
  // first one over it.
  const toml::array* array(const toml::node* node, std::string_view name, qsizetype limit,
                           const QString& overLimit) {
    if (!node) {
      report(TextPosition{}, QStringLiteral("missing '%1'").arg(fromToml(name)));
      return nullptr;
    }
    const toml::array* entries = node->as_array();
    if (!entries) {
      report(*node, QStringLiteral("'%1' must be an array").arg(fromToml(name)));
      return nullptr;
    }
    if (entries->empty()) {
      report(*node, QStringLiteral("'%1' is empty").arg(fromToml(name)));
      return nullptr;
    }
    if (static_cast<qsizetype>(entries->size()) > limit) {
      report((*entries)[static_cast<std::size_t>(limit)], overLimit);
    }
    return entries;
  }

  const toml::table* table(const toml::node& node, std::string_view name) {
    if (const auto* entry = node.as_table()) return entry;
    report(node, QStringLiteral("'%1' entries must be tables").arg(fromToml(name)));
    return nullptr;
  }

  QList<StyleQuestion> questions(const toml::node* node) {
    QList<StyleQuestion> read;
    const toml::array* entries =
        array(node, "questions", kMaxStyleQuestions,
              QStringLiteral("more than %1 questions").arg(kMaxStyleQuestions));
    if (!entries) return read;
    static const QRegularExpression keyPattern(QStringLiteral("^[a-z][a-z0-9_]*$"));
    QSet<QString> keys;
    for (const toml::node& entry : *entries) {
      const toml::table* question = table(entry, "questions");
      if (!question) continue;
      refuseUnknownKeys(*question, {"key", "label", "example"}, "questions.");
      const TextPosition where = positionOf(question->source());
      StyleQuestion asked;
      if (auto key = requiredString(*question, "key", "questions.key", where)) {
        const toml::node& keyNode = *question->get("key");
        if (!keyPattern.match(*key).hasMatch()) {
          report(keyNode, QStringLiteral("question key '%1' must match [a-z][a-z0-9_]*").arg(*key));
        } else if (*key == u"gender" || *key == u"account") {
          report(keyNode, QStringLiteral("question key '%1' is reserved for {%1}").arg(*key));
        } else if (keys.contains(*key)) {
          report(keyNode, QStringLiteral("duplicate question key '%1'").arg(*key));
        }
        keys.insert(*key);
        asked.key = *key;
      }
      asked.label =
          requiredString(*question, "label", "questions.label", where).value_or(QString());
      asked.example = optionalString(*question, "example", "questions.example");
      read.append(std::move(asked));
    }
    return read;
  }

  std::optional<GenderTable> gender(const toml::node* node) {
    if (!node) return std::nullopt;
    const toml::table* genderTable = node->as_table();
    if (!genderTable) {
      report(*node, QStringLiteral("'gender' must be a table"));
      return std::nullopt;
    }
    refuseUnknownKeys(*genderTable, {"label", "choices"}, "gender.");
    const TextPosition where = positionOf(genderTable->source());
    GenderTable read;
    read.label = requiredString(*genderTable, "label", "gender.label", where).value_or(QString());
    const toml::node* choicesNode = genderTable->get("choices");
    if (!choicesNode) {
      report(where, QStringLiteral("missing 'gender.choices'"));
      return read;
    }
    const toml::array* choices =
        array(choicesNode, "gender.choices", kMaxStyleGenderChoices,
              QStringLiteral("more than %1 gender choices").arg(kMaxStyleGenderChoices));
    if (!choices) return read;
    for (const toml::node& entry : *choices) {
      const toml::table* choice = table(entry, "gender.choices");
      if (!choice) continue;
      refuseUnknownKeys(*choice, {"label", "word"}, "gender.choices.");
      const TextPosition at = positionOf(choice->source());
      GenderChoice chosen;
      chosen.label =
          requiredString(*choice, "label", "gender.choices.label", at).value_or(QString());
      chosen.word = requiredString(*choice, "word", "gender.choices.word", at).value_or(QString());
      read.choices.append(std::move(chosen));
    }
    return read;
  }

  QList<StyleLine> lines(const toml::node* node, const QSet<QString>& keys) {
    QList<StyleLine> read;
    const toml::array* entries = array(node, "lines", kMaxStyleLines,
                                       QStringLiteral("more than %1 lines").arg(kMaxStyleLines));
    if (!entries) return read;
    for (const toml::node& entry : *entries) {
      const auto* text = entry.as_string();
      if (!text) {
        report(entry, QStringLiteral("'lines' entries must be strings"));
        continue;
      }
      if (codePointCount(text->get()) > kMaxStyleLineCharacters) {
        report(entry, QStringLiteral("line over %1 characters").arg(kMaxStyleLineCharacters));
        continue;
      }
      ParsedStyleLine parsed = parseStyleLine(fromToml(text->get()), keys);
      for (QString& problem : parsed.problems) report(entry, std::move(problem));
      read.append(std::move(parsed.pieces));
    }
    return read;
  }
};

QString formatted(const QString& fileName, const Message& message) {
  return QStringLiteral("%1:%2:%3: %4")
      .arg(fileName, QString::number(message.at.line), QString::number(message.at.column),
           message.text);
}

}  // namespace

QString styleIdFromFileName(const QString& fileName) {
  QString name = QFileInfo(fileName).fileName();
  if (name.endsWith(QLatin1StringView(".toml"))) name.chop(5);
  return name;
}

StyleReading readStyle(QByteArrayView bytes, const QString& fileName) {
  StyleReading reading;
  if (bytes.size() > kMaxStyleFileBytes) {
    reading.messages.append(formatted(
        fileName, {TextPosition{},
                   QStringLiteral("the file is over %1 KiB").arg(kMaxStyleFileBytes / 1024)}));
    return reading;
  }
  const std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
  // toml++ notices bad bytes too, but reports the character before them.
  if (const auto bad = firstInvalidUtf8(text)) {
    reading.messages.append(formatted(fileName, {*bad, QStringLiteral("not UTF-8 text")}));
    return reading;
  }
  const ShieldedToml shielded = shieldForToml(text);
  if (shielded.clash) {
    reading.messages.append(formatted(
        fileName, {*shielded.clash, QStringLiteral("characters of Supplementary Private Use "
                                                   "Area-A from U+F0000 on are not supported")}));
    return reading;
  }
  const toml::parse_result parsed = toml::parse(shielded.text);
  if (!parsed) {
    const toml::parse_error& error = parsed.error();
    reading.messages.append(
        formatted(fileName, {positionOf(error.source()), fromToml(error.description())}));
    return reading;
  }
  const toml::table& root = parsed.table();
  Reader reader;
  reader.refuseUnknownKeys(root, {"name", "description", "lines", "gender", "questions"}, "");
  RantStyle style;
  style.id = styleIdFromFileName(fileName);
  style.name = reader.requiredString(root, "name", "name", TextPosition{}).value_or(QString());
  if (const toml::node* name = root.get("name");
      name && name->is_string() && style.name.isEmpty()) {
    reader.report(*name, QStringLiteral("'name' is empty"));
  }
  style.description = reader.optionalString(root, "description", "description");
  style.questions = reader.questions(root.get("questions"));
  style.gender = reader.gender(root.get("gender"));
  QSet<QString> keys;
  for (const StyleQuestion& question : std::as_const(style.questions)) {
    if (!question.key.isEmpty()) keys.insert(question.key);
  }
  style.lines = reader.lines(root.get("lines"), keys);

  std::stable_sort(reader.messages.begin(), reader.messages.end(),
                   [](const Message& a, const Message& b) {
                     return std::tie(a.at.line, a.at.column) < std::tie(b.at.line, b.at.column);
                   });
  for (const Message& message : reader.messages) {
    reading.messages.append(formatted(fileName, message));
  }
  if (reading.messages.isEmpty()) reading.style = std::move(style);
  return reading;
}

}  // namespace vornaxel
