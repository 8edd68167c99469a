/*
 * Turns the bytes of a style file into a RantStyle, or into messages that say where the file is
 * wrong. readStyle checks size, encoding, reserved characters and TOML syntax in that order, and
 * each of these stops the reading with a single message. After that readModel walks the parsed
 * tree through a Reader, which notes a problem and reads on, so one pass finds many mistakes. The
 * messages are then sorted by position and capped, and the style is handed out only when there are
 * none.
 */
#include "rant/style_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// The reader reports problems as values; nothing from the parser may throw past it.
#define TOML_EXCEPTIONS 0
// Like the define above, this has to stand before the include: the header reads both while it is
// compiled.
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

#include "rant/style_line.h"
#include "rant/style_source.h"
#include "rant/toml_error_text.h"
#include "rant/toml_shield.h"
#include "rant/utf8_check.h"

namespace vornaxel {

namespace {

// Gives tr() the context "vornaxel::StyleReader". The direct translate() calls below spell out the
// same context, so a rename has to reach them as well.
struct StyleReaderText {
  Q_DECLARE_TR_FUNCTIONS(vornaxel::StyleReader)
};

TextPosition positionOf(const toml::source_region& region) {
  // A node the parser made up (an implicit table) has no position of its own.
  if (region.begin.line == 0) return {};
  return {region.begin.line, region.begin.column};
}

// A question's key needs no limit of its own: only letters, digits and `_` may stand in it.
constexpr qsizetype kUnlimited = kMaxStyleFileBytes;

// The parser is given shielded text, so a string taken from its tree has to pass through here
// before it is stored or shown.
QString fromToml(std::string_view text) { return unshieldFromToml(text); }

// Counts a surrogate pair once by leaving out its low half: "a😀" has 3 units, one of them low, and
// so 2 characters.
qsizetype codePointCount(QStringView text) {
  return text.size() -
         std::count_if(text.begin(), text.end(), [](QChar unit) { return unit.isLowSurrogate(); });
}

// The ranges are compared by hand because Qt's letter and digit tests also accept characters
// outside ASCII. "q1_a" passes; "1q", "_a" and "Q" do not. Emptiness is tested first, as front()
// needs a character.
bool isKeyName(const QString& key) {
  if (key.isEmpty() || key.front() < u'a' || key.front() > u'z') return false;
  return std::all_of(key.begin(), key.end(), [](QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
  });
}

// Reads the parts of a parsed style and collects what is wrong with them. A method that meets a
// problem reports it and returns nothing, an empty value or what it could read, so callers need
// not report again. The source is held by reference and has to outlive the reader.
class Reader {
 public:
  explicit Reader(const StyleSource& source) : source_(source) {}

  // In the order the problems were found, which is not the order of the file: questions are read
  // before gender and lines, wherever they stand. readStyle sorts them.
  std::vector<StyleMessage> messages;

  void report(TextPosition at, QString text) { messages.push_back({at, std::move(text)}); }
  void report(const toml::node& node, QString text) {
    report(positionOf(node.source()), std::move(text));
  }

  // Reports each stray key at the key itself, not at its value. The known keys of the same table
  // are still read afterwards.
  void refuseUnknownKeys(const toml::table& table, std::initializer_list<std::string_view> known) {
    QStringList knownNames;
    for (std::string_view name : known) knownNames.append(fromToml(name));
    for (auto&& [key, value] : table) {
      if (std::find(known.begin(), known.end(), key.str()) == known.end()) {
        report(positionOf(key.source()),
               StyleReaderText::tr("Unknown key %1: only %2 may stand here.")
                   .arg(fromToml(key.str()), knownNames.join(QStringLiteral(", "))));
      }
    }
  }

  // The string `node` holds; one of more than `limit` characters is reported at the first
  // character over the limit.
  std::optional<QString> string(const toml::node& node, std::string_view name, qsizetype limit) {
    const auto* value = node.as_string();
    if (!value) {
      report(node, StyleReaderText::tr("%1 must be text in quotes.").arg(fromToml(name)));
      return std::nullopt;
    }
    QString text = fromToml(value->get());
    refuseOverLimit(node, text, limit);
    // A text over the limit is returned all the same, so the caller can go on checking it; the
    // message alone is enough to refuse the style.
    return text;
  }

  void refuseOverLimit(const toml::node& node, const QString& text, qsizetype limit) {
    const qsizetype length = codePointCount(text);
    if (length <= limit) return;
    // The limit doubles as the zero-based index of the first character too many: with a limit of
    // 3, "abcde" has length 5 and is reported at index 3, the "d". The index counts code points,
    // hence the UTF-32 copy.
    report(source_.inString(positionOf(node.source()), text.toStdU32String(),
                            static_cast<std::size_t>(limit)),
           StyleReaderText::tr("This text is too long: %1 characters, where at most %2 may stand.")
               .arg(length)
               .arg(limit));
  }

  // A string the table must hold; `where` is reported when it is missing.
  std::optional<QString> requiredString(const toml::table& table, std::string_view key,
                                        TextPosition where, qsizetype limit = kUnlimited) {
    // A missing key has no node to point at, so the position of the table around it is used. An
    // empty result means either a missing key or a value of the wrong type, and both have been
    // reported by then.
    const toml::node* node = table.get(key);
    if (!node) {
      missing(where, key, QStringLiteral("%1 = \"…\"").arg(fromToml(key)));
      return std::nullopt;
    }
    return string(*node, key, limit);
  }

  QString optionalString(const toml::table& table, std::string_view key, qsizetype limit) {
    const toml::node* node = table.get(key);
    // An absent key and a value that is not text both give an empty string, but only the second
    // leaves a message.
    return node ? string(*node, key, limit).value_or(QString()) : QString();
  }

  // Callers at the top level of the file pass an empty position, since no enclosing entry could be
  // pointed at.
  void missing(TextPosition where, std::string_view key, const QString& example) {
    report(where, StyleReaderText::tr("%1 is missing: add %2.").arg(fromToml(key), example));
  }

  // The list under `name`, not empty; its entries' count against `limit` is reported at the
  // first one over it.
  const toml::array* array(const toml::node& node, std::string_view name, qsizetype limit,
                           const QString& overLimit) {
    // Null means the list cannot be used and has been reported. A list that is merely too long is
    // still returned whole.
    const toml::array* entries = node.as_array();
    if (!entries) {
      report(node, QCoreApplication::translate("vornaxel::StyleReader",
                                               "%1 must be a list in square brackets: %1 = [ … ].")
                       .arg(fromToml(name)));
      return nullptr;
    }
    if (entries->empty()) {
      report(node, QCoreApplication::translate("vornaxel::StyleReader",
                                               "%1 is an empty list: give it at least one entry.")
                       .arg(fromToml(name)));
      return nullptr;
    }
    if (static_cast<qsizetype>(entries->size()) > limit) {
      // Index `limit` is the first entry too many, since entries count from zero. One message
      // covers all the surplus entries, and callers still read them, so mistakes inside them show
      // up too.
      report((*entries)[static_cast<std::size_t>(limit)], overLimit);
    }
    return entries;
  }

  const toml::table* table(const toml::node& node, std::string_view name) {
    // On null the callers skip the entry without a word of their own, because the message is
    // already noted here.
    if (const auto* entry = node.as_table()) return entry;
    report(node, QCoreApplication::translate(
                     "vornaxel::StyleReader",
                     "Each entry of %1 must be a table, written { … } or as a [[%1]] section.")
                     .arg(fromToml(name)));
    return nullptr;
  }

  // A style has to ask something: a missing list and an empty one are both reported. The keys are
  // checked against the questions before them, so of two equal keys the later one gets the
  // message.
  QList<StyleQuestion> questions(const toml::node* node) {
    QList<StyleQuestion> read;
    if (!node) {
      missing({}, "questions", QStringLiteral("[[questions]]"));
      return read;
    }
    const toml::array* entries =
        array(*node, "questions", kMaxStyleQuestions,
              StyleReaderText::tr("More than %1 questions: a style may ask at most %1.")
                  .arg(kMaxStyleQuestions));
    if (!entries) return read;
    QSet<QString> keys;
    for (const toml::node& entry : *entries) {
      const toml::table* question = table(entry, "questions");
      if (!question) continue;
      refuseUnknownKeys(*question, {"key", "label", "example"});
      const TextPosition where = positionOf(question->source());
      StyleQuestion asked;
      if (auto key = requiredString(*question, "key", where)) {
        // The lookup cannot be null here: requiredString returned a value, so the table holds the
        // key.
        const toml::node& keyNode = *question->get("key");
        if (!isKeyName(*key)) {
          report(keyNode,
                 StyleReaderText::tr("The key %1 cannot be used: key names may use only lowercase "
                                     "English letters, digits and underscores, and must start "
                                     "with a letter.")
                     .arg(*key));
        } else if (*key == u"gender" || *key == u"account") {
          report(keyNode, StyleReaderText::tr(
                              "The key %1 is taken by the placeholder {%1}: choose another key.")
                              .arg(*key));
        } else if (keys.contains(*key)) {
          report(keyNode, StyleReaderText::tr("Another question above already has the key %1: each "
                                              "question needs a key of its own.")
                              .arg(*key));
        }
        keys.insert(*key);
        // A refused key is kept as well, so readModel still passes it to the lines as a known one
        // and the placeholders that use it can be checked against it.
        asked.key = *key;
      }
      asked.label =
          requiredString(*question, "label", where, kMaxStyleLabelCharacters).value_or(QString());
      asked.example = optionalString(*question, "example", kMaxStyleExampleCharacters);
      // A question whose key is missing is added with an empty key, which readModel leaves out of
      // the known keys.
      read.append(std::move(asked));
    }
    return read;
  }

  std::optional<GenderTable> gender(const toml::node* node) {
    // Gender is optional, so its absence is no problem. A value that is not a table also gives
    // nullopt, but with a message, and that message refuses the style.
    if (!node) return std::nullopt;
    const toml::table* genderTable = node->as_table();
    if (!genderTable) {
      report(*node,
             StyleReaderText::tr("gender must be a section: write [gender] with label and choices "
                                 "under it."));
      return std::nullopt;
    }
    refuseUnknownKeys(*genderTable, {"label", "choices"});
    const TextPosition where = positionOf(genderTable->source());
    GenderTable read;
    read.label =
        requiredString(*genderTable, "label", where, kMaxStyleLabelCharacters).value_or(QString());
    const toml::node* choicesNode = genderTable->get("choices");
    if (!choicesNode) {
      missing(where, "choices", QStringLiteral("choices = [{ label = \"…\", word = \"…\" }]"));
      // The half-filled table may be returned because the message just noted keeps the style from
      // being handed out.
      return read;
    }
    const toml::array* choices =
        array(*choicesNode, "choices", kMaxStyleGenderChoices,
              StyleReaderText::tr("More than %1 gender choices: a style may offer at most %1.")
                  .arg(kMaxStyleGenderChoices));
    if (!choices) return read;
    for (const toml::node& entry : *choices) {
      const toml::table* choice = table(entry, "gender.choices");
      if (!choice) continue;
      refuseUnknownKeys(*choice, {"label", "word"});
      const TextPosition at = positionOf(choice->source());
      GenderChoice chosen;
      chosen.label =
          requiredString(*choice, "label", at, kMaxStyleLabelCharacters).value_or(QString());
      chosen.word =
          requiredString(*choice, "word", at, kMaxStyleWordCharacters).value_or(QString());
      read.choices.append(std::move(chosen));
    }
    return read;
  }

  // `keys` has to hold the keys of the questions already, since parseStyleLine checks each line
  // against them.
  QList<StyleLine> lines(const toml::node* node, const QSet<QString>& keys) {
    QList<StyleLine> read;
    if (!node) {
      missing({}, "lines", QStringLiteral("lines = [\"…\"]"));
      return read;
    }
    const toml::array* entries =
        array(*node, "lines", kMaxStyleLines,
              StyleReaderText::tr("More than %1 lines: a style may have at most %1.")
                  .arg(kMaxStyleLines));
    if (!entries) return read;
    for (const toml::node& entry : *entries) {
      const auto* value = entry.as_string();
      if (!value) {
        report(entry, StyleReaderText::tr("Each line must be text in quotes."));
        continue;
      }
      const QString text = fromToml(value->get());
      // An overlong line is reported and then parsed all the same, so its placeholder problems
      // appear in the same run.
      refuseOverLimit(entry, text, kMaxStyleLineCharacters);
      ParsedStyleLine parsed = parseStyleLine(text, keys);
      if (!parsed.problems.isEmpty()) {
        // Converted only for a line with problems, and once for all of them.
        const std::u32string value32 = text.toStdU32String();
        for (StyleLineProblem& problem : parsed.problems) {
          // The problem's place counts UTF-16 units, but inString takes a code point index. After
          // a leading emoji, place 2 becomes index 1: two units, one of them a low surrogate.
          const qsizetype index = codePointCount(QStringView(text).first(problem.at));
          report(source_.inString(positionOf(entry.source()), value32,
                                  static_cast<std::size_t>(index)),
                 std::move(problem.text));
        }
      }
      read.append(std::move(parsed.pieces));
    }
    return read;
  }

 private:
  const StyleSource& source_;
};

// All four values go into one arg() call, which replaces the markers in a single pass; chained
// calls would also replace a "%2" that happens to stand in the file name or the message.
QString formatted(const QString& fileName, const StyleMessage& message) {
  return QStringLiteral("%1:%2:%3: %4")
      .arg(fileName, QString::number(message.at.line), QString::number(message.at.column),
           message.text);
}

// Ends the reading with no style and exactly one message, for problems that leave no tree to walk.
StyleReading refused(const QString& fileName, const StyleMessage& message) {
  return {std::nullopt, {formatted(fileName, message)}};
}

// Reads the top level of the file. The questions come before the lines because placeholders are
// checked against their keys. The result may be incomplete; readStyle decides from the reader's
// messages whether to use it.
RantStyle readModel(const toml::table& root, Reader& reader) {
  reader.refuseUnknownKeys(root, {"name", "description", "lines", "gender", "questions"});
  RantStyle style;
  if (const toml::node* name = root.get("name")) {
    style.name = reader.string(*name, "name", kMaxStyleNameCharacters).value_or(QString());
    // The type is tested again because string() has already reported a name that is not text, and
    // its empty result would otherwise draw a second message.
    if (name->is_string() && style.name.isEmpty()) {
      reader.report(*name, StyleReaderText::tr("The name is empty: give the style a name."));
    }
  } else {
    reader.missing({}, "name", QStringLiteral("name = \"…\""));
  }
  style.description = reader.optionalString(root, "description", kMaxStyleDescriptionCharacters);
  style.questions = reader.questions(root.get("questions"));
  style.gender = reader.gender(root.get("gender"));
  QSet<QString> keys;
  // as_const keeps the loop from detaching the list, which would copy it if it were shared.
  for (const StyleQuestion& question : std::as_const(style.questions)) {
    if (!question.key.isEmpty()) keys.insert(question.key);
  }
  style.lines = reader.lines(root.get("lines"), keys);
  return style;
}

}  // namespace

QString styleIdFromFileName(const QString& fileName) {
  // Drops the directory first: ":/styles/exam.toml" gives "exam". The ending may be in either
  // case, so "My.TOML" gives "My", and a name with another ending stays whole.
  QString name = QFileInfo(fileName).fileName();
  if (name.endsWith(QLatin1StringView(".toml"), Qt::CaseInsensitive)) name.chop(5);
  return name;
}

// Ids are file names, so "Exam" and "exam" count as one style.
bool sameStyleId(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

StyleReading readStyle(QByteArrayView bytes, const QString& fileName) {
  // Comes first, so that no later step has to scan or copy an oversized file.
  if (bytes.size() > kMaxStyleFileBytes) {
    return refused(fileName,
                   {{},
                    StyleReaderText::tr("A style file may be at most %1 KiB, and this one is "
                                        "larger.")
                        .arg(kMaxStyleFileBytes / 1024)});
  }
  // Only a view: the caller's bytes have to stay alive until the reading is done.
  std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
  // The parser skips a byte order mark and counts columns after it; so does every position here.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // toml++ notices bad bytes too, but reports the character before them.
  if (const auto bad = firstInvalidUtf8(text)) {
    return refused(fileName,
                   {*bad, StyleReaderText::tr(
                              "This is not UTF-8 text: save the file in the UTF-8 encoding.")});
  }
  const ShieldedToml shielded = shieldForToml(text);
  if (shielded.clash) {
    return refused(fileName,
                   {*shielded.clash,
                    StyleReaderText::tr("Characters from U+F0000 to U+%1 (private use) cannot "
                                        "stand in a style file.")
                        .arg(QString::number(kTomlStandInLast, 16).toUpper())});
  }
  const StyleSource source(text);
  // The parser sees the shielded text while `source` holds the file's own. Positions from the one
  // are looked up in the other, so shielding has to keep lines and columns usable there.
  const toml::parse_result parsed = toml::parse(shielded.text);
  // Has to be tested before either side is used: error() is valid only after a failure and table()
  // only after a success.
  if (!parsed) {
    const toml::parse_error& error = parsed.error();
    return refused(fileName, describeTomlError(error.description(), positionOf(error.source()),
                                               source, shielded));
  }
  Reader reader(source);
  RantStyle style = readModel(parsed.table(), reader);
  // The id comes from the file name alone; an `id` key in the file is reported as unknown.
  style.id = styleIdFromFileName(fileName);

  std::vector<StyleMessage>& messages = reader.messages;
  // Stable, so that several messages about the same place keep the order in which they were found.
  std::stable_sort(messages.begin(), messages.end(),
                   [](const StyleMessage& a, const StyleMessage& b) {
                     return std::tie(a.at.line, a.at.column) < std::tie(b.at.line, b.at.column);
                   });
  StyleReading reading;
  const auto shown = std::min(messages.size(), static_cast<std::size_t>(kMaxStyleMessages));
  for (std::size_t i = 0; i < shown; ++i) reading.messages.append(formatted(fileName, messages[i]));
  if (messages.size() > shown) {
    // The closing line stands at the first message left out. If the cap were 20 and 23 were found,
    // 20 would be shown, followed by "and 3 more" at the position of the 21st.
    const int more = static_cast<int>(messages.size() - shown);
    reading.messages.append(formatted(
        fileName, {messages[shown].at, StyleReaderText::tr("and %n more", nullptr, more)}));
  }
  // A single message is enough to withhold the style, so a caller gets either a complete style or
  // the reasons, never both.
  if (reading.messages.isEmpty()) reading.style = std::move(style);
  return reading;
}

}  // namespace vornaxel
