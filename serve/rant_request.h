#pragma once

// What a request for a rant asks, read from its URL or its JSON body, and checked against the
// style it asks of.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <variant>

#include "rant/style_engine.h"

namespace vornaxel::serve {

struct RequestTarget {
  QStringList path;  // the segments, percent-decoded; empty ones left out
  QByteArray query;  // as sent
};

// A segment that is not UTF-8 once decoded is kept as an empty segment, which names nothing.
RequestTarget splitTarget(const std::string& target);

struct RantRequest {
  QList<std::pair<QString, QString>> answers;  // key, answer, in the order given
  std::optional<QString> gender;               // a label; none: the style's first choice
};

// Why a request cannot be answered: a message for a person and, when one is at fault, the
// question key or "gender" it is about (null otherwise).
struct RequestProblem {
  QString message;
  QString field;
};

// `KEY=text&gender=LABEL`, form-encoded: "+" is a space.
std::variant<RantRequest, RequestProblem> answersFromQuery(const QByteArray& query);
// `{"answers": {"KEY": "text"}, "gender": "LABEL"}`.
std::variant<RantRequest, RequestProblem> answersFromJson(const std::string& body);

// The answers for `style`: every key one of its questions', each answer one line of at most
// kMaxAnswerCharacters, the gender one of its choices.
std::variant<StyleAnswers, RequestProblem> fitAnswers(const RantStyle& style,
                                                      const RantRequest& request);

}  // namespace vornaxel::serve
