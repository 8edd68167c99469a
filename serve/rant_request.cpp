/*
 * Reads what a client asks and checks it against a style, in two stages. splitTarget divides the
 * URL; answersFromQuery or answersFromJson then builds a RantRequest without knowing the style.
 * fitAnswers compares that request with the style's questions and choices and yields what the
 * style engine takes. Reading stops at the first problem, which is returned instead of a partial
 * result.
 */
#include "serve/rant_request.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <algorithm>

#include "rant/rant_size.h"
#include "serve/rant_api.h"

namespace vornaxel::serve {

namespace {

// Names the query parameter, the JSON member and the field reported in a problem alike.
const QString kGenderField = QStringLiteral("gender");

std::optional<QString> utf8(const QByteArray& bytes) {
  // Stateless makes a sequence cut off at the end an error; otherwise the decoder would wait for
  // the rest in a later call.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  return text;
}

std::optional<QString> formDecoded(QByteArray bytes) {
  // Must come before percent-decoding, so that an encoded plus survives: "a+b%2Bc" becomes "a
  // b+c".
  bytes.replace('+', ' ');
  return utf8(QByteArray::fromPercentEncoding(bytes));
}

RequestProblem problem(const QString& message, const QString& field = QString()) {
  return {message, field};
}

// Adds one answer unless its key is already there; on a repeat the request is left as it was and
// the problem returned.
std::optional<RequestProblem> addAnswer(RantRequest& request, const QString& key,
                                        const QString& answer) {
  const bool given = std::any_of(request.answers.begin(), request.answers.end(),
                                 [&](const auto& pair) { return pair.first == key; });
  if (given) return problem(QStringLiteral("The answer to %1 is given twice.").arg(key), key);
  request.answers.append({key, answer});
  return std::nullopt;
}

}  // namespace

RequestTarget splitTarget(const std::string& target) {
  RequestTarget split;
  const QByteArray bytes = QByteArray::fromStdString(target);
  // The first "?" divides; later ones belong to the query.
  const qsizetype question = bytes.indexOf('?');
  const QByteArray path = question < 0 ? bytes : bytes.left(question);
  if (question >= 0) split.query = bytes.sliced(question + 1);
  // Split before decoding, so an encoded slash (%2F) stays inside its segment. Empty pieces are
  // skipped: "/api//styles/" gives "api" and "styles".
  for (const QByteArray& segment : path.split('/')) {
    if (segment.isEmpty()) continue;
    split.path.append(utf8(QByteArray::fromPercentEncoding(segment)).value_or(QString()));
  }
  return split;
}

std::variant<RantRequest, RequestProblem> answersFromQuery(const QByteArray& query) {
  RantRequest request;
  for (const QByteArray& pair : query.split('&')) {
    if (pair.isEmpty()) continue;
    // The first "=" divides, so "KEY=a=b" answers "a=b". A pair without one is a key with an empty
    // answer.
    const qsizetype equals = pair.indexOf('=');
    const std::optional<QString> key = formDecoded(equals < 0 ? pair : pair.left(equals));
    const std::optional<QString> value =
        formDecoded(equals < 0 ? QByteArray() : pair.sliced(equals + 1));
    // The name is checked first because the problem with the value reports it.
    if (!key) return problem(QStringLiteral("A name in the query is not UTF-8."));
    if (!value) return problem(QStringLiteral("The answer is not UTF-8."), *key);
    if (*key == kGenderField) {
      // Tests whether gender was given, not whether it has text, so "gender=&gender=x" is refused
      // too.
      if (request.gender) return problem(QStringLiteral("gender is given twice."), kGenderField);
      request.gender = *value;
      continue;
    }
    if (std::optional<RequestProblem> twice = addAnswer(request, *key, *value)) return *twice;
  }
  return request;
}

std::variant<RantRequest, RequestProblem> answersFromJson(const std::string& body) {
  QJsonParseError parsed;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(body), &parsed);
  if (parsed.error != QJsonParseError::NoError || !document.isObject()) {
    return problem(
        QStringLiteral("The body must be a JSON object: {\"answers\": {\"KEY\": \"text\"}, "
                       "\"gender\": \"LABEL\"}."));
  }
  const QJsonObject object = document.object();
  RantRequest request;
  const QJsonValue gender = object.value(kGenderField);
  // An absent gender and a null one both mean that none was chosen; a number, list or other type
  // is refused.
  if (gender.isString()) {
    request.gender = gender.toString();
  } else if (!gender.isUndefined() && !gender.isNull()) {
    return problem(QStringLiteral("gender must be a text: one of the style's choices."),
                   kGenderField);
  }
  const QJsonValue answers = object.value(QStringLiteral("answers"));
  // Absent answers are fine and become an empty object below, but null is refused here, unlike for
  // gender.
  if (!answers.isUndefined() && !answers.isObject()) {
    return problem(QStringLiteral("answers must be an object of texts by question key."));
  }
  const QJsonObject byKey = answers.toObject();
  for (auto it = byKey.begin(); it != byKey.end(); ++it) {
    if (!it.value().isString()) {
      return problem(QStringLiteral("The answer to %1 must be a text.").arg(it.key()), it.key());
    }
    // No check for repeats as in the query: a QJsonObject holds one value for each key.
    request.answers.append({it.key(), it.value().toString()});
  }
  return request;
}

std::variant<StyleAnswers, RequestProblem> fitAnswers(const RantStyle& style,
                                                      const RantRequest& request) {
  StyleAnswers answers;
  for (const auto& given : request.answers) {
    const QString& key = given.first;
    const QString& answer = given.second;
    const bool asked =
        std::any_of(style.questions.begin(), style.questions.end(),
                    [&](const StyleQuestion& question) { return question.key == key; });
    // The refusal lists the style's keys, so a client can correct a misspelt one.
    if (!asked) {
      QStringList keys;
      for (const StyleQuestion& question : style.questions) keys.append(question.key);
      // One arg call with all three texts replaces the markers in a single pass, so a key
      // containing "%3" is shown as typed.
      return problem(QStringLiteral("The style %1 asks no %2; its keys: %3.")
                         .arg(style.id, key, keys.join(QStringLiteral(", "))),
                     key);
    }
    if (answer.contains(QLatin1Char('\n')) || answer.contains(QLatin1Char('\r'))) {
      return problem(QStringLiteral("An answer is one line."), key);
    }
    // QString::size counts UTF-16 units, so a character outside the basic plane, such as most
    // emoji, counts as two.
    if (answer.size() > kMaxAnswerCharacters) {
      return problem(
          QStringLiteral("An answer may be at most %1 characters.").arg(kMaxAnswerCharacters), key);
    }
    answers.byKey.insert(key, answer);
  }
  if (!style.gender) {
    if (request.gender) {
      return problem(QStringLiteral("The style %1 asks no gender.").arg(style.id), kGenderField);
    }
    return answers;
  }
  const QList<GenderChoice>& choices = style.gender->choices;
  // With no gender given the first choice stands; -1 means the style has a gender question but no
  // choices.
  answers.genderChoice = choices.isEmpty() ? -1 : 0;
  if (request.gender) {
    const auto chosen =
        std::find_if(choices.begin(), choices.end(),
                     [&](const GenderChoice& choice) { return choice.label == *request.gender; });
    // Labels must match exactly, case included. With no choices, any gender given ends here.
    if (chosen == choices.end()) {
      QStringList labels;
      for (const GenderChoice& choice : choices) labels.append(choice.label);
      return problem(QStringLiteral("gender takes one of %1, not %2.")
                         .arg(labels.join(QStringLiteral(", ")), *request.gender),
                     kGenderField);
    }
    // The engine gets an index, not the label: the third choice gives 2.
    answers.genderChoice = chosen - choices.begin();
  }
  return answers;
}

}  // namespace vornaxel::serve
