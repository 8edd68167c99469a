/*
 * Routes a request to its answer: the embedded files first, then /healthz, /metrics and the styles
 * API, with refusals sent as JSON errors. For a rant, the answers are read from the query or the
 * body, fitted to the style, measured and filled into text, which goes out as JSON, plain text or
 * a picture. Drawing a picture is left in the response as deferred work. Each response carries a
 * route pattern instead of the path asked, so the labels stay few.
 */
#include "serve/rant_api.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include "rant/rant_size.h"
#include "rant/style_engine.h"
#include "rant/style_shelf.h"
#include "serve/page_files.h"
#include "serve/rant_request.h"
#include "serve/serve_metrics.h"

namespace vornaxel::serve {

namespace {

constexpr char kJson[] = "application/json; charset=utf-8";
constexpr char kText[] = "text/plain; charset=utf-8";
// 86400 seconds: for a day a cache, shared ones included, may reuse a picture without asking.
constexpr char kCacheable[] = "public, max-age=86400";
// Changes whenever the card is drawn differently, so that no cache keeps an old picture.
constexpr char kPictureVersion[] = "card-1";

// How the rant is to be given.
struct RantReply {
  bool plainText = false;
  RantApi::PicturePainter painter;  // set: as a picture
  std::string ifNoneMatch;
  ServeMetrics* metrics = nullptr;
};

ApiResponse json(int status, const QJsonDocument& document, std::string route) {
  const QByteArray bytes = document.toJson(QJsonDocument::Compact);
  return {status, kJson, bytes.toStdString(), {}, std::move(route)};
}

ApiResponse error(int status, const QString& message, const QString& field, std::string route) {
  QJsonObject object{{QStringLiteral("error"), message}};
  // Null means that no single field is at fault, and the member is then left out; an empty but
  // non-null name would still be sent.
  if (!field.isNull()) object.insert(QStringLiteral("field"), field);
  return json(status, QJsonDocument(object), std::move(route));
}

QJsonObject summary(const RantStyle& style) {
  return {{QStringLiteral("id"), style.id},
          {QStringLiteral("name"), style.name},
          {QStringLiteral("description"), style.description}};
}

// Extends the summary used in the list, so both views of a style agree on id, name and
// description. A style that asks no gender has an explicit null there, so the member is present
// either way.
QJsonObject details(const RantStyle& style) {
  QJsonObject object = summary(style);
  if (style.gender) {
    QJsonArray choices;
    for (const GenderChoice& choice : style.gender->choices) choices.append(choice.label);
    object.insert(QStringLiteral("gender"),
                  QJsonObject{{QStringLiteral("label"), style.gender->label},
                              {QStringLiteral("choices"), choices}});
  } else {
    object.insert(QStringLiteral("gender"), QJsonValue::Null);
  }
  QJsonArray questions;
  for (const StyleQuestion& question : style.questions) {
    questions.append(QJsonObject{{QStringLiteral("key"), question.key},
                                 {QStringLiteral("label"), question.label},
                                 {QStringLiteral("example"), question.example}});
  }
  object.insert(QStringLiteral("questions"), questions);
  object.insert(QStringLiteral("limits"),
                QJsonObject{{QStringLiteral("answer_characters"), qint64(kMaxAnswerCharacters)},
                            {QStringLiteral("rant_bytes"), qint64(kMaxRantBytes)}});
  return object;
}

// Same text and title, same picture: the tag tells a cache so before anything is drawn.
std::string pictureTag(const QString& text, const QString& styleName) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(QByteArrayView(kPictureVersion));
  hash.addData(styleName.toUtf8());
  // The zero byte marks where the name ends; without it the name "ab" with text "c" would hash
  // like "a" with "bc".
  hash.addData(QByteArrayView("\0", 1));
  hash.addData(text.toUtf8());
  // Half of the SHA-256 digest, 32 hex digits or 128 bits, is kept. The quotes belong to the ETag
  // syntax, so the result compares directly with the header a client sends back.
  return "\"" + hash.result().toHex().left(32).toStdString() + "\"";
}

// Composes the rant and gives it in the form `reply` asks for. The picture branch comes first, so
// a set painter outweighs plainText.
ApiResponse rant(const RantStyle& style, const RantRequest& asked, const RantReply& reply,
                 std::string route) {
  std::variant<StyleAnswers, RequestProblem> fitted = fitAnswers(style, asked);
  if (const RequestProblem* problem = std::get_if<RequestProblem>(&fitted)) {
    return error(400, problem->message, problem->field, std::move(route));
  }
  const StyleAnswers& answers = std::get<StyleAnswers>(fitted);
  // Measured before fillStyle runs, so short answers that a style repeats many times are refused
  // before the whole text is built.
  if (const qsizetype bytes = filledStyleBytes(style, answers); bytes > kMaxRantBytes) {
    return error(400,
                 QStringLiteral("The rant would be %1 bytes, more than the %2 a rant may hold; "
                                "give shorter answers.")
                     .arg(bytes)
                     .arg(kMaxRantBytes),
                 QString(), std::move(route));
  }
  const QStringList lines = fillStyle(style, answers);
  // Every line ends in a newline, the last one too: "a" and "b" give "a\nb\n". No lines give an
  // empty text, not a lone newline.
  const QString text =
      lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
  if (reply.painter) {
    std::string tag = pictureTag(text, style.name);
    ApiResponse answer{
        200, "image/png", {}, {{"ETag", tag}, {"Cache-Control", kCacheable}}, std::move(route)};
    // The client already has this picture: the answer keeps its tag and cache headers but has no
    // body and no deferred work, and no picture is counted.
    if (reply.ifNoneMatch == tag) {
      answer.status = 304;
      answer.contentType.clear();
      return answer;
    }
    // The work may run after this call has returned and the shelf behind `style` is gone, so it
    // holds copies of the text and the name. `answer` is captured before `deferred` is assigned,
    // so the copy inside has no deferred work of its own. The metrics object is held by pointer
    // and must outlive the work.
    answer.deferred = [answer, painter = reply.painter, text, name = style.name,
                       metrics = reply.metrics]() mutable {
      const QByteArray png = painter(text, name);
      // A new error response replaces the prepared one, so the tag and the day of caching do not
      // go out with the failure.
      if (png.isEmpty()) {
        return error(400, QStringLiteral("This rant is too long for a picture."), QString(),
                     answer.route);
      }
      if (metrics != nullptr) metrics->countPicture();
      answer.body = png.toStdString();
      return answer;
    };
    return answer;
  }
  if (reply.metrics != nullptr) reply.metrics->countRant();
  if (reply.plainText) return {200, kText, text.toStdString(), {}, std::move(route)};
  return json(
      200,
      QJsonDocument(QJsonObject{{QStringLiteral("style"), style.id},
                                {QStringLiteral("lines"), QJsonArray::fromStringList(lines)},
                                {QStringLiteral("text"), text}}),
      std::move(route));
}

bool wantsPlainText(const std::string& accept) {
  return accept.find("text/plain") != std::string::npos &&
         accept.find("application/json") == std::string::npos;
}

}  // namespace

RantApi::RantApi(ShelfSource shelf, PicturePainter painter, ServeMetrics* metrics)
    : shelf_(std::move(shelf)), painter_(std::move(painter)), metrics_(metrics) {}

ApiResponse RantApi::answer(const ApiRequest& request) const {
  const RequestTarget target = splitTarget(request.target);
  const QStringList& path = target.path;
  // HTTP requires a 405 to list the methods the resource does take, in Allow.
  const auto allow = [&](const char* methods, std::string route) {
    ApiResponse response =
        error(405, QStringLiteral("Method not allowed here."), QString(), std::move(route));
    response.headers.emplace_back("Allow", methods);
    return response;
  };
  // HEAD follows the same path as GET, so its status and headers are worked out in the same way.
  const bool get = request.method == "GET" || request.method == "HEAD";

  if (std::optional<ApiResponse> file = embeddedFile(path)) {
    if (!get) return allow("GET, HEAD", file->route);
    return std::move(*file);
  }
  if (path == QStringList{QStringLiteral("healthz")}) {
    if (!get) return allow("GET, HEAD", "/healthz");
    return {200, kText, "ok\n", {}, "/healthz"};
  }
  // Without metrics this path falls through to the 404 below, like an unknown one.
  if (path == QStringList{QStringLiteral("metrics")} && metrics_ != nullptr) {
    if (!get) return allow("GET, HEAD", "/metrics");
    return {200,
            "text/plain; version=0.0.4; charset=utf-8",
            metrics_->text(shelf_()->styles.size()),
            {},
            "/metrics"};
  }
  // Past this check the path has two to four segments: the list, one style, or something under a
  // style. The size test comes first because path[0] and path[1] must exist.
  if (path.size() < 2 || path[0] != QLatin1String("api") || path[1] != QLatin1String("styles") ||
      path.size() > 4) {
    return error(404, QStringLiteral("No such page."), QString(), "unknown");
  }
  // Taken once and held to the end of the call, so the lookup and the composing see the same
  // styles even if the source hands out a new shelf meanwhile. It is used without a null check, so
  // the source must supply a shelf.
  const std::shared_ptr<const StyleShelf> shelf = shelf_();
  if (path.size() == 2) {
    if (!get) return allow("GET, HEAD", "/api/styles");
    QJsonArray list;
    for (const RantStyle& style : shelf->styles) list.append(summary(style));
    return json(200, QJsonDocument(list), "/api/styles");
  }
  // Without a painter rant.png is neither picture nor rant, and gets the 404 below.
  const bool isPicture = path.size() == 4 && path[3] == QLatin1String("rant.png") && painter_;
  const bool isRant = isPicture || (path.size() == 4 && path[3] == QLatin1String("rant"));
  if (path.size() == 4 && !isRant) {
    return error(404, QStringLiteral("No such page."), QString(), "unknown");
  }
  const std::string route = isPicture ? "/api/styles/{id}/rant.png"
                            : isRant  ? "/api/styles/{id}/rant"
                                      : "/api/styles/{id}";
  const RantStyle* style = shelf->find(path[2]);
  if (style == nullptr) {
    return error(404, QStringLiteral("There is no style %1.").arg(path[2]), QString(), route);
  }
  if (!isRant) {
    if (!get) return allow("GET, HEAD", route);
    return json(200, QJsonDocument(details(*style)), route);
  }
  // The problem is a mere starting value: both reading branches overwrite it and the third
  // returns.
  std::variant<RantRequest, RequestProblem> asked = RequestProblem{};
  if (get) {
    asked = answersFromQuery(target.query);
  } else if (request.method == "POST") {
    asked = answersFromJson(request.body);
  } else {
    return allow("GET, HEAD, POST", route);
  }
  if (const RequestProblem* problem = std::get_if<RequestProblem>(&asked)) {
    return error(400, problem->message, problem->field, route);
  }
  // An empty painter is what tells rant() to answer with text.
  const RantReply reply{wantsPlainText(request.accept), isPicture ? painter_ : PicturePainter(),
                        request.ifNoneMatch, metrics_};
  return rant(*style, std::get<RantRequest>(asked), reply, route);
}

}  // namespace vornaxel::serve
